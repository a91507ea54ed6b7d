/*
 * Fills a purchase panel from a goods row and a bundle row and carries out the purchase. SetData
 * resets the state of the previous opening and decides whether there is a valid offer; buy relies
 * on that decision and on the price and count stored with it. The purchase ends with
 * BuyBoosterSuccess, which lets the matching BoosterItem select the booster at once. The static
 * key lookups also serve BoosterTip, so both places show the same description for the same goods.
 */
#include "src/level_ui/booster/GameBuyItemPanel.h"

#include <any>
#include <map>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DebugUtil.h"
#include "src/app/EventManager.h"
#include "src/app/EventManagerType.h"
#include "src/net/RpcLogic.h"
#include "src/storage/RewardItemConst.h"
#include "src/storage/UserLogic.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/Table.h"
#include "src/ui/UIRes.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(GameBuyItemPanel)

namespace {
constexpr const char* kPictures = "Match3Submodule/Export/Texture/public/";
// The effect-and-sound row whose sound a purchase plays.
constexpr int kBoughtEffect = 5;

struct GoodsKeys {
    const char* title;
    const char* description;
};

const std::map<int, GoodsKeys>& Keys() {
    static const std::map<int, GoodsKeys> keys = {
        {101, {"", "select_rocket"}},     {102, {"", "select_bomb"}},    {103, {"", "select_magent"}},
        {201, {"Hammer", "one_cube_des"}}, {202, {"Glove", "row_des"}}, {203, {"BiggerRocket", "column_des"}},
        {205, {"Clover", "all_cube_des"}},
    };
    return keys;
}

// The 0 used for a bad argument goes on to the table lookups in SetData, where a missing row leads
// to a panel without a buy button.
int IntArg(const UIArgs& args, size_t index) {
    if (index >= args.size()) {
        DebugUtil::LogError("GameBuyItemPanel: argument {0} missing, 0 used", static_cast<int>(index));
        return 0;
    }
    if (const auto* v = std::any_cast<int>(&args[index])) return *v;
    DebugUtil::LogError("GameBuyItemPanel: argument {0} is not a number, 0 used", static_cast<int>(index));
    return 0;
}
} // namespace

// An id outside the table gives an empty string, which callers test before asking LanguageTool for
// a text.
std::string GameBuyItemPanel::DescriptionKey(int id) {
    auto it = Keys().find(id);
    return it == Keys().end() ? std::string() : it->second.description;
}

std::string GameBuyItemPanel::TitleKey(int id) {
    auto it = Keys().find(id);
    return it == Keys().end() ? std::string() : it->second.title;
}

void GameBuyItemPanel::OnAwake() {
    if (auto* b = ColseButton.Get()) b->OnClick().AddListener({this, &GameBuyItemPanel::PressClose});
    if (auto* b = BuyButton.Get()) b->OnClick().AddListener({this, &GameBuyItemPanel::buy});
}

void GameBuyItemPanel::SetData(const UIArgs& args) {
    const int goods = IntArg(args, 0);
    const int bundle = IntArg(args, 1);
    SetData(goods, bundle);
}

// Everything is reset first, so a panel opened again cannot keep the last price, count or bought
// mark. Without a valid offer the texts are still filled, with a price of 0, and only the buy
// button is hidden.
void GameBuyItemPanel::SetData(int goods, int bundle) {
    goodsId = goods;
    packageId = bundle;
    price = 0;
    count = 0;
    m_bought = false;
    m_offerValid = false;
    const auto* offer = Table::GoodsBundle.Get(bundle);
    const auto* info = Table::Goods.Get(goods);
    if (!offer || !info) {
        // When both rows are missing, the error names the bundle.
        DebugUtil::LogError("GameBuyItemPanel: no {0} row {1}, nothing offered", offer ? "goods" : "bundle",
                            offer ? goods : bundle);
    } else if (const int* amount = offer->Content.Find(goods); !amount || *amount <= 0) {
        DebugUtil::LogError("GameBuyItemPanel: bundle {0} holds no goods {1}, nothing offered", bundle, goods);
    } else {
        price = offer->Price;
        // The amount of this goods id in the bundle, not the number of bundles: a bundle holding 3
        // of it adds 3 for one purchase.
        count = *amount;
        m_offerValid = true;
    }
    if (auto* b = BuyButton.Get()) b->gameObject()->SetActive(m_offerValid);

    const std::string descKey = DescriptionKey(goods);
    RefreshPanel(Framework::Tables::LanguageTool::Get(RewardItemConst::GoodsIdToGoodsName(goods)),
                 info && info->Icon ? *info->Icon : std::string(),
                 descKey.empty() ? std::string(kDefaultDescription) : Framework::Tables::LanguageTool::Get(descKey));
}

// Takes the price from the member, so SetData must have set it before this call. Children that are
// not bound are skipped.
void GameBuyItemPanel::RefreshPanel(const std::string& title, const std::string& iconName,
                                    const std::string& description) {
    if (auto* t = Title.Get()) t->SetText(title);
    if (auto* t = Description.Get()) t->SetText(description);
    if (auto* t = CoinCount.Get()) t->SetText(std::to_string(price));
    auto* image = BoosterIcon.Get();
    if (!image || iconName.empty()) return;
    std::shared_ptr<Engine::Sprite> sprite = UIRes::Load<Engine::Sprite>(kPictures + std::string("goods_show_") + iconName);
    // The larger tip picture is tried first and the bar's own picture serves as the fallback. If
    // neither loads, the image keeps what it had.
    if (!sprite) sprite = UIRes::Load<Engine::Sprite>(kPictures + std::string("goods_") + iconName);
    if (!sprite) {
        DebugUtil::LogError("GameBuyItemPanel: no picture for goods icon {0}", iconName);
        return;
    }
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

// Nothing changes until every check has passed. Coins equal to the price are enough: 90 coins buy
// at a price of 90 and leave 0. Falling short leaves m_bought false, so the player can press again
// after getting more coins.
void GameBuyItemPanel::buy() {
    if (!CanBuy() || price <= 0 || IsCloseing()) return;
    UserLogic* user = UserLogic::Inst();
    if (!user || user->User.IsEmpty()) return;
    if (user->User.Coins() < price) {
        DebugUtil::Log("GameBuyItemPanel: {0} coins, {1} needed", user->User.Coins(), price);
        if (showGetMoreCoin) showGetMoreCoin();
        return;
    }
    // Set before the request and the event, so a press or a nested call during the rest of this
    // method cannot buy a second time.
    m_bought = true;
    if (sendPurchase)
        sendPurchase(packageId);
    else
        RpcLogic::Inst()->BuyBundle(packageId, 1, {});
    user->AddCoin(-price, true);
    // Must come before BuyBoosterSuccess: BoosterItem answers that event by checking the stock,
    // and a stock still at 0 would open the buy panel again.
    user->AddGoods(goodsId, count);
    if (const auto* effect = Table::EffectAndSound.Get(kBoughtEffect)) SoundPlay::PlaySFX(effect->Sound_ID);
    EventManager::Fire(EventManagerType::BuyBoosterSuccess, goodsId);
    Close(false);
}
