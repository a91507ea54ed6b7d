/*
 * Runs the reward as a chain of steps driven by GiftBox events and taps on the shared background
 * mask. SetData creates the box in the tip layer and shows it; EventReady arms the mask for
 * opening, EventOpened swaps the prompts and then arms it for claiming, and Claim grants the
 * reward and starts the flight. _giftBoxGo marks the box as this panel's to destroy, and it is
 * emptied when the box is left to finish alone. _claimed lets one claim through per opening.
 */
#include "src/lobby/UIChapterRewardPanel.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Button.h"
#include "src/lobby/PanelParts.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/TaskLogic.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(UIChapterRewardPanel)

namespace {
constexpr const char* Owner = "UIChapterRewardPanel";

// Null when the manager, the mask or its button is absent; Listen then adds nothing.
Engine::UI::Button* MaskButton() {
    UIManager* ui = UIManager::Inst();
    Engine::UI::RectTransform* mask = ui ? ui->BgMask.Get() : nullptr;
    return mask ? mask->gameObject()->GetComponent<Engine::UI::Button>() : nullptr;
}

Engine::Tween ScaleTo(Engine::UI::Image* image, float to, float seconds) {
    return Engine::DOScale(image->transform(), to, seconds).SetEase(Engine::Ease::InSine);
}
} // namespace

RewardLogic::Rewards UIChapterRewardPanel::ShownGoods(int chapterId) {
    // Chapter 1 uses ChapterInitRewards; any other id, including the 0 that SetData passes without
    // a TaskLogic, uses ChapterRewards.
    const TaskLogic::RewardList& list =
        chapterId == 1 ? TaskLogic::ChapterInitRewards : TaskLogic::ChapterRewards;
    RewardLogic::Rewards goods;
    for (const auto& [name, amount] : list)
        goods.Set(name, amount);
    return goods;
}

std::vector<std::string> UIChapterRewardPanel::ShownOrder(int chapterId) {
    if (chapterId == 1) return {"Coin", "Magnet", "Rocket", "Bomb", "Hammer"};
    return {"Coin", "Hammer", "Magnet", "Bomb", "Clover", "BiggerRocket", "Rocket", "Glove"};
}

void UIChapterRewardPanel::OnAwake() {
    PanelText::Localise(gameObject());
    _clickContinue = PanelParts::Find<Engine::UI::Image>(gameObject(), "root/ClickContinue", Owner);
    _clickOpen = PanelParts::Find<Engine::UI::Image>(gameObject(), "root/ClickOpen", Owner);
}

GiftBox* UIChapterRewardPanel::Box() const {
    Engine::GameObject* go = _giftBoxGo.Get();
    return go ? go->GetComponent<GiftBox>() : nullptr;
}

void UIChapterRewardPanel::SetData(const UIArgs&) {
    // From here to the destroyed box, clears what an earlier opening may have left: mask
    // listeners, the prompt sequence, the claim flag and the prompts' scale.
    StopListening();
    _prompts.Kill();
    _claimed = false;
    for (Engine::UI::Image* prompt : {_clickOpen.Get(), _clickContinue.Get()})
        if (prompt) {
            prompt->gameObject()->SetActive(true);
            prompt->transform()->SetLocalScale({0, 0, 0});
        }
    if (Engine::GameObject* old = _giftBoxGo.Get()) Engine::Object::Destroy(old);

    UIManager* ui = UIManager::Inst();
    Engine::GameObject* layer = ui && ui->GetTipLayer() ? ui->GetTipLayer()->gameObject() : nullptr;
    Engine::GameObject* go = Engine::InstantiateTemplate(GiftBox::Path, layer);
    GiftBox* box = go ? go->GetComponent<GiftBox>() : nullptr;
    if (!box) {
        Engine::Log::Error(std::string(Owner) + ": no gift box at " + GiftBox::Path);
        if (go) Engine::Object::Destroy(go);
        return;
    }
    _giftBoxGo = go;
    go->transform()->SetLocalScale({1, 1, 1});
    if (Engine::UI::RectTransform* star = GameRuntimeGlobal::TopStarRectTransform.Get())
        go->transform()->SetPosition(star->transform()->Position());
    else
        go->transform()->SetLocalPosition({0, 0, 0});

    TaskLogic* logic = TaskLogic::Inst();
    const int chapterId = logic ? logic->CurrentChapterId() : 0;
    // Added before Show, so an event raised inside Show is heard too.
    box->BoxEvent.AddListener({this, &UIChapterRewardPanel::OnBoxEvent});
    box->Show(ShownGoods(chapterId), ShownOrder(chapterId));
}

void UIChapterRewardPanel::OnBoxEvent(const std::string& name) {
    if (name == GiftBox::EventReady) {
        if (auto* open = _clickOpen.Get()) ScaleTo(open, 1, 0.4f).SetLink(gameObject());
        Listen(&UIChapterRewardPanel::OnMaskOpen);
    } else if (name == GiftBox::EventOpened) {
        StopListening();
        _prompts.Kill();
        // Claiming is armed by the last step, after 0.1 s for one prompt to shrink and 0.3 s for
        // the other to grow, so with both present a tap in the first 0.4 s claims nothing.
        _prompts = Engine::Tween::NewSequence();
        _prompts.SetLink(gameObject());
        if (auto* open = _clickOpen.Get()) _prompts.Append(ScaleTo(open, 0, 0.1f));
        if (auto* next = _clickContinue.Get()) _prompts.Append(ScaleTo(next, 1, 0.3f));
        Engine::Handle<UIChapterRewardPanel> self(this);
        _prompts.AppendCallback([self] {
            if (UIChapterRewardPanel* me = self.Get()) me->Listen(&UIChapterRewardPanel::OnMaskClaim);
        });
    }
}

void UIChapterRewardPanel::OnMaskOpen() {
    // Removed before opening, so a second tap cannot start the opening again.
    StopListening();
    if (GiftBox* box = Box()) box->PlayGiftBoxOpen();
}

void UIChapterRewardPanel::OnMaskClaim() {
    if (_claimed) return;
    _claimed = true;
    StopListening();
    Claim();
}

void UIChapterRewardPanel::Claim() {
    TaskLogic* logic = TaskLogic::Inst();
    ChapterBo* chapter = logic ? logic->GetCurrentChapter() : nullptr;
    // The reward is claimed here, ahead of the animation, so the grant does not wait for the
    // flight to finish.
    const bool granted = chapter && TaskLogic::ClaimChapterReward(*chapter);
    GiftBox* box = Box();
    if (!granted || !box) {
        // Nothing was granted, so nothing flies.
        if (Engine::GameObject* go = _giftBoxGo.Get()) Engine::Object::Destroy(go);
        _giftBoxGo = {};
        Close(false);
        return;
    }
    // The flight outlives the panel: it runs on the box, which destroys itself once its goods landed.
    Engine::Sequence flight = Engine::Tween::NewSequence();
    flight.SetLink(box->gameObject());
    // The callbacks get handles, not raw pointers: the box or the panel may be gone by the time
    // one runs.
    Engine::Handle<GiftBox> handle(box);
    flight.AppendCallback([handle] {
        if (GiftBox* b = handle.Get()) b->HideBox();
    });
    if (auto* next = _clickContinue.Get()) flight.Append(ScaleTo(next, 0, 0.3f));
    Engine::Handle<UIChapterRewardPanel> self(this);
    flight.AppendCallback([self] {
        if (UIChapterRewardPanel* me = self.Get()) {
            // Emptied before Close, because OnClose destroys whatever box the handle still names,
            // and the goods have yet to fly.
            me->_giftBoxGo = {};
            me->Close(false);
        }
    });
    // With the prompt present, the panel closes 0.3 s into the sequence and the goods leave
    // m_ExitTime after that.
    flight.AppendInterval(m_AnimationDetail.m_ExitTime);
    flight.AppendCallback([handle] {
        if (GiftBox* b = handle.Get()) b->FlyItemsToTarget(nullptr);
    });
}

void UIChapterRewardPanel::Listen(void (UIChapterRewardPanel::*method)()) {
    Engine::UI::Button* mask = MaskButton();
    if (!mask) return;
    // Remembered so that StopListening works on the same button even if the manager's mask
    // changes.
    _mask = mask;
    mask->OnClick().AddListener({this, method});
}

// Only this panel's own listeners: the panel manager's close hook on the same mask stays.
void UIChapterRewardPanel::StopListening() {
    if (Engine::UI::Button* mask = _mask.Get()) {
        mask->OnClick().RemoveListener({this, &UIChapterRewardPanel::OnMaskOpen});
        mask->OnClick().RemoveListener({this, &UIChapterRewardPanel::OnMaskClaim});
    }
}

void UIChapterRewardPanel::OnClose() {
    StopListening();
    _prompts.Kill();
    // Closed before its claim: the box goes with the panel.
    if (Engine::GameObject* go = _giftBoxGo.Get()) Engine::Object::Destroy(go);
    _giftBoxGo = {};
}

// Covers destruction without a prior close; after OnClose the handle is empty and only the
// listener removal is repeated.
void UIChapterRewardPanel::OnDestroy() {
    StopListening();
    if (Engine::GameObject* go = _giftBoxGo.Get()) Engine::Object::Destroy(go);
}
