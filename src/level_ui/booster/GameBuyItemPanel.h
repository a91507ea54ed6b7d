#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// The panel that sells one bundle of a booster for coins. The purchase is credited at once (coins
// taken, goods added, BuyBoosterSuccess raised) and sent to the backend without waiting for its
// answer; a refusal comes back through the backend's data-error handling.
class GameBuyItemPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/GameBuyItemPanel";
    // The fixed description of goods the description keys do not cover.
    static constexpr const char* kDefaultDescription = "Goods Description";

    int packageId = 0, goodsId = 0, price = 0, count = 0;
    Engine::Handle<Engine::UI::Button> ColseButton;
    Engine::Handle<Engine::UI::Text> Title;
    Engine::Handle<Engine::UI::Image> BoosterIcon;
    Engine::Handle<Engine::UI::Text> Description;
    Engine::Handle<Engine::UI::Text> CoinCount;
    Engine::Handle<Engine::UI::Button> BuyButton;

    // How a purchase reaches the backend; the game sends it through the remote calls, a test records it.
    static inline std::function<void(int bundleId)> sendPurchase;
    // Opens the get-more-coins offer when the coins fall short; the lobby, above the level screens,
    // fills it. Empty only logs.
    static inline std::function<void()> showGetMoreCoin;

    void OnAwake() override;
    // (goods id, bundle id); missing or mistyped arguments read as 0 with an error line.
    void SetData(const UIArgs& args) override;
    void SetData(int goods, int bundle);
    void RefreshPanel(const std::string& title, const std::string& iconName, const std::string& description);
    // One purchase per opening: a second press before the panel has closed buys nothing.
    void buy();
    // Whether this opening can still buy (a valid offer, not yet bought).
    bool CanBuy() const { return m_offerValid && !m_bought; }

    // The description key of a goods id, empty for ids without one.
    static std::string DescriptionKey(int goodsId);
    // The tip title key of a goods id, empty for ids without one.
    static std::string TitleKey(int goodsId);

    LV_FIELDS_DERIVED(GameBuyItemPanel, BaseUI, ColseButton, Title, BoosterIcon, Description, CoinCount, BuyButton)

private:
    void PressClose() { Close(false); }
    bool m_offerValid = false;
    bool m_bought = false;
};
