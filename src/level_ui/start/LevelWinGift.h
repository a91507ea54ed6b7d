#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/level_ui/start/LevelWinGiftIcon.h"

// The win-streak gift bar: 0 to 3 consecutive wins as a filling bar, "n/3" and the gift's icon. The
// start, win, fail and quit panels show it; its info button explains it.
class LevelWinGift : public Engine::Component {
public:
    static constexpr const char* InfoPanelPath = "Prefab/GameUI/Panel/UIWinGiftInfoPanel";
    static constexpr int FillSound = 200044;
    static constexpr int LoseSound = 200035;
    static constexpr int GainSound = 200036;
    static constexpr float FillSeconds = 0.5f;
    static constexpr float TextSeconds = 0.3f;

    Engine::Handle<Engine::UI::Image> _fillImage;
    Engine::Handle<Engine::UI::Text> _progressText;
    Engine::Handle<LevelWinGiftIcon> _icon;
    Engine::Handle<Engine::UI::Button> _infoButton;

    // The bar's fill for a streak: a third per win, full from three.
    static float GetProgressAmount(int count);
    // Opens the panel that explains the gift.
    static void ShowInfo();
    // "n/3".
    static std::string ProgressText(int count);

    void SetState(int toValue) { SetState(toValue, toValue, false); }
    // Shows `fromValue` and moves to `toValue` (both held to 0..3): at once without animation or when
    // they are equal; otherwise the bar fills in 0.5 s, the icon changes with the gain or loss sound,
    // and the text follows in 0.3 s.
    void SetState(int fromValue, int toValue, bool withAnimation);

    void Awake() override;
    void OnDestroy() override;

    LV_FIELDS(LevelWinGift, _fillImage, _progressText, _icon, _infoButton)

private:
    void PressInfo() { ShowInfo(); }
    void Apply(int fromValue, int toValue);
    Engine::Sequence m_sequence;
};
