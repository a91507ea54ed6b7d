/*
 * Shared steps of the explosions on the live board. A bomb plans its sweep with PlanLineSweep, can
 * list the slots it will touch with SweepSlots, and has FireSweep hit them over time. Held slots
 * and looping sounds are tied to the lifetime of an object, so a routine that ends early still
 * gives them back. Lookups that depend on a level or the tables have an answer for when there is
 * none.
 */
#include "src/pieces/BombFx.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "src/board/ContentAnimator.h"
#include "engine/platform/StackTrace.h"
#include "engine/render/SpriteRenderer.h"
#include "src/app/EventManager.h"
#include "src/board/BoardHooks.h"
#include "src/board/Slot.h"
#include "src/board/effects/EffectManager.h"
#include "src/pieces/BombPlans.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/SessionInfo.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"

namespace Match3::BombFx {

// Each call adds an entry, so a slot held twice is also released twice.
void HeldSlots::Hold(Slot* slot) {
    if (!slot) return;
    Slot::occupy(slot);
    m_slots.emplace_back(slot);
}

void HeldSlots::ReleaseAll() {
    // A slot destroyed in the meantime has an empty handle and is skipped.
    for (const Engine::Handle<Slot>& held : m_slots)
        if (Slot* s = held.Get()) Slot::release(s);
    // Emptying the list lets the destructor run after an explicit release without releasing again.
    m_slots.clear();
}

LoopSound::LoopSound(const std::string& clip) {
    m_source = SoundPlay::PlaySFX(clip, true);
    // Set even when no source came back, so that Stop always balances the count raised here.
    m_playing = true;
    ++s_running;
}

void LoopSound::Stop() {
    // Makes a second call harmless: the destructor after an explicit Stop must not lower the count
    // again.
    if (!m_playing) return;
    m_playing = false;
    --s_running;
    if (m_source) SoundPlay::StopSFX(m_source);
}

Engine::Routine WaitAnimator(ContentAnimator* animator) {
    Engine::Handle<ContentAnimator> watched(animator);
    // Stays 0 when there is no current clip or its length is unknown, and the routine then ends
    // without waiting.
    float longest = 0;
    if (animator && animator->current_clip())
        for (const auto& c : animator->clips)
            if (c.name == *animator->current_clip() && c.clip && c.clip->hasLength) longest = c.clip->length;
    for (float waited = 0; waited < longest;) {
        // The animator is looked up again each frame, as it may be destroyed, disabled or stopped
        // during the wait.
        ContentAnimator* a = watched.Get();
        if (!a || !a->Enabled() || !a->IsPlaying()) break;
        co_await Engine::NextFrame{};
        waited += Engine::Time::DeltaTime();
    }
}

Engine::Routine FireSweep(std::vector<std::vector<int2>> steps, float stepSeconds, ILiveContent* hitter) {
    float elapsed = 0;
    for (size_t next = 0; next < steps.size();) {
        // Step 0 fires at once. With 0.02 s steps, a first frame of 0.05 s fires steps 1 and 2
        // together, due at 0.02 and 0.04. The small tolerance keeps rounding from delaying a step
        // by a frame.
        while (next < steps.size() && elapsed >= static_cast<float>(next) * stepSeconds - 1e-5f) {
            try {
                for (int2 cell : steps[next])
                    if (Slot* target = Slot::allActive.Get(cell)) target->HitAndScore(HitReason::BombExplosion, hitter);
            } catch (const std::exception& e) {
                // An exception costs the remaining cells of this step only. The count moves on
                // outside the try block, so the failed step is not repeated and later ones still
                // fire.
                LogStepError(e);
            }
            ++next;
        }
        // Ends right after the last step instead of waiting one more frame.
        if (next >= steps.size()) break;
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
}

bool InBonusPhase() {
    SessionInfo* session = SessionInfo::current.get();
    LevelRule* rule = session ? session->rule.Get() : nullptr;
    return rule && rule->GetMode() == PlayingMode::Bonus;
}

void BonusReward(int coins, Slot* slot) {
    // Outside the bonus phase neither the coins nor the event happen, so callers need no check of
    // their own.
    if (!InBonusPhase()) return;
    LevelHelper::Inst()->LevelClearReward += coins;
    EventManager::Fire(EventManagerType::LevelBonusStep, slot ? slot->gameObject() : nullptr);
}

Engine::GameObject* ShowRow(int row, float seconds, Slot* slot, int layer) {
    Engine::GameObject* fx = EffectManager::Instance().ShowEffectOfRow(row, seconds, true, nullptr, layer);
    if (!fx) return nullptr;
    if (slot) fx->SetParent(slot->gameObject(), false);
    // Parenting keeps the local values, so offset and scale are set afterwards to clear what the
    // effect brought along.
    fx->transform()->SetLocalPosition(Engine::Vector3{});
    fx->transform()->SetLocalScale(Engine::Vector3::One());
    return fx;
}

void PlayRowSound(int row) {
    if (!::Table::EffectAndSound.Inited || !::Table::Sounds.Inited) return;
    const auto* effect = ::Table::EffectAndSound.Get(row);
    const auto* sound = effect ? ::Table::Sounds.Get(effect->Sound_ID) : nullptr;
    if (sound && sound->Sound_Res) SoundPlay::PlaySFX(*sound->Sound_Res);
}

std::vector<std::vector<int2>> PlanLineSweep(const Slot* from, const std::vector<Side>& sides, int offset) {
    if (!from) return {};
    return BombPlans::Sweep(from->position, sides, offset, ActiveArea(),
                            [](int2 cell) { return Slot::allActive.Get(cell) != nullptr; });
}

std::vector<Slot*> SweepSlots(const std::vector<std::vector<int2>>& steps) {
    std::vector<Slot*> slots;
    for (const auto& step : steps)
        for (int2 cell : step)
            if (Slot* s = Slot::allActive.Get(cell)) slots.push_back(s);
    return slots;
}

area ActiveArea() {
    if (auto fromLevel = BoardHooks::Get().activeArea()) return *fromLevel;
    int left = INT_MAX, down = INT_MAX, right = INT_MIN, up = INT_MIN;
    for (Slot* s : Slot::all.Slots()) {
        left = std::min(left, s->position.x);
        right = std::max(right, s->position.x);
        down = std::min(down, s->position.y);
        up = std::max(up, s->position.y);
    }
    // Without slots the limits keep their start values, left above right, and the area is empty.
    if (left > right) return area{};
    // Both edges count: slots from x 2 to x 8 give a width of 7.
    return area(int2(left, down), int2(right - left + 1, up - down + 1));
}

ItemColor RandomMaskColor() {
    std::vector<ItemColor> inPlay;
    // A play colour that appears under two design colours is entered twice and is twice as likely
    // to be drawn.
    if (SessionInfo::current)
        for (const auto& [designColor, playColor] : SessionInfo::current->colorMask)
            if (ItemColorUtils::IsPhysicalColor(playColor)) inPlay.push_back(playColor);
    if (inPlay.empty()) inPlay.assign(ItemColorUtils::physiscalColors.begin(), ItemColorUtils::physiscalColors.end());
    return inPlay[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(inPlay.size())))];
}

void SortRenderers(Engine::GameObject* piece, int y, int base) {
    if (!piece) return;
    int index = 0;
    // Row 2 with base 5 numbers its sprites 65, 66 and so on. A row has 30 numbers, so a piece
    // with more sprites overlaps the next row's range.
    for (Engine::SpriteRenderer* renderer : piece->GetComponentsInChildren<Engine::SpriteRenderer>(true))
        renderer->SetSortingOrder(y * 30 + index++ + base);
}

void LogStepError(const std::exception& e) {
    std::string trace;
    for (const std::string& line : Engine::StackTrace::Capture()) trace += line + "\n";
    BoardHooks::Get().matchLog("ISlotContent Sub Class Destroying Error:" + std::string(e.what()) + "\n" + trace);
}

void LogInputError(const Slot* slot, const std::string& piece, const std::string& what) {
    const int level = SessionInfo::current ? SessionInfo::current->level() : 0;
    const std::string cell = slot ? slot->position.ToString() : std::string("(none)");
    Engine::Log::Error("level " + std::to_string(level) + " cell " + cell + " " + piece + ": " + what);
}

} // namespace Match3::BombFx
