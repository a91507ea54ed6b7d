/*
 * Gives a plain chip its colour and its way of disappearing. The colour comes from the level
 * record in one setup path and from a random draw in the other, and both apply it through Repaint.
 * Destroying later reads _color to tint the burst, unless the chip is being combined into another
 * piece, in which case it only waits.
 */
#include "src/pieces/SimpleChip.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routine/Awaitables.h"
#include "src/board/Slot.h"
#include "src/board/design/SlotContent.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/effects/EffectManager.h"
#include "src/rules/SessionInfo.h"

namespace Match3 {

namespace {

constexpr int kSmallMatchEffectRow = 39;
constexpr float kBurstSeconds = 1.25f;
// How long a chip drawn into a special piece takes to go.
constexpr float kCombineSeconds = 0.32f;

} // namespace

void SimpleChip::DescribeFields(Engine::FieldSet<SimpleChip>& f) {
    f.Property("color", &SimpleChip::color, &SimpleChip::SetColor);
}

void SimpleChip::Reset() {
    IChip::Reset();
    _color = ItemColor::Unknown;
}

void SimpleChip::HideCanClickTip() {
    try {
        // The renderer is looked up only while none is held, so later calls reuse the one found.
        if (!iconRender)
            if (Engine::GameObject* icon = gameObject()->FindChild("Icon"))
                iconRender = icon->GetComponent<Engine::SpriteRenderer>();
        // Without a renderer the base call is skipped as well, not just the colour change.
        if (iconRender) {
            iconRender->SetColor(Engine::Color::White());
            IChip::HideCanClickTip();
        }
    } catch (...) {
        // The hint is cosmetic; a piece without its parts simply keeps its look.
    }
}

std::optional<Engine::Color> SimpleChip::BurstColor(ItemColor color) {
    switch (color) {
        case ItemColor::Red: return Engine::Color::FromBytes(255, 73, 73);
        case ItemColor::Green: return Engine::Color::FromBytes(55, 188, 78);
        case ItemColor::Blue: return Engine::Color::FromBytes(88, 163, 255);
        case ItemColor::Yellow: return Engine::Color::FromBytes(239, 242, 59);
        case ItemColor::Purple: return Engine::Color::FromBytes(236, 84, 255);
        case ItemColor::Orange: return Engine::Color::FromBytes(255, 144, 59);
        // Any other colour gives no value, and Destroying then leaves the particles' own start
        // colour untouched.
        default: return std::nullopt;
    }
}

Engine::Routine SimpleChip::Destroying() {
    // A combining chip shows no burst; it just lasts 0.32 seconds before the routine ends.
    if (combinating) {
        co_await Engine::WaitForSeconds(kCombineSeconds);
        co_return;
    }
    if (Engine::GameObject* burst = EffectManager::Instance().ShowEffectOfRow(kSmallMatchEffectRow, kBurstSeconds)) {
        // The burst hangs on the slot, not on the chip: it is shown for 1.25 seconds, while this
        // routine ends after a single frame.
        if (Slot* s = slot.Get()) burst->SetParent(s->gameObject(), false);
        // Position and scale are set after the parent because they are relative to it; zero and
        // one put the burst at the slot's origin in normal size.
        burst->transform()->SetLocalPosition(Engine::Vector3{});
        burst->transform()->SetLocalScale(Engine::Vector3::One());
        // Each part is optional: without a colour, the "lizi" child or its particle system, the
        // burst simply plays untinted.
        if (auto colour = BurstColor(_color))
            if (Engine::GameObject* lizi = burst->FindChild("lizi"))
                if (auto* particles = lizi->GetComponent<Engine::ParticleSystem>()) particles->main.startColor = *colour;
    }
    co_await Engine::NextFrame{};
}

void SimpleChip::OnSetupByContentInfo(Slot* /*slot*/, const SlotContent* info) {
    // A record without the parameter reads as the default one: no colour known.
    const LevelParameter* color = info ? FindParameter(info->parameters, "color") : nullptr;
    // Unknown is passed on rather than skipped, so a record without a colour also replaces
    // whatever colour the chip had.
    Repaint(this, color ? color->ItemColor : ItemColor::Unknown);
}

void SimpleChip::OnSetup(Slot* /*slot*/) {
    // A colour of those in play in this level; outside a level any of the six.
    std::vector<ItemColor> inPlay;
    // The second value of each pair is collected, the colour in play rather than the one in the
    // design. If two pairs lead to the same colour, it is listed twice and drawn more often.
    if (SessionInfo::current)
        for (const auto& [designColor, playColor] : SessionInfo::current->colorMask) inPlay.push_back(playColor);
    // This also covers a level whose mask is empty. The draw below needs at least one entry, or
    // there would be no valid index.
    if (inPlay.empty()) inPlay.assign(ItemColorUtils::physiscalColors.begin(), ItemColorUtils::physiscalColors.end());
    Repaint(this, inPlay[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(inPlay.size())))]);
}

LV_REGISTER_COMPONENT(SimpleChip)

} // namespace Match3
