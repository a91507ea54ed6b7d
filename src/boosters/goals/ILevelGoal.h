#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/ILiveContent.h"
#include "src/board/ItemColor.h"
#include "src/board/design/LevelGoalInfo.h"

namespace Match3 {

class ContentSound;
class LevelDesign;
class SessionInfo;
class Slot;
class TargetCounter;

// What a preview of a goal's counters shows.
enum class PreviewType { Target = 0, Complete = 1, Current = 2 };

// A parameterless event a goal may refresh its counters on.
class GoalControlEvent {
public:
    void Add(const void* owner, std::function<void()> listener) {
        m_listeners.push_back({owner, std::move(listener)});
    }
    void Remove(const void* owner) {
        std::erase_if(m_listeners, [owner](const auto& l) { return l.first == owner; });
    }
    void Raise() const {
        for (const auto& l : std::vector(m_listeners))
            l.second();
    }

private:
    std::vector<std::pair<const void*, std::function<void()>>> m_listeners;
};

// A level goal: counts what the player destroys, keeps its HUD counters up to date and says whether
// it is reached. One goal object per goal entry of the design, made when the field is built.
class ILevelGoal : public ILiveContent {
public:
    std::vector<Engine::Handle<TargetCounter>> counters;
    Engine::Handle<ContentSound> sound;
    GoalControlEvent* control = nullptr;
    LevelGoalInfo goalInfo;
    static inline const std::string postfix = "Goal";
    // Played by every counter refresh.
    static inline const std::string collectSound = "Audio/Sound/item_collect";
    // How the collect sound is played (the sound player unless replaced).
    static std::function<void(const std::string& clip)> playSound;

    virtual bool IsComplete() = 0;
    virtual bool IsFailed() = 0;
    virtual GoalControlEvent* GetControlEvent() = 0;
    virtual std::vector<TargetCounter*> GetCurrentCounters(SessionInfo* session, bool isTarget) = 0;
    virtual std::vector<TargetCounter*> GetPreviewCounters(ILevelGoal* goal, const LevelDesign& design,
                                                           LevelGoalInfo& info, PreviewType type) = 0;
    virtual void SetInfo(const LevelGoalInfo& info, SessionInfo* session);
    virtual std::string GetInfo() { return ""; }
    virtual int GetCount(ItemColor /*color*/) { return 0; }
    virtual std::string GetProgressInfo(int /*move*/) { return ""; }
    virtual void ShowValue(TargetCounter* counter) = 0;
    virtual int GetAssess(Slot* slot) = 0;
    // The template parts a goal of this template lacks ("counter", "collectionEffect"): each is a fault
    // of the authored template, reported when the goal is made.
    virtual std::vector<std::string> MissingParts() const { return {}; }

    void Initialize() override;
    void OnKill() override;

    void SubsribeToUpdate(TargetCounter* counter);
    // Plays the collect sound, drops counters that are gone and shows the value on each that is not
    // complete yet.
    void Control();
    void ForceUpdateCounters() { Control(); }

    // Tooling names: a goal class's display name is its class name without "Goal".
    static std::string GetName(const std::string& className);

    LV_FIELDS(ILevelGoal)
};

} // namespace Match3
