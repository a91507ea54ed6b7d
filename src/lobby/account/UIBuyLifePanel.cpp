/*
 * Sells the lives bundle and counts down to the next life. SetData starts the clock listener, and
 * OnClose and OnDestroy both stop it. A purchase runs from OnBuy_Click through AccountCalls to a
 * callback that updates the user first and the panel second, with m_pending barring another
 * request in between.
 */
#include "src/lobby/account/UIBuyLifePanel.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DateTimeUtil.h"
#include "src/app/SystemClock.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/UserMediator.h"
#include "src/lobby/account/AccountCalls.h"
#include "src/storage/MLifeManager.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

LV_REGISTER_COMPONENT(UIBuyLifePanel)

void UIBuyLifePanel::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = closeBtn.Get()) b->OnClick().AddListener({this, &UIBuyLifePanel::OnClose_Click});
    if (auto* b = buyBtn.Get()) b->OnClick().AddListener({this, &UIBuyLifePanel::OnBuy_Click});
}

void UIBuyLifePanel::SetData(const UIArgs&) {
    Listen(true);
    // Fills in the time at once, as the first tick may be up to a second away.
    OnSecond();
    // A panel shown again while its request is still out keeps the button off.
    if (auto* b = buyBtn.Get()) b->SetInteractable(!m_pending);
}

void UIBuyLifePanel::Listen(bool on) {
    // Keeps one AddListener matched by one RemoveListener, though SetData may run twice and
    // OnDestroy may follow OnClose.
    if (on == m_listening) return;
    m_listening = on;
    if (on)
        SystemClock::AddListener(this, &UIBuyLifePanel::OnSecond);
    else
        SystemClock::RemoveListener(this, &UIBuyLifePanel::OnSecond);
}

void UIBuyLifePanel::OnClose() {
    Listen(false);
}

void UIBuyLifePanel::OnDestroy() {
    // Covers a panel destroyed without being closed; the clock would otherwise keep calling a dead
    // object.
    Listen(false);
}

void UIBuyLifePanel::OnSecond() {
    namespace DT = Tavrin::Scripts::Common;
    MLifeManager* lives = MLifeManager::Inst();
    if (auto* t = descText.Get())
        t->SetText(RecoverText +
                   DT::DateTimeUtil::ShortSecondsToString(lives ? lives->RemainRecoverSecond : 0));
}

void UIBuyLifePanel::OnBuy_Click() {
    if (m_pending) return;
    const auto* bundle = Table::GoodsBundle.Get(LifeBundleId);
    if (!bundle) {
        Engine::Log::Error("the lives bundle (row 3 of the goods bundles) is missing");
        return;
    }
    const int price = bundle->Price;
    // Exactly the price is enough: 100 coins buy a bundle of 100, while 99 send no request and
    // lead to the panel for getting more coins.
    if (UserLogic::Inst()->User.Coins() < price) {
        Close(false);
        UserMediator::Inst()->ShowGetMoreCoin();
        return;
    }
    // Set before the request goes out, so an answer that arrives inside the call can clear it and
    // it does not stay raised afterwards.
    m_pending = true;
    if (auto* b = buyBtn.Get()) b->SetInteractable(false);
    Engine::Handle<UIBuyLifePanel> self(this);
    // The price is captured by value, so the amount taken off is the one checked at the press. The
    // Handle lets the answer find out whether the panel still exists.
    AccountCalls::BuyBundle(LifeBundleId, 1, [self, price] {
        // The backend charged: the coins and lives follow whether or not the panel is still there.
        UserLogic::Inst()->AddCoin(-price, true);
        UserLogic::Inst()->AddLife(LivesBought, true);
        UIBuyLifePanel* panel = self.Get();
        if (!panel) return;
        panel->m_pending = false;
        // The player may have closed the panel while waiting, and a close already under way must
        // not be started again.
        if (!panel->IsCloseing()) panel->Close(false);
    });
}
