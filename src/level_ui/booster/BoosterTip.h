#pragma once
#include <any>
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The booster tip of the level menu: while a selected booster waits for its target, an info box
// with the booster's picture, title and description slides down over a dimming mask. The shuffle
// booster shows its own launch button instead of raising the board above the mask.
class BoosterTip : public Engine::Component {
public:
    static constexpr int kShuffleGoods = 205;

    Engine::Handle<Engine::UI::RectTransform> titleContainer;
    Engine::Handle<Engine::UI::Image> boosterIcon;
    Engine::Handle<Engine::UI::Text> title;
    Engine::Handle<Engine::UI::Text> description;
    Engine::Handle<Engine::UI::Image> maskImage;
    Engine::Handle<Engine::UI::Button> shuffleBtn;
    bool Initted = false;
    bool selected = false;
    Engine::Sequence ShowSequence, HideSequence;
    Engine::Vector2 hideTargetPos, originTipPos;

    // The tip bound in the level being played (set by Init, cleared by Clear): the level camera keeps
    // the board above the mask while it is selected.
    static inline Engine::Handle<BoosterTip> live;
    static bool LiveTipSelected() {
        const BoosterTip* tip = live.Get();
        return tip && tip->selected;
    }

    // Once until Clear: listens for the launch and the cancel, finds the children, hides the tip.
    // False with an error line when a child is missing (the tip then never shows).
    bool Init();
    void show(int boosterId);
    void hide();
    void OnShuffleClick();
    void Clear();
    void ShowAnimation(float opacity);
    void HideAnimation();
    void StopAnim();
    // The level ended with a tip shown: it goes at once, with the board back under the mask.
    // Runs on LevelComplete; the level menu calls it at any other end.
    void ResetAtLevelEnd();
    // Whether the board was put above the mask for the booster now shown.
    bool BoardRaised() const { return m_boardRaised; }

    void OnDestroy() override { Clear(); }

    LV_FIELDS(BoosterTip, shuffleBtn)

private:
    void OnHideEvent(const std::any&) { hide(); }
    void OnLevelEnd(const std::any&) { ResetAtLevelEnd(); }
    void SetMaskAlpha(float a);
    bool m_boardRaised = false;
};
