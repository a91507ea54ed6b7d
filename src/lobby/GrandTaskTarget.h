#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/core/Color.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/lobby/LobbyFlight.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/CurvePathTween.h"

class GrandTaskBar;

// The count of grand-task targets a level collected, shown big over a darkened screen (doubled while
// the reward buff runs) and flown into the lobby's grand-task bar, which stands above the darkening
// meanwhile. Whatever it darkened or moved is put back even when it goes early.
class GrandTaskTarget : public LobbyFlight {
public:
    static constexpr const char* Path = "Prefab/Common/GrandTaskTarget";
    static constexpr const char* AnimStateName = "GrandTaskTarget_Show";
    static constexpr const char* Anim2xStateName = "GrandTaskTarget_Show2x";
    static constexpr int ShowSound = 200043;
    static constexpr int DoubleShowSound = 200040;
    static constexpr int DoubleSound = 200041;
    static constexpr int FlySound = 200042;
    static constexpr int LandSound = 200045;
    static constexpr float MaskAlpha = 0.75f;
    static constexpr float MaskFade = 0.15f;
    // The doubled count's colour.
    static constexpr Engine::Color DoubleColor = Engine::Color::FromBytes(145, 231, 62, 255);

    Engine::Handle<Engine::UI::Image> _targetImage;
    int _count = 0;
    Engine::Handle<Engine::UI::Text> _text;
    Engine::Handle<Tavrin::Scripts::Animation::UGUICurvePathTween> _tween;
    float _duration = 0;
    Engine::Handle<GrandTaskBar> _lobbyGrandBar;
    Engine::Color _maskPrevColor;
    Engine::Handle<Engine::GameObject> _grandBarParent;
    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _animator;
    Engine::Handle<Engine::GameObject> _icon2x;
    Engine::Handle<Engine::GameObject> _flyTarget;

    void Init(GrandTaskBar* bar, int count);
    void PlayAnim();

    void InitFlight(int amount, GrandTaskBar* bar) override { Init(bar, amount); }
    void PlayFlight() override { PlayAnim(); }
    float Duration() const override { return _duration; }

    void Awake() override;
    void OnDestroy() override;

    LV_FIELDS(GrandTaskTarget, _targetImage, _text, _tween, _icon2x, _flyTarget)

private:
    bool Doubled() const;
    void OnShow2x();
    void ShowMask();
    void HideMask();
    void StartFly();

    bool _maskShown = false;
    bool _doubled = false;
    Engine::Tween _maskFade;
    Engine::Sequence _fly;
};
