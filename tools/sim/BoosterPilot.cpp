/*
 * Plays a list of boosters through the same session, events and click handler the game uses. Step
 * is called repeatedly and does at most one thing per call: it answers a running booster that
 * waits for a target, or queues the next one. The remaining ids and the last answered booster are
 * the state carried between calls.
 */
#include "BoosterPilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/app/EventManager.h"
#include "src/board/Slot.h"
#include "src/boosters/Anchor.h"
#include "src/boosters/BombBooster.h"
#include "src/boosters/BoosterSupport.h"
#include "src/boosters/Cannon.h"
#include "src/boosters/GloveBooster.h"
#include "src/boosters/TornadoBooster.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/rules/BoosterAccess.h"
#include "src/rules/BoosterAssistant.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/LevelRule.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

namespace Sim {

using namespace Match3;

namespace {

// Adds up what every goal gives for every slot, so a slot that serves two goals counts for both.
// Without a session the worth is 0.
int Worth(const std::vector<Slot*>& area) {
    SessionInfo* session = SessionInfo::current.get();
    if (!session) return 0;
    int worth = 0;
    for (Slot* slot : area)
        for (ILevelGoal* goal : session->GetGoals())
            if (goal) worth += goal->GetAssess(slot);
    return worth;
}

} // namespace

// Replaces what was left of an earlier list and forgets the booster answered last.
void BoosterPilot::Begin(std::vector<int> goods) {
    m_pending = std::move(goods);
    m_answered.Reset();
}

Slot* BoosterPilot::BestTarget(IBooster* booster) {
    const bool hammer = dynamic_cast<GloveBooster*>(booster) != nullptr;
    Slot* best = nullptr;
    int bestWorth = 0;
    for (Slot* target : BoosterSupport::StrikeTargets(hammer)) {
        // Boosters that match none of the types below, the hammer among them, are judged by the
        // single cell they hit.
        std::vector<Slot*> area{target};
        if (dynamic_cast<Cannon*>(booster))
            area = BoosterSupport::RowByColumn(target->y());
        else if (dynamic_cast<Anchor*>(booster))
            area = BoosterSupport::ColumnBottomFirst(target->x());
        else if (dynamic_cast<BombBooster*>(booster))
            area = BoosterSupport::BlastArea(target);
        const int worth = Worth(area);
        // The first target is taken whatever its worth, so a board where nothing helps the goals
        // still yields one. Later ones must be strictly better.
        if (!best || worth > bestWorth) {
            best = target;
            bestWorth = worth;
        }
    }
    return best;
}

void BoosterPilot::Step() {
    SessionInfo* session = SessionInfo::current.get();
    LevelRule* rule = session ? session->rule.Get() : nullptr;
    BoosterAssistant* runner = BoosterAssistant::main();
    ControlAssistant* control = ControlAssistant::main.Get();
    // Returning here uses up nothing; the list waits until all three exist.
    if (!rule || !runner || !control) return;

    // A booster of ours waits for its target: answer it once.
    if (auto* running = dynamic_cast<IMultipleUseBooster*>(runner->currentLogic.Get());
        running && m_answered.Get() != running && control->GetMode() == ControlAssistant::ControlMode::Click) {
        // Remembered before the answer goes out, so a booster still running in later frames is not
        // clicked again.
        m_answered = running;
        if (dynamic_cast<TornadoBooster*>(running)) {
            EventManager::Fire(EventManagerType::BoosterLaunch, static_cast<IBooster*>(running));
        } else if (Slot* target = BestTarget(running)) {
            control->onClick.Invoke(target);
        } else {
            // With no slot to strike, the booster is cancelled instead of waiting forever for a
            // tap.
            runner->Cancel();
        }
        return;
    }

    // The next booster, once the level waits for a tap with moves and goals left and nothing else runs.
    if (m_pending.empty() || runner->currentLogic || !session->mBooster.empty()) return;
    if (rule->GetMode() != PlayingMode::Wait || session->OutOfLimit() || session->IsCompleteTarget()) return;
    const int goods = m_pending.front();
    // Removed before the lookup, so an id that names no booster is reported once and not retried
    // each frame.
    m_pending.erase(m_pending.begin());
    const auto* row = Table::Goods.Get(goods);
    const std::string name = row ? row->Prefab.value_or("") : std::string();
    ILiveContent* booster = name.empty() ? nullptr : Boosters::Make(name);
    if (!booster) {
        Engine::Log::Error("sim: goods " + std::to_string(goods) + " names no in-level booster");
        return;
    }
    session->mBooster.push_back(booster);
    // Reached only when a booster was made and queued; an unusable id costs no stock.
    UserLogic::Inst()->AddGoods(goods, -1);
}

} // namespace Sim
