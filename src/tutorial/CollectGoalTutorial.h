#pragma once
#include "src/tutorial/BaseTutorial.h"

// Two steps: a tap that collects goal pieces, then, once the first of them has reached its goal
// counter, a row about the goal that the continue mask ends.
class CollectGoalTutorial : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;
    const char* Name() const override { return "CollectGoalTutorial"; }

protected:
    void OnTargetViewClose(const std::any&) override;
    void Unsubscribe() override;

private:
    void OnClickSlot(const std::any&);
    void OnGoalArrive(const std::any&);
};
