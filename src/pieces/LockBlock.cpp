/*
 * Draws and updates the hit counter of a padlock and frees the chip below when the padlock opens.
 * The setup calls fix the layer number and the colour, then ShowCounter turns that number into one
 * or two digit sprites. A layer change redraws the count it is given, and Destroying hides the
 * counter, clears the slot and plays the closing animation.
 */
#include "src/pieces/LockBlock.h"

#include <exception>

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/Slot.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/PieceSupport.h"
#include "src/ui/SpriteComponents.h"

namespace Match3 {

void LockBlock::DescribeFields(Engine::FieldSet<LockBlock>& f) {
    f.Field("counterObject", &LockBlock::counterObject);
    f.Field("tens", &LockBlock::tens);
    f.Field("ones", &LockBlock::ones);
    f.Field("digits", &LockBlock::digits);
    f.Field("layer", &LockBlock::m_layer);
}

void LockBlock::Setup(Slot* s, const SlotContent* content) {
    IBlock::Setup(s, content);
    // Over the chip it holds.
    if (s) Slot::SetRenderOrderLayer(transform(), s->position.y, kOverChip);
}

void LockBlock::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    m_layer = PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", 1), kLayerCount);
    const ItemColor wanted = PieceInput::ColorParameter(info, "color");
    // A padlock without a colour keeps its own look.
    if (wanted != ItemColor::Unknown) m_color = PieceInput::ChipColor(this, s, wanted);
    for (SetSpriteColor* paint : gameObject()->GetComponentsInChildren<SetSpriteColor>(true))
        paint->SetColor(m_color, true);
    ShowCounter();
}

void LockBlock::OnSetup(Slot*) { ShowCounter(); }

std::string LockBlock::CounterText() const { return m_counterText; }

// The sprites hold two digits at most. 42 draws 4 and 2 with the ones place moved by 0.1, and 7
// hides the tens place and centres the 7. 100 would draw 00 while the text still says 100, so
// values stay within kLayerCount.
void LockBlock::SetCounter(int value) {
    m_counterText = std::to_string(value);
    // A digit outside the list gives a null sprite instead of a read past its end.
    const auto digit = [this](int d) {
        return d >= 0 && d < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(d)] : nullptr;
    };
    const bool two = value >= 10;
    if (Engine::SpriteRenderer* t = tens.Get()) {
        t->gameObject()->SetActive(two);
        if (two) t->SetSprite(digit(value / 10 % 10));
    }
    if (Engine::SpriteRenderer* o = ones.Get()) {
        o->SetSprite(digit(value % 10));
        // One digit sits in the middle; two share it.
        o->transform()->SetLocalPosition({two ? kDigitShift : 0.0f, 0, 0});
    }
}

void LockBlock::ShowCounter() {
    // Destroying switches this object off, so showing the count has to switch it on again.
    if (Engine::GameObject* o = counterObject.Get()) o->SetActive(true);
    SetCounter(m_layer);
}

void LockBlock::OnPress() {
    IBlock::OnPress();
    pressed = true;
}

void LockBlock::OnUnpress() {
    IBlock::OnUnpress();
    pressed = false;
    ShowCounter();
}

void LockBlock::OnChangeLayer(int newLayer) {
    // OnUnpress redraws m_layer, so it has to run before SetCounter(newLayer), or the old count
    // could end up on show.
    if (pressed) OnUnpress();
    if (ContentSound* s = sound.Get()) s->Play("LayerDown");
    if (ContentAnimator* a = animator.Get()) a->Play("LayerDown");
    SetCounter(newLayer);
}

std::vector<std::string> LockBlock::GetSoundNames() {
    std::vector<std::string> names = IBlock::GetSoundNames();
    names.push_back("StackChanged");
    return names;
}

Engine::Routine LockBlock::Destroying() {
    try {
        if (Engine::GameObject* o = counterObject.Get()) o->SetActive(false);
        if (Slot* own = slot.Get()) {
            // The slot is cleared only while it still names this padlock, so another block there
            // stays in place. This happens before the animation, so the chip need not wait for it.
            if (own->block() == this) own->SetBlock(nullptr);
            own->gravity = true;
        }
        if (ContentSound* s = sound.Get()) s->Play("Destroying");
    } catch (const std::exception& e) {
        BombFx::LogStepError(e);
    }
    co_await PieceFx::PlayOneCycle(animator.Get(), "Destroying");
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::LockBlock)
