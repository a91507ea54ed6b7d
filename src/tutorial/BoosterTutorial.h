#pragma once
#include "engine/core/Handle.h"
#include "src/tutorial/BaseTutorial.h"

namespace Match3 {
class ControlAssistant;
class Slot;
} // namespace Match3

// Teaches an in-level booster that needs a target: the first row points at the booster's button,
// the second (when there is one) at the board while the booster waits for its target. Continue on
// the first row skips the guide; the booster cancelled while it waits for its target ends it.
class BoosterTutorial : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;
    const char* Name() const override { return "BoosterTutorial"; }

protected:
    void OnTargetViewClose(const std::any&) override;
    void Unsubscribe() override;

private:
    void OnBoosterSelected(const std::any&);
    void OnBoosterCancel(const std::any&);
    void OnTargetClick(Match3::Slot*);
    void RemoveTargetHandler();
    void EndTargetStep(bool report);

    Engine::Handle<Match3::ControlAssistant> m_control;
};

// Teaches the shuffle booster on a board without moves: while it runs the level does not shuffle by
// itself. The first row points at the booster; selecting it closes the overlay and its launch ends
// the guide. Continue does nothing.
class BoosterShuffleTutorial : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;
    const char* Name() const override { return "BoosterShuffleTutorial"; }

    void Init() override;
    void Finish() override;

protected:
    void OnTargetViewClose(const std::any&) override;
    void Unsubscribe() override;
    void OnStopped() override;

private:
    void OnBoosterSelected(const std::any&);
    void OnBoosterLaunch(const std::any&);
};

// The highlighted booster button of a row (its highlight, else its arrow), 0 for none.
int BoosterButtonOf(const Framework::Tables::TableLevelTutorial& row);
