/*
 * Builds the body of the debug panel and works its hidden switch. Awake finds the children and
 * attaches the listeners; Start then makes one button for each configured action and leaves the
 * body hidden. From there taps on the switch show the body and the close button hides it. A source
 * given to SetConfigSource must be in place before Start, as the list is read once.
 */
#include "src/debug/DebugView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/debug/DebugModel.h"
#include "src/debug/FPSComponet.h"

LV_REGISTER_COMPONENT(DebugView)

namespace {

// An empty function means no source was set, and Build then falls back to DebugModel.
std::function<std::vector<DebugCfg>()>& ConfigSource() {
    static std::function<std::vector<DebugCfg>()> source;
    return source;
}

// A missing child costs a warning and an empty handle instead of stopping Awake, so the rest of
// the panel is still set up.
Engine::GameObject* Child(Engine::GameObject* root, const char* path) {
    Engine::Transform* t = root->transform()->Find(path);
    if (!t) Engine::Log::Warning(std::string("Debug panel: no child ") + path);
    return t ? t->gameObject() : nullptr;
}

template <class T> Engine::Handle<T> ChildComponent(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = Child(root, path);
    return Engine::Handle<T>(go ? go->GetComponent<T>() : nullptr);
}

} // namespace

void DebugView::SetConfigSource(std::function<std::vector<DebugCfg>()> source) {
    ConfigSource() = std::move(source);
}

void DebugView::Awake() {
    Engine::GameObject* root = gameObject();
    ScrollView = Engine::Handle<Engine::GameObject>(Child(root, "Scroll View"));
    Content = Engine::Handle<Engine::GameObject>(Child(root, "Scroll View/Viewport/Content"));
    InputText1 = ChildComponent<Engine::UI::InputField>(root, "InputField1");
    InputText2 = ChildComponent<Engine::UI::InputField>(root, "InputField2");
    SwitchButton = ChildComponent<Engine::UI::Button>(root, "SwitchBtn");
    CloseButton = ChildComponent<Engine::UI::Button>(root, "Scroll View/CloseButton");
    FPS = ChildComponent<Engine::UI::Text>(root, "TextFPS");
    if (auto* b = SwitchButton.Get()) b->OnClick().AddListener({this, &DebugView::OnSwitchClick});
    if (auto* b = CloseButton.Get()) b->OnClick().AddListener({this, &DebugView::OnClose});
}

void DebugView::Start() {
    Build();
}

void DebugView::Build() {
    if (m_built) return;
    // Set before the work, so a repeated call cannot add a second set of buttons, even after a
    // build that broke off early.
    m_built = true;
    const std::vector<DebugCfg> configs = ConfigSource() ? ConfigSource()() : DebugModel::GetCfg();
    for (const DebugCfg& cfg : configs) {
        Engine::GameObject* item = Engine::InstantiateTemplate(ActionItemPath, Content.Get());
        if (!item) {
            Engine::Log::Error(std::string("Debug panel: ") + ActionItemPath + " is missing");
            // The entries share one template, so the remaining ones would fail too. The steps
            // after the loop still run.
            break;
        }
        item->SetName(ActionItemName);
        if (Engine::Transform* t = item->transform()->Find("Text"))
            if (auto* text = t->gameObject()->GetComponent<Engine::UI::Text>()) text->SetText(cfg.TitleStr);
        if (auto* button = item->GetComponent<Engine::UI::Button>()) {
            // The listener holds a handle, not a raw pointer, because the view may be gone when
            // the click comes. The callback is copied since cfg refers into a list that ends with
            // this method.
            Engine::Handle<DebugView> self(this);
            auto callback = cfg.ClickCallBack;
            button->OnClick().AddListener([self, callback] {
                DebugView* view = self.Get();
                if (!view || !callback) return;
                // The fields are read at the click, so the action gets their current text; a
                // missing field counts as empty.
                const auto* in1 = view->InputText1.Get();
                const auto* in2 = view->InputText2.Get();
                callback(in1 ? in1->GetText() : std::string(), in2 ? in2->GetText() : std::string());
            });
        }
    }
    if (Engine::GameObject* fpsObject = FPS.Get() ? FPS->gameObject() : nullptr)
        if (!fpsObject->GetComponent<FPSComponet>()) fpsObject->AddComponent<FPSComponet>()->FPSText = FPS;
    ShowBody(false);
}

void DebugView::OnSwitchClick() {
    OnSwitchTap(Engine::Time::UnscaledTime());
}

void DebugView::OnSwitchTap(double now) {
    // Taps at 10.0, 10.4 and 10.8 show the body. With the third at 11.0 the gap of 0.6 exceeds
    // 0.5, so the count restarts and that tap is the first of a new row. The check on tapCount
    // lets a first tap ignore an old lastTap.
    if (tapCount > 0 && now - lastTap > ResetTime) tapCount = 0;
    lastTap = now;
    ++tapCount;
    if (tapCount >= RequiredTapCount) {
        ShowBody(true);
        // Opening the body again after a close takes a full new row of taps.
        tapCount = 0;
    }
}

void DebugView::OnClose() {
    ShowBody(false);
}

void DebugView::ShowBody(bool on) {
    // The input fields sit beside the scroll view, so they are switched separately; the list and
    // close button follow the scroll view. The switch button is left alone, or the body could not
    // be reopened.
    for (auto* input : {InputText1.Get(), InputText2.Get()})
        if (input) input->gameObject()->SetActive(on);
    if (auto* scroll = ScrollView.Get()) scroll->SetActive(on);
    show = on;
}
