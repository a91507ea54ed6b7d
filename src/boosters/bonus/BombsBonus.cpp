/*
 * Spends leftover moves on rockets, then sets off the bombs on the board. Logic trims the target
 * slots to the moves left, fires at one about every 0.2 s and keeps each in `m_flying` until Land
 * removes it and adds the rocket piece. Once that list is empty, Collapse explodes one bomb per
 * 0.2 s, choosing afresh from the live board each time. The rule's skip flag is polled between
 * steps and ends the routine early. Since the bonus can vanish during a wait, `self` is checked
 * before members are used again.
 */
#include "src/boosters/bonus/BombsBonus.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DebugUtil.h"
#include "src/board/Abilities.h"
#include "src/board/BoardLayers.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/board/field/FieldAssistant.h"
#include "src/boosters/BoosterSupport.h"
#include "src/boosters/bonus/BonusPlan.h"
#include "src/boosters/bonus/LevelBonus.h"
#include "src/rules/LevelRule.h"
#include "src/rules/SessionInfo.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(Match3::BombsBonus)
LV_REGISTER_COMPONENT(Match3::LevelBonus)

namespace Match3 {

namespace {

// The bombs on the board that may still go off, with none the bonus has already set off.
std::vector<ISlotContent*> LiveBombs(const std::vector<Engine::Handle<ISlotContent>>& setOff) {
    std::vector<ISlotContent*> found;
    for (ISlotContent* content : ILiveContent::GetAll<ISlotContent>()) {
        // A bomb already being destroyed, or one without a slot, is left out; Collapse relies on
        // this when it reads `slot->position`.
        if (!dynamic_cast<IBomb*>(content) || content->destroying() || !content->slot) continue;
        if (!content->slot->isActiveSlot) continue;
        // Handles to bombs that are gone yield null and match nothing, so old entries in the list
        // do no harm.
        const bool done = std::any_of(setOff.begin(), setOff.end(),
                                      [content](const Engine::Handle<ISlotContent>& h) { return h.Get() == content; });
        if (!done) found.push_back(content);
    }
    return found;
}

} // namespace

void BombsBonus::Log(const std::string& text) {
    if (LevelRule* rule = BoosterSupport::Rule())
        rule->Log(text);
    else
        DebugUtil::Log("LR:" + text);
}

bool BombsBonus::Skip() {
    LevelRule* rule = BoosterSupport::Rule();
    return rule && rule->isSkip;
}

std::vector<Slot*> BombsBonus::Targets() {
    std::vector<Slot*> found;
    for (Slot* slot : Slot::allActive.Slots()) {
        if (slot->block()) continue;
        IChip* chip = slot->chip();
        if (!chip || !dynamic_cast<IDefaultSlotContent*>(chip)) continue;
        found.push_back(slot);
    }
    return found;
}

bool BombsBonus::IsComplete() {
    if (bombTypes.empty()) return true;
    SessionInfo* session = SessionInfo::current.get();
    // While moves remain the bonus is unfinished even on a board without bombs; without a session
    // the bombs alone decide.
    if (session && !session->OutOfLimit()) return false;
    return LiveBombs({}).empty();
}

Engine::Routine BombsBonus::Logic() {
    Engine::Handle<BombsBonus> self(this);
    Log("BombsBonus ,Start");
    SessionInfo* session = SessionInfo::current.get();
    const int moves = session ? session->GetMovesCount() : 0;
    const std::optional<Engine::Vector3> emitter = emitterPoint ? emitterPoint() : std::nullopt;

    // With 5 moves and 30 targets, 25 are dropped at random; with 5 moves and 3 targets, all 3
    // stay.
    std::vector<Slot*> targets = BonusPlan::Trim(Targets(), moves, [](int min, int max) {
        return Engine::Random::Range(min, max);
    });
    Slot::DisruptTheOrder(targets);
    // The firing loop waits between shots, so slots are held by handle and those that have gone
    // are passed over without using a move.
    const std::vector<Engine::Handle<Slot>> order = BoosterSupport::Handles(targets);
    co_await Engine::WaitForSeconds(0.2);
    if (!self) co_return;

    bool skipped = false;
    for (const Engine::Handle<Slot>& target : order) {
        if (Skip()) {
            co_await Engine::WaitForSeconds(0.4);
            if (!self) co_return;
            skipped = true;
            break;
        }
        if (!target) continue;
        SoundPlay::PlaySFX(kFireSound);
        if (SessionInfo* live = SessionInfo::current.get()) live->BurnMove();
        // Must come before Fly or Land: Land ignores any slot that is not in this list, and no
        // rocket would be added.
        m_flying.push_back(target);
        if (emitter)
            Fly(target.Get(), *emitter);
        else
            Land(target.Get());
        co_await Engine::WaitForSeconds(Skip() ? 0.4 : 0.2);
        if (!self) co_return;
        if (Skip()) {
            skipped = true;
            break;
        }
    }
    // A skip ends here without waiting for rockets in flight and without calling Collapse.
    if (skipped || Skip()) {
        Log("BombsBonus ,Skip");
        co_await Engine::WaitForSeconds(0.4);
        co_return;
    }
    // Collapse must not start while a rocket is still to land, or it could find no bombs and
    // finish too early. Land takes out an entry even when its slot has gone, which lets this loop
    // end.
    while (!m_flying.empty()) {
        co_await Engine::NextFrame{};
        if (!self) co_return;
    }
    // Half a second in 0.1 s slices, so a skip is noticed within one slice instead of after the
    // whole pause.
    for (int i = 0; i < 5; ++i) {
        if (Skip()) co_return;
        co_await Engine::WaitForSeconds(0.1);
        if (!self) co_return;
    }
    Log("BombsBonus ,CollapseAllPowerups");
    bool collapseSkipped = false;
    co_await Collapse(&collapseSkipped);
    if (!self || collapseSkipped) co_return;
    for (int i = 0; i < 15; ++i) {
        if (Skip()) co_return;
        co_await Engine::WaitForSeconds(0.1);
        if (!self) co_return;
    }
    Log("BombsBonus ,Over");
}

void BombsBonus::Fly(Slot* target, Engine::Vector3 from) {
    Engine::Handle<BombsBonus> self(this);
    Engine::Handle<Slot> to(target);
    Engine::GameObject* rocket = EffectManager::Instance().ShowEffectOfRow(kFlightRow, 1.f, true, nullptr,
                                                                           BoardLayers::kBoosterEffect);
    // A flight that cannot be shown lands at once; waiting for it would hold the bonus for ever.
    if (!rocket) {
        Land(target);
        return;
    }
    rocket->transform()->SetPosition(from);
    // Both ends are captured as handles because the bonus or the slot may go during the 0.3 s
    // flight; a slot that has gone reaches Land as null.
    Engine::DOMove(rocket->transform(), target->transform()->Position(), 0.3f).OnComplete([self, to] {
        if (BombsBonus* bonus = self.Get()) bonus->Land(to.Get());
    });
    // The flight may be killed before it arrives (its effect handed back early): the slot must not
    // stay in flight, so a watchdog lands it after the effect's own time.
    StartCoroutine([](Engine::Handle<BombsBonus> bonus, Engine::Handle<Slot> slot) -> Engine::Routine {
        // The handles are parameters because the coroutine frame keeps its own copies of those;
        // captures would belong to the temporary lambda and be gone when the wait resumes.
        co_await Engine::WaitForSeconds(1.0);
        if (BombsBonus* live = bonus.Get()) live->Land(slot.Get());
    }(self, to));
}

void BombsBonus::Land(Slot* target) {
    auto flying = std::find_if(m_flying.begin(), m_flying.end(),
                               [target](const Engine::Handle<Slot>& h) { return h.Get() == target; });
    // Landed already (a watchdog after the flight), or a slot that has gone: nothing more to do.
    if (flying == m_flying.end()) {
        m_flying.erase(std::remove_if(m_flying.begin(), m_flying.end(),
                                      [](const Engine::Handle<Slot>& h) { return !h; }),
                       m_flying.end());
        return;
    }
    m_flying.erase(flying);
    // A null target matches the first dead handle in the list, so the entry of a slot lost in
    // flight is removed above before this return.
    if (!target) return;
    BoosterSupport::ShowRowEffect(kLandRow, 1.f, target->transform(), target->transform()->Position(), {1, 1, 1});
    BoosterSupport::PlayRowSound(kFlightRow);
    ISlotContent* rocket = BoosterSupport::AddPiece(BoosterSupport::Specials().rocket, target);
    // The count goes up only for a piece that was really added.
    if (!rocket) return;
    ++rocketsAdded;
    Engine::Transform* t = rocket->transform();
    // The piece pops in over 0.6 s: from 0 to 0.6, up to 1.2, then back to 1. The closing callback
    // checks a handle because the piece may be gone by then.
    t->SetLocalScale({0, 0, 0});
    auto grow = Engine::Tween::NewSequence();
    grow.Append(Engine::DOScale(t, 0.6f, 0.2f))
        .Append(Engine::DOScale(t, 1.2f, 0.2f))
        .Append(Engine::DOScale(t, 1.f, 0.2f))
        .AppendCallback([handle = Engine::Handle<Engine::Transform>(t)] {
            if (Engine::Transform* live = handle.Get()) live->SetLocalScale({1, 1, 1});
        });
}

Engine::Routine BombsBonus::Collapse(bool* skipped) {
    Engine::Handle<BombsBonus> self(this);
    // Remembers bombs whose explosion has started, since one may not be marked as destroying by
    // the next pass and would be picked twice.
    std::vector<Engine::Handle<ISlotContent>> setOff;
    while (true) {
        // Collected anew on each pass, because an explosion can remove other bombs or bring new
        // ones into play.
        const std::vector<ISlotContent*> bombs = LiveBombs(setOff);
        if (bombs.empty()) {
            co_await Engine::WaitForSeconds(0.2);
            co_return;
        }
        // Checked after the empty test, so a skip on a board with no bombs left still counts as a
        // normal finish.
        if (Skip()) {
            *skipped = true;
            co_return;
        }
        std::vector<int2> cells;
        for (ISlotContent* bomb : bombs) cells.push_back(bomb->slot->position);
        // `bombs` is not empty here, so TopIndex cannot return -1 and the cast yields a valid
        // index.
        ISlotContent* top = bombs[static_cast<size_t>(BonusPlan::TopIndex(cells))];
        setOff.push_back(top);
        // The bomb pays its own coins into the clear reward (and raises the bonus step) as its
        // explosion starts in the bonus phase, chained ones included; paying here too would count
        // each twice. The explosion runs on the bonus, which outlives the bomb it destroys.
        if (auto* bomb = dynamic_cast<IBomb*>(top)) StartCoroutine(bomb->Explode());
        co_await Engine::WaitForSeconds(0.2);
        if (!self) co_return;
    }
}

} // namespace Match3
