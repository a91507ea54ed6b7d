#pragma once
#include "engine/templates/FieldSet.h"
#include "src/rules/RuleSeams.h"

namespace Match3 {

// A bonus kind the game does not use: it picks as many slots as moves are left (at most
// `bombsCount`), steps through them nearest the bottom-left corner first and strikes none.
class AirstrikeBonus : public CompleteBonus {
public:
    int bombsCount = 0;

    LV_FIELDS(AirstrikeBonus, bombsCount)

    Engine::Routine Logic() override;
    bool IsComplete() override;
};

} // namespace Match3
