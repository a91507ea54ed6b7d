/*
 * Runs a candle that is hit when a chip of its colour is destroyed beside it and takes a new
 * colour at each reaction. Setup reads the colour rules and the start colour from the level
 * record, or drops the rules and draws a level colour when there is no record. NextColor is the
 * one source of rule colours, used by setup and by ElementDiscolor. DiscolorElementReaction clears
 * the once-per-move flag and asks each candle for its next colour.
 */
#include "src/pieces/DiscolorElement.h"

#include "engine/core/Random.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/design/SlotContent.h"
#include "src/board/generation/GroupDraws.h"
#include "src/pieces/ChipLevelValues.h"
#include "src/pieces/PieceSupport.h"
#include "src/rules/SessionInfo.h"

namespace Match3 {

namespace {

constexpr const char* kExtensionParameter = "ActiveRandomDiscolor";
constexpr const char* kStartColorParameter = "ActiveRandomColor";

ItemColor LevelColor() {
    std::vector<ItemColor> inPlay;
    if (SessionInfo::current)
        for (const auto& [designColor, playColor] : SessionInfo::current->colorMask)
            if (ItemColorUtils::IsPhysicalColor(playColor)) inPlay.push_back(playColor);
    // With no session, or no chip colour in its mask, all chip colours are used, so the draw below
    // has a list to pick from.
    if (inPlay.empty()) inPlay.assign(ItemColorUtils::physiscalColors.begin(), ItemColorUtils::physiscalColors.end());
    return inPlay[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(inPlay.size())))];
}

} // namespace

void DiscolorElement::DescribeFields(Engine::FieldSet<DiscolorElement>& f) {
    f.Property("color", &DiscolorElement::color, &DiscolorElement::SetColor);
}

void DiscolorElement::Initialize() {
    IChip::Initialize();
    index = 0;
    Project::onSlotContentPrepareToDestroy.Remove({this, &DiscolorElement::OnChipDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &DiscolorElement::OnChipDestroyed});
}

void DiscolorElement::Reset() {
    IChip::Reset();
    alreadyDiscolor = false;
}

void DiscolorElement::OnKill() {
    index = 0;
    // Rules, draws and list position go together, so a piece used again does not go on with an old
    // level's colours.
    discolorData.reset();
    m_draws.reset();
    Project::onSlotContentPrepareToDestroy.Remove({this, &DiscolorElement::OnChipDestroyed});
    IChip::OnKill();
}

std::optional<ItemColor> DiscolorElement::NextColor() {
    if (!discolorData) return std::nullopt;
    if (discolorData->activeDiscolorRandom) {
        // The draws are made once and reused; setup resets them because they are built from the
        // rules in force.
        if (!m_draws) {
            const LevelDesign* design = LevelDesign::selected;
            m_draws = std::make_shared<GeneratorGroupDraws>(discolorData->discolorElementOfGroup, nullptr,
                                                            design ? design->colorCount : 0);
        }
        const ItemColor drawn = m_draws->GenerateItemColor();
        if (ItemColorUtils::IsPhysicalColor(drawn)) return drawn;
        // A drawn value that is no chip colour counts as no colour, so the candle keeps the one it
        // has.
        return std::nullopt;
    }
    const std::vector<ItemColor> list = discolorData->RandomItemColorList();
    if (list.empty()) return std::nullopt;
    // Brings any stored index into range, even a negative one or one from a longer list: with
    // three entries, -1 becomes 2 and 7 becomes 1.
    index = ((index % static_cast<int>(list.size())) + static_cast<int>(list.size())) % static_cast<int>(list.size());
    const ItemColor next = list[static_cast<size_t>(index)];
    // Steps on and wraps: with three entries the positions run 0, 1, 2, 0.
    index = (index + 1) % static_cast<int>(list.size());
    return next;
}

void DiscolorElement::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    const LevelParameter* extension = info ? FindParameter(info->parameters, kExtensionParameter) : nullptr;
    m_draws.reset();
    if (extension) {
        discolorData = extension->discolorExtension;
        // Entries that are no chip colour are passed over at every move.
        for (int entry : discolorData->randomList)
            if (entry < 0 || entry > 5)
                ChipLevelValues::Report(this, s,
                                        "colour list entry " + std::to_string(entry) +
                                            " is not a chip colour; it is passed over");
    } else {
        discolorData.reset();
        ChipLevelValues::Report(this, s,
                                std::string("no \"") + kExtensionParameter +
                                    "\" colour rules; the candle keeps one colour");
    }
    ItemColor start = PieceInput::ColorParameter(info, kStartColorParameter);
    // Unknown means no start colour was named and is left for the rules below. A named value that
    // is no chip colour goes through ChipColor instead.
    if (start != ItemColor::Unknown && !ItemColorUtils::IsPhysicalColor(start)) {
        start = PieceInput::ChipColor(this, s, start);
    }
    if (start == ItemColor::Unknown) {
        // Taking the start from a list uses up its first entry, so the first move shows the
        // second. A start colour named in the record leaves the list untouched, and the first move
        // shows entry 0.
        if (const auto first = NextColor()) {
            start = *first;
        } else {
            // Nothing to take a colour from: a candle without a chip colour could never break by a
            // match, so it takes one of the level's.
            start = LevelColor();
            // Reported only when rules exist, since their absence was already reported above.
            if (discolorData)
                ChipLevelValues::Report(this, s,
                                        "the colour rules give no chip colour; " +
                                            std::to_string(static_cast<int>(start)) + " used");
        }
    }
    Repaint(this, start);
}

void DiscolorElement::OnSetup(Slot*) {
    // Without rules NextColor gives nothing, so later reactions leave this colour as it is.
    discolorData.reset();
    m_draws.reset();
    Repaint(this, LevelColor());
}

int DiscolorElement::ElementDiscolor() {
    const auto next = NextColor();
    if (!next) return 0;
    Repaint(this, *next);
    return static_cast<int>(*next);
}

void DiscolorElement::OnChipDestroyed(ISlotContent* content) {
    // Several matching chips can be announced in one move; the flag lets only the first of them
    // hit.
    if (!content || content == this || destroying() || alreadyDiscolor) return;
    Slot* own = slot.Get();
    if (!own || own->cage()) return;
    NeighbourRule rule;
    rule.ignoreStones = false;
    rule.sameColor = _color;
    if (!Neighbours::Counts(Neighbours::Describe(content), own->position, rule)) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
    // Set only after a hit was made, so a chip of another colour does not use up the move's one
    // hit.
    alreadyDiscolor = true;
}

Engine::Routine DiscolorElementReaction::React() {
    const std::vector<DiscolorElement*> candles = OnTop<DiscolorElement>();
    // With no candle on top the board is not marked as changed.
    if (candles.empty()) co_return;
    for (DiscolorElement* candle : candles) {
        // Cleared even when the colour stays the same, otherwise a candle without rules could be
        // hit by a neighbour only once.
        candle->alreadyDiscolor = false;
        candle->ElementDiscolor();
    }
    Slot::dirty = true;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::DiscolorElement)
