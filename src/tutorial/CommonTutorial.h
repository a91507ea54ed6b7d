#pragma once
#include "src/tutorial/BaseTutorial.h"

// One step: the first row waits for a tap on the board, or (with the continue mask) for the mask.
class CommonTutorial : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;
    const char* Name() const override { return "CommonTutorial"; }

protected:
    void OnTargetViewClose(const std::any&) override;
    void Unsubscribe() override;

private:
    void OnClickSlot(const std::any&);
};
