/*
 * The pebble counts down as neighbours are destroyed and, once the count stands at zero, passes
 * the next one on as a hit to its own slot. The starting count is parsed from sign at the first
 * Initialize and restored by Reset.
 */
#include "src/pieces/StoneChip.h"

#include <charconv>

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void StoneChip::DescribeFields(Engine::FieldSet<StoneChip>& f) {
    f.Field("sign", static_cast<std::string StoneChip::*>(&ISlotContent::sign));
}

int StoneChip::CountFromSign(const std::string& text) {
    if (text.empty()) return 1;
    int value = 1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "3" gives 3 and "0" gives 0, while "3a", "-2" and
    // an overflowing number all give 1.
    if (ec != std::errc{} || end != text.data() + text.size() || value < 0) return 1;
    return value;
}

void StoneChip::Initialize() {
    IChip::Initialize();
    // Read once, so a later Initialize keeps the first count even if sign has changed.
    if (!m_captured) {
        m_captured = true;
        m_templateCount = CountFromSign(sign);
        destroyCount = m_templateCount;
    }
    Project::onSlotContentPrepareToDestroy.Remove({this, &StoneChip::OnChipDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &StoneChip::OnChipDestroyed});
}

void StoneChip::Reset() {
    IChip::Reset();
    destroyCount = m_templateCount;
}

void StoneChip::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &StoneChip::OnChipDestroyed});
    IChip::OnKill();
}

void StoneChip::OnChipDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    NeighbourRule rule;
    // Unlike the crates and soot, which use the default rule, the pebble counts bombs too.
    rule.ignoreBombs = false;
    // With a count of 2, two counted neighbours bring it to 1 and 0, and the third causes the hit.
    if (!own || !Neighbours::Counts(Neighbours::Describe(content), own->position, rule)) return;
    // A caged pebble passes the hit on to its cage, as every hit on its slot does.
    if (destroyCount == 0) own->HitAndScore(HitReason::Unknown, nullptr);
    else --destroyCount;
}

Engine::Routine StoneChip::Destroying() {
    if (ContentSound* s = sound.Get()) s->Play("Destroying");
    co_await PieceFx::PlayOneCycle(animator.Get(), "Destroying");
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::StoneChip)
