#pragma once
#include "src/tutorial/BaseTutorial.h"

// Two steps: a tap that makes a special piece, then a tap on that piece. The second step points at
// the cell where the piece appeared, whatever its row says.
class CombineBombTutorial : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;
    const char* Name() const override { return "CombineBombTutorial"; }

    static constexpr float kPointDelay = 0.1f;

protected:
    void OnTargetViewClose(const std::any&) override;
    void Unsubscribe() override;

private:
    void OnClickSlot(const std::any&);
    void OnCombineBomb(const std::any&);
    void OnBombClick(const std::any&);
};
