#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldSet.h"
#include "src/rules/RuleSeams.h"

namespace Match3 {

class Slot;

// The bonus phase after a won level: each move left turns a plain chip into a rocket, then every
// bomb on the board goes off, top first, until none is left. A tap skips it (the rule's isSkip).
// Each bomb it sets off pays its own coins into the level's clear reward as it goes off.
class BombsBonus : public CompleteBonus {
public:
    static constexpr int kFlightRow = 1;
    static constexpr int kLandRow = 3;
    static inline const std::string kFireSound = "Match3Submodule/Export/Audio/Sound/步数发射";

    int bombsCount = 8;
    // Element ids of the bombs the bonus works with; none makes it complete at once.
    std::vector<int> bombTypes;
    Engine::Vector3 coinPoint;

    LV_FIELDS(BombsBonus, bombsCount, bombTypes)

    // Where the rockets fly from (the HUD's move counter); none until the level screen provides it,
    // and then each rocket appears in its slot at once.
    static inline std::function<std::optional<Engine::Vector3>()> emitterPoint;
    // Rockets the bonus put on the board since the count was last cleared (the simulator's totals).
    static inline int rocketsAdded = 0;

    Engine::Routine Logic() override;
    bool IsComplete() override;
    void CalculateAwardCoin() {}

    // Active slots holding a plain chip and no block.
    static std::vector<Slot*> Targets();

private:
    Engine::Routine Collapse(bool* skipped);
    void Fly(Slot* target, Engine::Vector3 from);
    void Land(Slot* target);
    static bool Skip();
    static void Log(const std::string& text);

    std::vector<Engine::Handle<Slot>> m_flying;
};

} // namespace Match3
