/*
 * Each bottle of this crate stands for one level colour, and a hit is turned into the choice of a
 * colour to empty. Fill builds the colour lists; OnContentDestroyed passes a match's colour to Hit
 * through m_matchedColour; Hit stores its choice in destoryContentColor, which OnChangeLayer and
 * GetGoalIconName read. SodaReaction then clears the per-move marks isHit and privBombs.
 */
#include "src/pieces/SodaBottle.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void SodaBottle::DescribeFields(Engine::FieldSet<SodaBottle>& f) {
    f.Field("layerObjects", &SodaBottle::layerObjects);
    f.Field("layer", &SodaBottle::m_layer);
}

void SodaBottle::Initialize() {
    IBlock::Initialize();
    size = 2;
    Project::onSlotContentPrepareToDestroy.Remove({this, &SodaBottle::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &SodaBottle::OnContentDestroyed});
}

// Only the hit state is cleared here; the colour lists and the layer count are rewritten by Fill
// at the next setup.
void SodaBottle::Reset() {
    IBlock::Reset();
    isHit = false;
    privBombs.Clear();
    destoryContentColor = ItemColor::Unknown;
    m_matchedColour = ItemColor::Unknown;
}

void SodaBottle::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &SodaBottle::OnContentDestroyed});
    IBlock::OnKill();
}

void SodaBottle::Fill(Slot* s) {
    SodaCrate::Place(this, s);
    // With four level colours and six drawings this gives 4: the lists become colours 0 to 3, and
    // drawings 4 and 5 are hidden.
    m_layer = SodaCrate::Bottles(this, s, SodaCrate::LevelColorCount(), static_cast<int>(layerObjects.size()));
    layerColors.clear();
    for (int c = 0; c < m_layer; ++c) layerColors.push_back(static_cast<ItemColor>(c));
    // Bottle i holds colour i, so the bottle of an emptied colour is the one that goes.
    layoutColors = layerColors;
    for (size_t i = 0; i < layerObjects.size(); ++i)
        if (Engine::GameObject* o = layerObjects[i].Get()) o->SetActive(static_cast<int>(i) < m_layer);
}

void SodaBottle::OnSetupByContentInfo(Slot* s, const SlotContent*) { Fill(s); }
void SodaBottle::OnSetup(Slot* s) { Fill(s); }

bool SodaBottle::Full(ItemColor c) const {
    return std::find(layerColors.begin(), layerColors.end(), c) != layerColors.end();
}

ItemColor SodaBottle::AnyFullColour() const {
    if (layerColors.empty()) return ItemColor::Unknown;
    return layerColors[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(layerColors.size())))];
}

int SodaBottle::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    // Hits without a source share one isHit mark per move. Sourced hits neither check nor set it,
    // so a bomb can still take a bottle after a match, and the other way round.
    if (!from) {
        if (isHit) return 0;
        // A match beside it names its colour; any other hit without a source empties one at random.
        const ItemColor take = Full(m_matchedColour) ? m_matchedColour : AnyFullColour();
        m_matchedColour = ItemColor::Unknown;
        if (take == ItemColor::Unknown) return 0;
        isHit = true;
        destoryContentColor = take;
        return IBlock::Hit(reason, nullptr, ancestor);
    }
    if (!SodaCrate::SourcedReason(reason) || privBombs.Seen(from)) return 0;
    const ItemColor take = AnyFullColour();
    // Nothing left to empty: the hit takes no bottle (and no other colour's again).
    if (take == ItemColor::Unknown) return 0;
    // The source is remembered only once a colour was found, so a hit that takes nothing leaves no
    // mark.
    privBombs.Add(from);
    destoryContentColor = take;
    return IBlock::Hit(reason, nullptr, ancestor);
}

void SodaBottle::OnContentDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying() || willbeDestroyed || isHit) return;
    Slot* own = slot.Get();
    if (!own) return;
    ItemColor matched = ItemColor::Unknown;
    if (!SodaCrate::MatchedBeside(content, SodaCrate::Cells(this), matched) || !Full(matched)) return;
    // HitAndScore has no colour argument, so the colour travels in this field and is cleared again
    // afterwards. isHit has to stay false until the call is over, because Hit returns 0 once it is
    // set.
    m_matchedColour = matched;
    own->HitAndScore(HitReason::Unknown, nullptr);
    m_matchedColour = ItemColor::Unknown;
    isHit = true;
}

void SodaBottle::OnChangeLayer(int newLayer) {
    const Engine::Vector3 centre = transform() ? transform()->Position() : Engine::Vector3{};
    if (newLayer != 0) {
        PieceFx::PlaySound(SodaCrate::kSound);
    } else {
        PieceFx::PlaySound(SodaCrate::kBreakSound);
        SodaCrate::ShowAt(SodaCrate::kEffect, centre);
    }
    // The drawing is looked up in layoutColors, which keeps its order, and not in the shrinking
    // layerColors. Once colour 1 is gone from 0, 1, 2, 3, colour 2 is second in layerColors but
    // still belongs to drawing 2.
    const auto at = std::find(layoutColors.begin(), layoutColors.end(), destoryContentColor);
    if (at != layoutColors.end()) {
        const size_t index = static_cast<size_t>(at - layoutColors.begin());
        if (Engine::GameObject* bottle = index < layerObjects.size() ? layerObjects[index].Get() : nullptr) {
            bottle->SetActive(false);
            SodaCrate::ShowAt(SodaCrate::ColourEffect(destoryContentColor), bottle->transform()->Position());
        }
    }
    layerColors.erase(std::remove(layerColors.begin(), layerColors.end(), destoryContentColor), layerColors.end());
    // Announced after the colour has left layerColors, while destoryContentColor still names it
    // for GetGoalIconName. Layer 0 is not announced from here.
    if (newLayer > 0) Project::onSlotContentPrepareToDestroy.Invoke(this);
}

Engine::Routine SodaBottle::Destroying() {
    OnChangeLayer(0);
    co_return;
}

// The colour argument is ignored: the suffix comes from the last emptied bottle, and before any
// hit the name is returned unchanged.
std::string SodaBottle::GetGoalIconName(const std::string& name, ItemColor) {
    if (destoryContentColor == ItemColor::Unknown) return name;
    return name + PieceFx::ColorName(destoryContentColor);
}

Engine::Routine SodaReaction::React() {
    for (SodaBottle* crate : OnTop<SodaBottle>()) {
        crate->isHit = false;
        crate->privBombs.Clear();
    }
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::SodaBottle)
