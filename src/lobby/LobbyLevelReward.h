#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/lobby/LobbyFlight.h"
#include "src/lobby/SpinCoinGroup.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/CurvePathTween.h"

// A won level's star and coins flying to the lobby's top bar: the star shows, flies to the star
// counter (one "UpdateStar") while the coins fly to the coin counter (one "UpdateCoin" with the
// whole amount) and the amount pops up; then the object goes.
class LobbyLevelReward : public LobbyFlight {
public:
    static constexpr const char* Path = "Prefab/Common/LobbyLevelReward";
    static constexpr const char* StarFxPath = "Prefab/FX/star_fx";
    static constexpr const char* StarShowState = "LevelRewardStar_Show";
    static constexpr int CoinsSound = 200026;
    static constexpr int StarFlySound = 200028;
    static constexpr int StarLandSound = 200029;
    // How long the object stays after `Duration` from the coins' start.
    static constexpr float Linger = 0.5f;

    Engine::Handle<Engine::UI::Text> _coinText;
    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _starAnim;
    Engine::Handle<Tavrin::Scripts::Animation::UGUICurvePathTween> _starTween;
    Engine::Handle<SpinCoinGroup> _spinCoinGroup;
    Engine::Handle<Engine::GameObject> _starTrans;
    Engine::Handle<Engine::GameObject> _coinTrans;
    Engine::Handle<Engine::GameObject> _tailPt;
    Engine::Handle<Engine::GameObject> _downPt;
    Engine::Handle<Engine::UI::Image> _starImage;
    int _rewardCoinNum = 0;
    // Seconds the whole flight takes.
    float _duration = 0;

    void Init(int coinNum);
    void ShowStar();

    void InitFlight(int amount, GrandTaskBar*) override { Init(amount); }
    void PlayFlight() override { ShowStar(); }
    float Duration() const override { return _duration; }

    void Awake() override;

    LV_FIELDS(LobbyLevelReward, _coinText, _starImage)

private:
    void PlayStarFly();
    void PlayCoins();
    void PlayText();
    void ShowStarFx();

    bool _flying = false;
    Engine::Sequence _star, _text, _end;
};
