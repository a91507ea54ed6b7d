#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "src/board/design/LevelDesign.h"
#include "src/ui/BaseUI.h"
#include "src/ui/ItemColor.h"

// The goals panel at the start of a level: it lists the level's goals as goal items and closes itself
// after two seconds. `End` says it has gone; the rule clears it when a level starts.
class GameTargetPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/GameTargetPanel";
    static constexpr const char* ItemPath = "Prefab/Common/GameGoalItem";
    static constexpr float ShowSeconds = 2.0f;
    static constexpr int OpenEffectRow = 48;
    static constexpr int CloseEffectRow = 49;

    static inline bool End = false;

    bool speedUp = false;
    Engine::Handle<Engine::Transform> TargetContainer;
    std::string hideAnimName = "GameTargetPanel_disappear";

    // One goal item to show: the goal record, its colour and its count.
    struct Entry {
        Match3::LevelGoalInfo info;
        ItemColor color = ItemColor::Unknown;
        int count = 0;
    };
    // The items of a design's goals, in goal order: one uncoloured item with "count" for a goal without
    // colour targets, else one per colour target with the colour and count of its "count_" entry.
    static std::vector<Entry> Entries(const Match3::LevelDesign& design);

    void OnAwake() override;
    // Lists the goals of the levels manager's current design and starts the two-second wait.
    void SetData(const UIArgs& args) override;
    // Fills the container with the goal items of `design`.
    void GenerateGoals(const Match3::LevelDesign& design);
    void Update() override;
    void OnClose() override;
    // The exit plays the panel's own hiding state when its animator has one; else the usual exit.
    void internal_PlayAnimation(std::function<void()> callback, bool isEnter) override;

    int ItemCount() const { return static_cast<int>(m_items.size()); }

    LV_FIELDS_DERIVED(GameTargetPanel, BaseUI, TargetContainer)

private:
    void ClearItems();

    std::vector<Engine::Handle<Engine::GameObject>> m_items;
    bool m_waiting = false;
    float m_elapsed = 0.0f;
};
