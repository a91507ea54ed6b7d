/*
 * Shows a goal's number and plays the effects for a change and for completion. ShowValue compares
 * each number with the previous one kept in oldValue, and Complete hides the number, brings up the
 * tick and sets the flag that makes the goal's Control skip this counter.
 */
#include "src/boosters/goals/TargetCounter.h"

#include <charconv>

#include "engine/anim/Tween.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/effects/EffectManager.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(Match3::TargetCounter)

namespace Match3 {

void TargetCounter::Awake() {
    animator = GetComponent<ContentAnimator>();
    // A tick assigned in the template wins; the child lookup is just the fallback.
    if (!targetComplete)
        if (Engine::Transform* tick = transform()->Find("CompleteBG")) targetComplete = tick;
}

void TargetCounter::Reset() {
    mode = nullptr;
    complete = false;
    oldValue = 0;
}

void TargetCounter::ShowValue(const std::string& value, bool showEff) {
    int parsed = 0;
    // Text that does not start with a number leaves `parsed` at 0.
    std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The first value after a Reset does not flash: 0 to 12 is quiet, 12 to 11 plays the effect.
    if (showEff && parsed != oldValue && oldValue > 0) PlayEffect();
    oldValue = parsed;
    if (Engine::UI::Text* text = counter.Get()) text->SetText(value);
}

void TargetCounter::PlayEffect() {
    Engine::GameObject* fx = EffectManager::Instance().ShowEffectOfRow(kCompleteEffectRow, 1, true, nullptr, 5, true);
    if (!fx) return;
    fx->transform()->SetParent(transform(), false);
    // Scale and position are set after the reparenting, because they are relative to the counter.
    fx->transform()->SetLocalScale({1, 1, 1});
    fx->transform()->SetLocalPosition({0, 0, 0});
}

void TargetCounter::Complete() {
    complete = true;
    PlayEffect();
    if (Engine::UI::Text* text = counter.Get()) text->gameObject()->SetActive(false);
    PlayTargetCompleteAnim();
    try {
        if (const auto* row = ::Table::EffectAndSound.Get(kCompleteEffectRow)) SoundPlay::PlaySFX(row->Sound_ID);
    } catch (const std::exception&) {
        // Tables not open (tools, tests): the counter completes silently.
    }
}

void TargetCounter::PlayTargetCompleteAnim() {
    Engine::Transform* tick = targetComplete.Get();
    if (!tick) return;
    tick->gameObject()->SetActive(true);
    tick->SetLocalScale({0, 0, 0});
    // The callback runs later, when the tick may be gone, so it goes through a handle rather than
    // the raw pointer.
    Engine::Handle<Engine::Transform> held = tick;
    Engine::Sequence s = Engine::Tween::NewSequence();
    // The tick grows from 0 to 2, then settles at 1, each step lasting 0.2.
    s.Append(Engine::DOScale(tick, 2.0f, 0.2f)).Append(Engine::DOScale(tick, 1.0f, 0.2f)).AppendCallback([held] {
        if (Engine::Transform* t = held.Get()) t->SetLocalScale({1, 1, 1});
    });
}

} // namespace Match3
