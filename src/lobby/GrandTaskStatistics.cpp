// The grand task's side of the level statistics, installed when the program starts (the statistics
// live in the rules, below the lobby).
#include "src/lobby/GrandTaskLogic.h"
#include "src/rules/LevelStatisticsHelper.h"
#include "src/storage/GrandTaskBo.h"

namespace {

const bool kInstalled = [] {
    auto& hooks = Match3::LevelStatisticsHelper::GrandTaskHooks();
    hooks.addTargetCount = [](int32_t type, int32_t count) {
        if (GrandTaskLogic* logic = GrandTaskLogic::Inst()) logic->AddTargetCount(type, count);
    };
    hooks.currentType = []() -> std::optional<int32_t> {
        GrandTaskLogic* logic = GrandTaskLogic::Inst();
        GrandTaskBo* task = logic ? logic->CurrentGrandTask() : nullptr;
        if (!task) return std::nullopt;
        return static_cast<int32_t>(task->Type);
    };
    return true;
}();

} // namespace
