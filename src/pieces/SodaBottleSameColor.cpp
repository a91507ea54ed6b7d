/*
 * All bottles of this crate share one colour, so a hit needs no choice of bottle: the layer number
 * itself tells which drawing to hide. OnContentDestroyed lets only matches of that colour through
 * to the slot, Hit limits them to one per move and bombs or boosters to one each, and
 * OnChangeLayer hides the bottle and announces it. SodaSameColorReaction clears both limits again.
 */
#include "src/pieces/SodaBottleSameColor.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void SodaBottleSameColor::DescribeFields(Engine::FieldSet<SodaBottleSameColor>& f) {
    f.Field("Sprites", &SodaBottleSameColor::Sprites);
    f.Field("layerObjects", &SodaBottleSameColor::layerObjects);
    f.Field("layer", &SodaBottleSameColor::m_layer);
}

void SodaBottleSameColor::Initialize() {
    IBlock::Initialize();
    size = 2;
    Project::onSlotContentPrepareToDestroy.Remove({this, &SodaBottleSameColor::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &SodaBottleSameColor::OnContentDestroyed});
}

// Color and the layer count survive a reset; the count is set again by Fill.
void SodaBottleSameColor::Reset() {
    IBlock::Reset();
    isHit = false;
    privBombs.Clear();
}

void SodaBottleSameColor::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &SodaBottleSameColor::OnContentDestroyed});
    IBlock::OnKill();
}

void SodaBottleSameColor::Fill(Slot* s) {
    SodaCrate::Place(this, s);
    m_layer = SodaCrate::Bottles(this, s, SodaCrate::LevelColorCount(), static_cast<int>(layerObjects.size()));
    // The colour's number is the index into Sprites. A colour without an entry, or with an empty
    // one, leaves the bottle's drawing as it is.
    const size_t sprite = static_cast<size_t>(Color);
    for (size_t i = 0; i < layerObjects.size(); ++i) {
        Engine::GameObject* bottle = layerObjects[i].Get();
        if (!bottle) continue;
        bottle->SetActive(static_cast<int>(i) < m_layer);
        auto* r = bottle->GetComponent<Engine::SpriteRenderer>();
        // The renderer may sit on the bottle object or below it; the first one found among the
        // children is used.
        if (!r) {
            const auto inside = bottle->GetComponentsInChildren<Engine::SpriteRenderer>(true);
            r = inside.empty() ? nullptr : inside.front();
        }
        if (r && sprite < Sprites.size() && Sprites[sprite]) r->SetSprite(Sprites[sprite]);
    }
}

void SodaBottleSameColor::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    // The colour picks a bottle drawing and is matched against chips: one of the six chip colours.
    Color = PieceInput::ChipColor(this, s, PieceInput::ColorParameter(info, "color"));
    // Fill reads Color to pick the drawings, so the colour has to be settled first.
    Fill(s);
}

// No content info comes with this setup, so the crate is filled with the colour it already has,
// Red unless something set another.
void SodaBottleSameColor::OnSetup(Slot* s) { Fill(s); }

int SodaBottleSameColor::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    if (!from) {
        // The colour is not checked here: any hit without a source uses up the one allowed per
        // move, whether it came from a match or not.
        if (isHit) return 0;
        isHit = true;
        return IBlock::Hit(reason, nullptr, ancestor);
    }
    if (!SodaCrate::SourcedReason(reason) || privBombs.Seen(from)) return 0;
    privBombs.Add(from);
    return IBlock::Hit(reason, nullptr, ancestor);
}

void SodaBottleSameColor::OnContentDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying() || willbeDestroyed || isHit) return;
    Slot* own = slot.Get();
    if (!own) return;
    ItemColor matched = ItemColor::Unknown;
    if (!SodaCrate::MatchedBeside(content, SodaCrate::Cells(this), matched) || matched != Color) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
    // Set only after the hit, since Hit would refuse it otherwise. It also marks the match as used
    // when the slot's hit did not get as far as Hit.
    isHit = true;
}

void SodaBottleSameColor::OnChangeLayer(int newLayer) {
    if (newLayer < 0) return;
    if (newLayer != 0) {
        PieceFx::PlaySound(SodaCrate::kSound);
    } else {
        PieceFx::PlaySound(SodaCrate::kBreakSound);
        SodaCrate::ShowAt(SodaCrate::kEffect, transform() ? transform()->Position() : Engine::Vector3{});
    }
    // Bottles go from the last to the first: falling from layer 4 to 3 hides drawing 3, and the
    // final step to 0 hides drawing 0. A negative layer has returned above, as the cast would turn
    // it into a huge index.
    const size_t index = static_cast<size_t>(newLayer);
    if (Engine::GameObject* bottle = index < layerObjects.size() ? layerObjects[index].Get() : nullptr) {
        bottle->SetActive(false);
        SodaCrate::ShowAt(SodaCrate::ColourEffect(Color), bottle->transform()->Position());
    }
    // The last bottle is not announced from here; only layers that leave the crate standing are.
    if (newLayer > 0) Project::onSlotContentPrepareToDestroy.Invoke(this);
}

Engine::Routine SodaBottleSameColor::Destroying() {
    OnChangeLayer(0);
    co_return;
}

std::string SodaBottleSameColor::GetGoalIconName(const std::string& name, ItemColor) {
    return name + PieceFx::ColorName(Color);
}

Engine::Routine SodaSameColorReaction::React() {
    for (SodaBottleSameColor* crate : OnTop<SodaBottleSameColor>()) {
        crate->isHit = false;
        crate->privBombs.Clear();
    }
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::SodaBottleSameColor)
