#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "src/ui/AnimatorPlus.h"

// Up to ten spinning coins that fly one by one to the top bar's coin counter, each when the group's
// animation raises its name ("SpinCoin1" .. "SpinCoin10"). The counter is told once, with the whole
// amount, when the first coin lands.
class SpinCoinGroup : public Engine::Component {
public:
    static constexpr const char* Path = "Prefab/Common/SpinCoinGroup";
    static constexpr const char* GroupState = "SpinCoinGroup";
    static constexpr const char* CoinsOnlyState = "SpinCoinGroup_ShowCoins";
    static constexpr const char* SpinState = "SpinAnimation";
    static constexpr int CoinCount = 10;
    static constexpr int LandSound = 200027;

    Engine::Handle<Engine::UI::Image> _bigCoin;
    std::map<std::string, Engine::Handle<Engine::GameObject>> _coins;
    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _animator;
    float _maxFlyDuration = 0;
    bool _initialized = false;
    int _coinNum = 0;
    bool _firstFly = false;
    float TotalDuration = 0;

    void Init();
    // Both return the seconds the whole show takes (`TotalDuration`).
    float PlayWithBigCoin(int coinNum);
    float PlayOnlySpinCoins(int coinNum);
    void HideBigCoin();
    // Flies the named coin; a coin already flown in this play, or an unknown name, is ignored.
    void DoFly(const std::string& coinName);
    // Coins that have landed in this play.
    int Landed() const { return _landed; }

    void Awake() override { Init(); }
    void OnEnable() override;

    LV_FIELDS(SpinCoinGroup, _bigCoin)

private:
    float Play(const char* state, int coinNum);
    void Land(const std::string& coinName);

    bool _spinning = false;
    int _landed = 0;
    std::map<std::string, bool> _flown;
};
