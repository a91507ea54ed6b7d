/*
 * Runs the coin and star counters of the top bar from messages rather than from the account. Awake
 * takes the account's number once and binds to the action bus; after that each matching message
 * adds its delta to the target and restarts the tween from the number now on screen. The
 * subclasses supply the message name, the duration and the account value.
 */
#include "src/lobby/CountingTopBarItem.h"

#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/ActionBus.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(CoinTopBarItem)
LV_REGISTER_COMPONENT(StarTopBarItem)

void CountingTopBarItem::Awake() {
    TopBarItem::Awake();
    Reset(AccountValue(), true);
    ActionBus::Inst()->Bind(this, &CountingTopBarItem::ProcessAction);
}

void CountingTopBarItem::OnDestroy() {
    _count.Kill();
    if (ActionBus* bus = ActionBus::Inst()) bus->Unbind(this, &CountingTopBarItem::ProcessAction);
}

void CountingTopBarItem::Reset(int value, bool writeText) {
    // A count still running would overwrite the new number on its next step.
    _count.Kill();
    _shown = _target = value;
    if (writeText) Write(value);
}

void CountingTopBarItem::Write(int value) {
    _shown = value;
    setNum(value);
}

void CountingTopBarItem::ProcessAction(const ActionPayloadVo& action) {
    if (action.Name != Message()) return;
    // The pointer form of any_cast gives null unless the payload holds exactly an int, so other
    // payloads are ignored instead of throwing.
    const int* delta = std::any_cast<int>(&action.Data);
    if (!delta) return;
    // Adding to the target, not to the shown number, keeps overlapping deltas whole: at 120 on the
    // way from 100 to 150, a delta of 30 makes the count run from 120 to 180.
    _target += *delta;
    _count.Kill();
    Engine::Handle<CountingTopBarItem> self(this);
    const int target = _target;
    _count = Engine::Tween::Int(_shown, target, CountSeconds(), [self](int v) {
                 if (CountingTopBarItem* me = self.Get()) me->Write(v);
             }).SetEase(Engine::Ease::OutSine);
    _count.OnComplete([self, target] {
        if (CountingTopBarItem* me = self.Get()) me->Write(target);
    });
    _count.SetLink(gameObject());
}

int CoinTopBarItem::AccountValue() const {
    UserLogic* user = UserLogic::Inst();
    return user ? user->User.Coins() : 0;
}

void CoinTopBarItem::Start() {
    if (auto* icon = iconTransform.Get()) GameRuntimeGlobal::TopCoinRectTransform = icon;
}

int StarTopBarItem::AccountValue() const {
    UserLogic* user = UserLogic::Inst();
    return user ? user->User.Stars() : 0;
}

void StarTopBarItem::Start() {
    if (auto* icon = iconTransform.Get()) GameRuntimeGlobal::TopStarRectTransform = icon;
    // Takes the account's stars again as the base for later deltas, but leaves the text as it is.
    Reset(AccountValue(), false);
}

void StarTopBarItem::OnDestroy() {
    GameRuntimeGlobal::TopStarRectTransform = nullptr;
    // The base call is still needed here, since it kills the count and unbinds from the bus.
    CountingTopBarItem::OnDestroy();
}

void StarTopBarItem::onClick() {
    if (topBarType != TopBarType::Star) return;
    if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(GainStarPanelPath, false, UIArgs{std::any(0), std::any(std::string("popup"))});
}

void StarTopBarItem::starChange(int goodsId, int, int) {
    if (goodsId != Table::GoodsId.Star()) return;
    setNum(AccountValue());
}
