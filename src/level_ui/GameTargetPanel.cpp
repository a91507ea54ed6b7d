/*
 * Lists a level's goals, waits a moment and closes itself. SetData clears End, creates the goal
 * items, plays the opening sound and starts a timer that Update advances. When the time is up, or
 * End has been set from elsewhere, Update stops the timer and calls Close. OnClose destroys the
 * items, plays the closing sound and sets End, the static flag that tells other code the panel has
 * gone.
 */
#include "src/level_ui/GameTargetPanel.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/level_ui/hud/GoalItem.h"
#include "src/rules/LevelsManager.h"
#include "engine/ui/Text.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/Table.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(GameTargetPanel)

namespace {

void PlayEffectSound(int row) {
    try {
        if (const auto* r = ::Table::EffectAndSound.Get(row)) SoundPlay::PlaySFX(r->Sound_ID);
    } catch (const std::exception&) {
        // Tables not open (tools, tests): the panel stays silent.
    }
}

// A missing parameter reads as 0, so in Entries a goal without "targetColorCount" takes the
// uncoloured branch.
int ParameterInt(const Match3::LevelGoalInfo& info, const std::string& name) {
    const Match3::LevelParameter* p = Match3::FindParameter(info.parameters, name);
    return p ? p->Int() : 0;
}

} // namespace

std::vector<GameTargetPanel::Entry> GameTargetPanel::Entries(const Match3::LevelDesign& design) {
    std::vector<Entry> entries;
    for (const Match3::LevelGoalInfo& info : design.goals) {
        const int colours = ParameterInt(info, "targetColorCount");
        if (colours <= 0) {
            entries.push_back({info, ItemColor::Unknown, ParameterInt(info, "count")});
            continue;
        }
        // A "targetColorCount" of 2 reads "count_0" and "count_1" and gives two entries with the
        // same goal record. A missing one still gives an entry, with an unknown colour and count
        // 0.
        for (int j = 0; j < colours; ++j) {
            const Match3::LevelParameter* p = Match3::FindParameter(info.parameters, "count_" + std::to_string(j));
            entries.push_back({info, p ? p->ItemColor : ItemColor::Unknown, p ? p->Int() : 0});
        }
    }
    return entries;
}

void GameTargetPanel::OnAwake() {
    for (Engine::UI::Text* text : gameObject()->GetComponentsInChildren<Engine::UI::Text>(true)) {
        const std::string& authored = text->GetText();
        // Text authored as "@key" is replaced by the language entry for "key". The size test
        // leaves a lone "@" as it stands.
        if (authored.size() > 1 && authored.front() == '@')
            text->SetText(Framework::Tables::LanguageTool::Get(authored.substr(1)));
    }
    // A container already set through the fields is kept; the path is only the fallback.
    if (!TargetContainer)
        if (Engine::Transform* t = transform()->Find("root/TargetBg/TargetContainer")) TargetContainer = t;
}

void GameTargetPanel::SetData(const UIArgs&) {
    End = false;
    if (Match3::LevelDesign* design = LevelsManager::Inst()->currLevelDesign())
        GenerateGoals(*design);
    else
        Engine::Log::Error("GameTargetPanel: no level design to list the goals of");
    PlayEffectSound(OpenEffectRow);
    m_elapsed = 0.0f;
    m_waiting = true;
}

void GameTargetPanel::GenerateGoals(const Match3::LevelDesign& design) {
    // Clearing first makes a second call replace the list instead of adding to it.
    ClearItems();
    Engine::Transform* container = TargetContainer.Get();
    if (!container) {
        Engine::Log::Error("GameTargetPanel: no \"root/TargetBg/TargetContainer\" to list the goals in");
        return;
    }
    for (const Entry& entry : Entries(design)) {
        Engine::GameObject* go = Engine::InstantiateTemplate(ItemPath, container->gameObject());
        if (!go) {
            Engine::Log::Error(std::string("GameTargetPanel: no goal item template \"") + ItemPath + "\"");
            return;
        }
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalScale({1, 1, 1});
        m_items.emplace_back(go);
        if (auto* item = go->GetComponent<GoalItem>()) item->SetData(entry.info, entry.color, entry.count);
    }
}

void GameTargetPanel::Update() {
    if (!m_waiting) return;
    m_elapsed += Engine::Time::FixedDeltaTime();
    if (m_elapsed < ShowSeconds && !End) return;
    // Cleared before Close, so later updates during the exit animation do not ask to close again.
    m_waiting = false;
    Close(false);
}

void GameTargetPanel::internal_PlayAnimation(std::function<void()> callback, bool isEnter) {
    // On entering, the animator stays null and the base animation runs. The callback is moved on
    // exactly one of the two paths.
    auto* animator = isEnter ? nullptr : GetComponent<Tavrin::Scripts::Animation::AnimatorPlus>();
    if (!animator || !animator->GetClipByState(hideAnimName)) {
        BaseUI::internal_PlayAnimation(std::move(callback), isEnter);
        return;
    }
    animator->Play(hideAnimName, std::move(callback));
}

void GameTargetPanel::OnClose() {
    ClearItems();
    PlayEffectSound(CloseEffectRow);
    End = true;
    m_waiting = false;
}

void GameTargetPanel::ClearItems() {
    // An item already destroyed elsewhere reads as null through its handle and is skipped.
    for (const auto& item : m_items)
        if (Engine::GameObject* go = item.Get()) Engine::Object::Destroy(go);
    m_items.clear();
}
