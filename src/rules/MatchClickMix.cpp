/*
 * Runs a bomb mix from the tap to the end of the move. MixSequence burns the move, creates the mix
 * piece by name, has CombineAnimator draw the bombs into the tapped slot, starts the visuals
 * through PlayMixEffect, takes the bombs off the board, then prepares and activates the mix piece.
 * PlayMixEffect also supplies the wait before activation. The matching flag stays up for the whole
 * sequence, so Match refuses further taps meanwhile. The rule can go away during a wait, so its
 * handle is tested before the sequence carries on.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "src/assets/Res.h"
#include "src/board/Content.h"
#include "src/board/IChip.h"
#include "src/board/IChipMix.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/effects/EffectManager.h"
#include "src/rules/MatchBIHelper.h"
#include "src/rules/MatchClickRule.h"
#include "src/rules/SessionInfo.h"
#include "src/tables/RowTable.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"

namespace Match3 {

namespace {

// The mix effects by mix name: effect-and-sound row, how long the effect shows, the wait before the
// mix is set off, and whether rocket trails cross the slot.
struct MixEffect {
    const char* name;
    int row;
    float shown;
    float wait;
    bool rockets;
};
constexpr MixEffect kMixEffects[] = {
    {"BigExplosionMix", 52, 2.8f, 2.08f, false},
    {"CrossExplosionMix", 53, 2.5f, 0.1f, false},
    {"CrossBigExplosionMix", 54, 3.6f, 0.7f, true},
    {"FullScreenExplosionMix", 55, 5.f, 1.94f, false},
};

// Scale and position are set after parenting because both are local values, measured from the
// slot. A null effect or slot makes this a no-op.
void AttachTo(Engine::GameObject* effect, Slot* slot, Engine::Vector3 local) {
    if (!effect || !slot) return;
    effect->transform()->SetParent(slot->transform(), false);
    effect->transform()->SetLocalScale({1, 1, 1});
    effect->transform()->SetLocalPosition(local);
}

// Compares addresses without reading through the pointer, so membership in the live list can be
// tested before the content itself is used.
bool Listed(ILiveContent* content) {
    const auto& all = ILiveContent::all();
    return std::find(all.begin(), all.end(), content) != all.end();
}

} // namespace

// Returns the seconds to wait before the mix is activated, or 0 for a name that is not in
// kMixEffects. The wait comes from the table even if the effect or sound could not be found, so
// the timing does not depend on the visuals. BigExplosionMix, for example, shows its effect for
// 2.8 s but returns 2.08, so the mix goes off while the effect is still showing.
float MatchClickRule::PlayMixEffect(const std::string& mixName, Slot* slot) {
    Log("Start PlayMixEffect:" + mixName);
    float seconds = 0;
    for (const MixEffect& mix : kMixEffects) {
        if (mixName != mix.name) continue;
        const auto* row = Framework::Tables::RegistryIsOpen() ? Table::EffectAndSound.Get(mix.row) : nullptr;
        Engine::GameObject* effect = nullptr;
        if (row && row->effectName)
            effect = EffectManager::Instance().ShowFightOnceEffect(*row->effectName, mix.shown);
        if (!effect)
            Log("Effect error:no effect for row " + std::to_string(mix.row) + " ");
        else
            AttachTo(effect, slot, {0, 0, 0});
        if (const auto* sound = row ? Table::Sounds.Get(row->Sound_ID) : nullptr; sound && sound->Sound_Res)
            SoundPlay::PlaySFX(*sound->Sound_Res);
        // Started, not awaited: the trails follow 0.8 s later on their own while the caller goes
        // on with its wait.
        if (mix.rockets) StartCoroutine(AddRocketLauntchEff(slot, 0.8f));
        seconds = mix.wait;
        break;
    }
    Log("Finish PlayMixEffect:" + mixName + ",duration:" + std::to_string(seconds));
    return seconds;
}

Engine::Routine MatchClickRule::AddRocketLauntchEff(Slot* slot, float delaySecond) {
    // The slot can disappear during the delay, so it is held by handle and tested again
    // afterwards.
    Engine::Handle<Slot> at = slot;
    co_await Engine::WaitForSeconds(delaySecond);
    if (!at) co_return;
    const float d = Project::main() ? Project::main()->slot_offset : 0.77f;
    // Row 13 is placed three times along y and row 43 three times along x, which forms a cross.
    // With the fallback spacing the offsets are -0.77, 0 and 0.77.
    const std::pair<int, Engine::Vector3> trails[] = {{13, {0, -d, 0}}, {13, {0, 0, 0}}, {13, {0, d, 0}},
                                                      {43, {d, 0, 0}},  {43, {0, 0, 0}}, {43, {-d, 0, 0}}};
    for (const auto& [row, local] : trails)
        AttachTo(EffectManager::Instance().ShowEffectOfRow(row, 2.1f), at.Get(), local);
}

Engine::Routine MatchClickRule::MixSequence(Slot* slot, const BombMix& row, std::vector<Slot*> bombArea,
                                            std::vector<IChip*> bombAreaChip, IChip* first, IChip* second,
                                            IChip* bomb) {
    // Tested after the waits, since members must not be touched once the rule is gone.
    Engine::Handle<MatchClickRule> self = this;
    const std::string mixName = row.mix;
    Log("Trigger Mix:" + mixName);
    combinating = true;
    matching = true;
    // Whatever way the sequence ends, the move ends and the consumed bombs go back to their pools.
    std::vector<Engine::Handle<IChip>> consumed(bombAreaChip.begin(), bombAreaChip.end());
    // Declared after consumed, so it is destroyed first and its pointer to that list is still
    // valid in the destructor. The bombs are hidden on every exit; armed decides just whether
    // EndMove runs too.
    struct Closer {
        MatchClickRule* rule;
        Engine::Handle<MatchClickRule> self;
        std::vector<Engine::Handle<IChip>>* consumed;
        bool armed = true;
        ~Closer() {
            for (auto& chip : *consumed)
                if (chip && Listed(chip.Get())) chip->Hide();
            if (armed && self) {
                rule->Log("a mix ended before its closing steps: the move is ended");
                rule->EndMove();
            }
        }
    } closer{this, self, &consumed};
    if (SessionInfo* session = SessionInfo::current.get()) session->BurnMove();
    MatchBIHelper::GenerateMix(first->elementId, second->elementId, 1);
    IChipMix* chipMix = nullptr;
    try {
        chipMix = Content::Emit<IChipMix>(mixName, Content::ContentType::Mix);
    } catch (const std::exception& e) {
        Engine::Log::Error("LR:mix " + mixName + ": " + e.what());
    }
    if (!chipMix) {
        Engine::Log::Error("LR:no mix piece " + mixName + ": the bombs are left as they are");
        // An empty list gives Closer nothing to hide, so the bombs stay in place. Closer is still
        // armed and ends the move.
        consumed.clear();
        co_return;
    }
    Engine::Handle<IChipMix> mixHandle = chipMix;
    std::vector<ISlotContent*> contents;
    for (Slot* s : bombArea)
        if (ISlotContent* c = s->GetCurrentContent()) contents.push_back(c);
    Project* project = Project::main();
    co_await CombineAnimator(contents, slot, 0, project ? project->combine_bonus_combine_time : 0.2f, false,
                             false);
    if (!self || !mixHandle) co_return;
    chipMix->transform()->SetPosition(slot->transform()->Position());
    const float seconds = PlayMixEffect(mixName, slot);
    // Looked up again because the session seen before the animation may have been replaced during
    // it.
    SessionInfo* session = SessionInfo::current.get();
    for (auto& chip : consumed) {
        if (!chip) continue;
        chip->transform()->Translate({100, 0, 0});
        const auto* element = Table::MatchElement.Get(chip->elementId);
        if (session && element) session->AddScorePoint(element->destroyScore);
        // Listeners run here and may destroy the chip, hence the second test of the handle before
        // detaching.
        Project::onSlotContentPrepareToDestroy.Invoke(chip.Get());
        // Off the board at once, so nothing the mix sets off hits (and counts) it again; back to its
        // pool only when the mix is done with it, so the mix never holds a pooled object.
        if (chip && chip->slot) chip->slot->DetachContent(chip.Get());
    }
    // The pair is handed over as second, then first. This happens before the wait, so Activate
    // later finds the piece prepared.
    chipMix->Prepare(second, first, bombArea, bomb);
    if (seconds > 0) co_await Engine::WaitForSeconds(seconds);
    if (!self) co_return;
    Log("Mix effect over");
    if (mixHandle) mixHandle->Activate();
    combinating = false;
    co_await Engine::NextFrame{};
    // The mix counts as finished when its piece is destroyed, pooled or no longer listed as live.
    // Then the gravity lockers must clear before the move may end.
    while (self && mixHandle && !Framework::Asset::Res::IsInPool(mixHandle->gameObject()) &&
           Listed(mixHandle.Get()))
        co_await Engine::NextFrame{};
    while (self && !ISlotContent::gravityLockers().empty())
        co_await Engine::NextFrame{};
    if (!self) co_return;
    Log("Finish Mix:" + mixName);
    // Disarmed before the normal closing steps, otherwise the destructor would end the move a
    // second time.
    closer.armed = false;
    matching = false;
    SetMode(PlayingMode::Matching);
}

} // namespace Match3
