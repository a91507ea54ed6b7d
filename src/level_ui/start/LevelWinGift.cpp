/*
 * Drives the streak bar from one value to another. SetState first puts the text and the bar at the
 * old value, then either hands over to Apply, which sets the end state at once, or builds a
 * sequence that moves bar, icon and text in turn. That sequence is the shared state: a new
 * SetState and the component's destruction both kill one that is still active.
 */
#include "src/level_ui/start/LevelWinGift.h"

#include <algorithm>

#include "engine/anim/Ease.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(LevelWinGift)

namespace {
void PlaySound(int row) {
    try {
        SoundPlay::PlaySFX(row);
    } catch (const std::exception&) {
        // No sound table open (tools, tests): the bar stays silent.
    }
}
} // namespace

// Two wins give about 0.667. Three thirds come out a hair above 1 with this factor, so the minimum
// holds the bar at exactly full. Negative counts are not caught here; SetState clamps its values
// before calling.
float LevelWinGift::GetProgressAmount(int count) {
    return std::min(1.f, count * 0.3333334f);
}

std::string LevelWinGift::ProgressText(int count) {
    return std::to_string(count) + "/3";
}

void LevelWinGift::ShowInfo() {
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(InfoPanelPath);
}

void LevelWinGift::Awake() {
    if (Engine::UI::Button* button = _infoButton.Get()) button->OnClick().AddListener({this, &LevelWinGift::PressInfo});
}

void LevelWinGift::OnDestroy() {
    if (m_sequence.IsActive()) m_sequence.Kill();
}

void LevelWinGift::Apply(int fromValue, int toValue) {
    if (Engine::UI::Image* fill = _fillImage.Get()) fill->SetFillAmount(GetProgressAmount(toValue));
    if (Engine::UI::Text* text = _progressText.Get()) text->SetText(ProgressText(toValue));
    if (LevelWinGiftIcon* icon = _icon.Get()) icon->Play(fromValue, toValue);
}

void LevelWinGift::SetState(int fromValue, int toValue, bool withAnimation) {
    fromValue = std::clamp(fromValue, 0, 3);
    toValue = std::clamp(toValue, 0, 3);
    // A sequence still running would go on writing its own fill and text over the values set
    // below, so it has to end first.
    if (m_sequence.IsActive()) m_sequence.Kill();
    if (Engine::UI::Text* text = _progressText.Get()) text->SetText(ProgressText(fromValue));
    if (Engine::UI::Image* fill = _fillImage.Get()) fill->SetFillAmount(GetProgressAmount(fromValue));
    if (fromValue == toValue || !withAnimation) {
        Apply(fromValue, toValue);
        return;
    }
    const bool losing = toValue < fromValue;
    // The callbacks run later, when the component may be gone, so they hold a handle and resolve
    // it each time instead of capturing this.
    Engine::Handle<LevelWinGift> self(this);
    m_sequence = Engine::Tween::NewSequence();
    m_sequence.AppendCallback([] { PlaySound(FillSound); });
    // Without a fill image, a pause of the same length keeps the icon and text on schedule. Going
    // from 1 to 2, the bar moves from a third to two thirds by 0.5 s, the icon then changes, and
    // the text turns from "1/3" to "2/3" at 0.8 s.
    if (Engine::UI::Image* fill = _fillImage.Get())
        m_sequence.Append(Engine::DOFillAmount(fill, GetProgressAmount(toValue), FillSeconds).SetEase(Engine::Ease::InSine));
    else
        m_sequence.AppendInterval(FillSeconds);
    m_sequence.AppendCallback([self, fromValue, toValue, losing] {
        PlaySound(losing ? LoseSound : GainSound);
        if (LevelWinGift* gift = self.Get())
            if (LevelWinGiftIcon* icon = gift->_icon.Get()) icon->Play(fromValue, toValue);
    });
    m_sequence.AppendInterval(TextSeconds);
    m_sequence.AppendCallback([self, toValue] {
        if (LevelWinGift* gift = self.Get())
            if (Engine::UI::Text* text = gift->_progressText.Get()) text->SetText(ProgressText(toValue));
    });
    m_sequence.SetTarget(gameObject());
}
