#pragma once
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A stand-alone bar of lives and coins, refreshed every second: the lives with the time to the next
// one (or the infinite sign and the buff's time), and the coins with thousands separators.
class UserInfoBar : public Engine::Component {
public:
    Engine::Handle<Engine::UI::Image> InfiniteImage;
    Engine::Handle<Engine::UI::Text> EnergyCountText;
    Engine::Handle<Engine::UI::Text> TimeText;
    Engine::Handle<Engine::UI::Text> CashCountText;
    Engine::Handle<Engine::UI::Text> CoinCountText;

    void Start() override;
    void OnDestroy() override;
    void Refresh();

    // 1234567 → "1,234,567".
    static std::string Thousands(int value);

    LV_FIELDS(UserInfoBar, InfiniteImage, EnergyCountText, TimeText, CashCountText, CoinCountText)

private:
    void OnSecond(const std::any&) { Refresh(); }
    void ShowLives();
    bool _listening = false;
};
