/*
 * Ties a goal to its counters: an optional control event, or a direct call, runs Control, which
 * pushes the current value to the registered counters.
 */
#include "src/boosters/goals/ILevelGoal.h"

#include "src/board/ContentSound.h"
#include "src/boosters/goals/TargetCounter.h"
#include "src/ui/SoundPlay.h"

namespace Match3 {

std::function<void(const std::string&)> ILevelGoal::playSound = [](const std::string& clip) {
    SoundPlay::PlaySFX(clip);
};

void ILevelGoal::SetInfo(const LevelGoalInfo& info, SessionInfo* /*session*/) {
    goalInfo = info;
}

void ILevelGoal::Initialize() {
    sound = GetComponent<ContentSound>();
    // Removing first keeps a repeated Initialize from leaving two listeners.
    if (control) control->Remove(this);
    control = GetControlEvent();
    if (control) control->Add(this, [this] { Control(); });
}

void ILevelGoal::OnKill() {
    if (control) control->Remove(this);
    control = nullptr;
    counters.clear();
}

void ILevelGoal::SubsribeToUpdate(TargetCounter* counter) {
    counters.push_back(counter);
}

void ILevelGoal::Control() {
    if (playSound) playSound(collectSound);
    std::erase_if(counters, [](const Engine::Handle<TargetCounter>& c) { return !c; });
    // Walks a copy, so a ShowValue override may change `counters` without breaking the loop.
    for (const auto& held : std::vector(counters)) {
        TargetCounter* counter = held.Get();
        if (counter && !counter->complete) ShowValue(counter);
    }
    // A reached goal stops listening, so later raises no longer refresh it.
    if (IsComplete() && control) {
        control->Remove(this);
        control = nullptr;
    }
}

std::string ILevelGoal::GetName(const std::string& className) {
    // "GrassCollectionGoal" gives "GrassCollection"; a bare "Goal" stays whole instead of becoming
    // empty.
    if (className.size() > postfix.size() && className.ends_with(postfix))
        return className.substr(0, className.size() - postfix.size());
    return className;
}

} // namespace Match3
