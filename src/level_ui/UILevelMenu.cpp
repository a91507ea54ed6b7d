/*
 * Runs the level's HUD from opening to closing. SetData starts the Initialise coroutine, which
 * binds the bars by path, subscribes to the back key and the event bus, and only then starts the
 * session. From there events drive it: a created level rebuilds the top bar, a selected booster
 * shows its tip, and a changed screen rescales the bars. OnClose undoes all this so that the same
 * object can be opened again.
 */
#include "src/level_ui/UILevelMenu.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "src/app/EventManager.h"
#include "src/rules/SessionAssistant.h"
#include "src/tables/LanguageTool.h"
#include "src/ui/BackEventManager.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(UILevelMenu)

namespace {

// Finds a component by its path under the root. A missing object and a missing component are
// logged apart, and both give an empty handle, so the menu runs on without that part.
template <class T> Engine::Handle<T> Part(Engine::Transform* root, const char* path, const char* type) {
    Engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) {
        Engine::Log::Error(std::string("UILevelMenu: no \"") + path + "\" in the level menu");
        return {};
    }
    T* part = t->GetComponent<T>();
    if (!part) Engine::Log::Error(std::string("UILevelMenu: \"") + path + "\" carries no " + type);
    return Engine::Handle<T>(part);
}

} // namespace

// The ratio is height over width: 1920 x 1080 gives 0.5625 and scale 1, while 1024 x 768 gives
// 0.75 and scale 0.8. A width of 0 or less returns 1 before the division.
float UILevelMenu::BarScale(int width, int height) {
    if (width <= 0) return 1.0f;
    return static_cast<float>(height) / static_cast<float>(width) > kTabletAspect ? kTabletScale : 1.0f;
}

void UILevelMenu::OnAwake() {
    for (Engine::UI::Text* text : gameObject()->GetComponentsInChildren<Engine::UI::Text>(true)) {
        const std::string& authored = text->GetText();
        if (authored.size() > 1 && authored.front() == '@')
            text->SetText(Framework::Tables::LanguageTool::Get(authored.substr(1)));
    }
}

void UILevelMenu::SetData(const UIArgs&) {
    // Once per opening: shown again while open (a second ShowUI) it keeps its bindings and its session.
    if (m_initialising || m_initialised) return;
    // Set before the coroutine starts, so a second SetData during its wait does not start another
    // one.
    m_initialising = true;
    StartCoroutine(Initialise());
}

Engine::Routine UILevelMenu::Initialise() {
    // The menu may be destroyed during the wait. The handle lives in the coroutine and is tested
    // before any member is touched.
    Engine::Handle<UILevelMenu> self(this);
    co_await Engine::WaitForSeconds(0.1);
    if (!self) co_return;
    Engine::Transform* root = transform();
    if (Engine::Transform* tip = root->Find("SkipTip")) {
        SkipTip = tip->gameObject();
        tip->gameObject()->SetActive(false);
    } else {
        Engine::Log::Error("UILevelMenu: no \"SkipTip\" in the level menu");
    }
    levelTop = Part<LevelTop>(root, "UIContainer/LevelTop", "LevelTop");
    levelBottom = Part<LevelBottom>(root, "UIContainer/LevelBottom", "LevelBottom");
    boosterTip = Part<BoosterTip>(root, "UIContainer/BoosterTip", "BoosterTip");
    if (LevelTop* top = levelTop.Get()) top->gameObject()->SetActive(true);
    if (LevelBottom* bottom = levelBottom.Get()) bottom->gameObject()->SetActive(true);
    // The background is looked up by its path in the whole scene, not under this menu; without it
    // SetFightBg does nothing.
    if (Engine::GameObject* bg = Engine::GameObject::Find(FightBgPath))
        fightBg = bg->GetComponent<Engine::UI::Image>();
    uiContainer = root->Find("UIContainer");

    if (LevelBottom* bottom = levelBottom.Get()) bottom->Init();
    if (BoosterTip* tip = boosterTip.Get()) tip->Init();
    levelBottomContentTransform = root->Find("UIContainer/LevelBottom/bg/content");

    SetFightBg();

    // Subscriptions come before the session starts, so a LevelCreated event raised during the
    // start already reaches OnLevelCreate.
    BackEventManager::Subscribe({this, &UILevelMenu::Back}, BackPriority, BackName);
    EventManager::Subscribe(EventManagerType::BoosterSelected, this, &UILevelMenu::BoosterSelected);
    EventManager::Subscribe(EventManagerType::LevelCreated, this, &UILevelMenu::OnLevelCreate);
    m_subscribed = true;
    // Set once the handles are bound; from here on Update may rescale the bars.
    m_initialised = true;

    if (Match3::SessionAssistant* assistant = Match3::SessionAssistant::main())
        assistant->Initialize();
    else
        Engine::Log::Error("UILevelMenu: the level scene holds no session assistant");

    // Applies the scale at once and records the screen generation that Update compares with.
    scalePanel();
}

bool UILevelMenu::Back() {
    // With the quit panel already up, asking again would start it over (a press mid-way through its
    // streak warning left every click blocked).
    if (UIManager* ui = UIManager::Inst(); ui && ui->GetUI(LevelTop::QuitPanelPath)) return true;
    if (LevelBottom* bottom = levelBottom.Get()) bottom->HomeButtonClick();
    return true;
}

// The event's payload must hold an int exactly; any other type is logged and shows no tip.
void UILevelMenu::BoosterSelected(const std::any& goodsId) {
    BoosterTip* tip = boosterTip.Get();
    if (!tip) return;
    if (const int* id = std::any_cast<int>(&goodsId))
        tip->show(*id);
    else
        Engine::Log::Error("UILevelMenu: a booster was selected without its goods id");
}

void UILevelMenu::OnLevelCreate(const std::any&) {
    if (LevelTop* top = levelTop.Get()) top->gameObject()->SetActive(true);
    if (LevelBottom* bottom = levelBottom.Get()) bottom->gameObject()->SetActive(true);
    Refresh();
}

void UILevelMenu::Update() {
    // The generation number changes with the screen, so an unchanged screen costs one comparison a
    // frame. Before initialisation there are no bars to scale.
    if (m_initialised && Engine::Screen::Generation() != m_screenGeneration) scalePanel();
}

void UILevelMenu::Refresh() {
    if (LevelTop* top = levelTop.Get()) {
        // Clear goes first so that Init starts from an emptied bar and not on top of the last
        // level's contents.
        top->Clear();
        top->Init();
    }
}

void UILevelMenu::SetFightBg() {
    Engine::UI::Image* bg = fightBg.Get();
    if (!bg) return;
    // The name always ends in "1", giving "bg_game_chapter1". If the load returns null, the image
    // keeps the sprite it has.
    if (auto sprite = UIRes::Load<Engine::Sprite>(std::string(FightBgSprite) + "1")) bg->SetSprite(sprite);
}

void UILevelMenu::scalePanel() {
    m_screenGeneration = Engine::Screen::Generation();
    const float scale = BarScale(Engine::Screen::Width(), Engine::Screen::Height());
    // The casts bring both bars to one common type for the list; a bar that was not found is
    // skipped.
    for (Engine::Component* bar : {static_cast<Engine::Component*>(levelTop.Get()),
                                   static_cast<Engine::Component*>(levelBottom.Get())})
        if (bar) bar->transform()->SetLocalScale({scale, scale, 1.0f});
}

// Both OnClose and OnDestroy call this; the flag makes the second call do nothing, and also a call
// made before Initialise had subscribed.
void UILevelMenu::Unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    BackEventManager::UnSubscribe(BackName);
    EventManager::Unsubscribe(EventManagerType::BoosterSelected, this, &UILevelMenu::BoosterSelected);
    EventManager::Unsubscribe(EventManagerType::LevelCreated, this, &UILevelMenu::OnLevelCreate);
}

void UILevelMenu::OnClose() {
    // Stops an Initialise still in its wait, so a menu closed within the first 0.1 s does not bind
    // or start a session afterwards.
    StopAllCoroutines();
    if (LevelTop* top = levelTop.Get()) top->Clear();
    if (BoosterTip* tip = boosterTip.Get()) tip->Clear();
    if (LevelBottom* bottom = levelBottom.Get()) bottom->Clear();
    Unsubscribe();
    // A closed menu goes back to the loader's pool; the next level scene gets it again and must bind
    // and start its own session as a new one would.
    m_initialising = false;
    // With both flags down, the next SetData runs Initialise afresh.
    m_initialised = false;
    m_screenGeneration = -1;
}

void UILevelMenu::OnDestroy() {
    // Covers a menu destroyed without being closed, whose handlers would otherwise stay registered
    // for a dead object.
    Unsubscribe();
}
