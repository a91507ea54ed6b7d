#include "src/pieces/Egg.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/board/design/SlotContent.h"
#include "src/pieces/PieceSupport.h"
#include "src/rules/SessionInfo.h"
#include "src/tables/Table.h"

namespace Match3 {

namespace {

// A colour of those in play in this level; outside a level any of the six.
ItemColor LevelColor() {
    std::vector<ItemColor> inPlay;
    if (SessionInfo::current)
        for (const auto& [designColor, playColor] : SessionInfo::current->colorMask)
            if (ItemColorUtils::IsPhysicalColor(playColor)) inPlay.push_back(playColor);
    if (inPlay.empty()) inPlay.assign(ItemColorUtils::physiscalColors.begin(), ItemColorUtils::physiscalColors.end());
    return inPlay[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(inPlay.size())))];
}

} // namespace

void Egg::DescribeFields(Engine::FieldSet<Egg>& f) {
    DescribeLayers(f);
    f.Field("colorList", &Egg::colorList);
}

void Egg::Reset() {
    OncePerMoveChip::Reset();
    eggColor = ItemColor::Unknown;
    alreadySub = false;
}

void Egg::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    m_layer = PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", 2), Drawings());
    eggColor = ItemColor::Unknown;
    // An opened cocoon without its colour takes one of the level's, as a direct hit gives it.
    if (m_layer == 1 && info && info->HasParameter("color"))
        eggColor = PieceInput::ChipColor(this, s, PieceInput::ColorParameter(info, "color"));
    OnChangeLayer(m_layer, true);
    ShowLayer(m_layer);
}

void Egg::OnSetup(Slot*) {
    m_layer = 2;
    eggColor = ItemColor::Unknown;
    ShowLayer(m_layer);
}

void Egg::OnChangeLayer(int newLayer, bool noSound) {
    ShowLayer(newLayer);
    if (newLayer == 1 && eggColor == ItemColor::Unknown) eggColor = LevelColor();
    if (!noSound) PieceFx::PlaySound(newLayer <= 0 ? kBreakSound : kCrackSound);
    if (eggColor == ItemColor::Unknown) return;
    if (newLayer == 1) {
        // Shown at the cocoon's place under its slot: an effect parented to the piece itself would
        // go back to the pool with it and show again on the next cocoon made from that object.
        PieceFx::ShowRow(kCrackRow, kCrackSeconds, slot.Get());
    } else if (newLayer <= 0) {
        if (const auto* row = Table::Inited ? Table::EffectAndSound.Get(kBreakRow) : nullptr; row && row->effectName)
            PieceFx::Show(*row->effectName + PieceFx::ColorName(eggColor), kBreakSeconds, slot.Get());
    }
    if (!ItemColorUtils::IsPhysicalColor(eggColor)) return;
    const auto index = static_cast<size_t>(eggColor);
    if (index < colorList.size() && colorList[index])
        if (Engine::GameObject* box = gameObject()->FindChild(kColorSprite))
            if (auto* r = box->GetComponent<Engine::SpriteRenderer>()) r->SetSprite(colorList[index]);
}

void Egg::OnContentDestroyed(ISlotContent* content) {
    if (alreadySub || !MatchedBeside(content)) return;
    Slot* own = slot.Get();
    if (!own || own->cage()) return;
    IColored* colored = content->colored();
    const bool physical = colored && ItemColorUtils::IsPhysicalColor(colored->color());
    if (eggColor == ItemColor::Unknown && physical) {
        eggColor = colored->color();
        own->HitAndScore(HitReason::Unknown, nullptr);
    } else if (eggColor != ItemColor::Unknown && physical && colored->color() == eggColor) {
        own->HitAndScore(HitReason::Unknown, nullptr);
    }
    alreadySub = true;
}

Engine::Routine EggReaction::React() {
    for (Egg* egg : OnTop<Egg>()) egg->alreadySub = false;
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Egg)
