/*
 * Slides an info box over a dimming mask while a booster is selected and takes both away on
 * launch, cancel or level end. Init has to succeed first: it measures the open and hidden
 * positions that both animations use and subscribes to the events. The selected flag says whether
 * the tip is wanted, while m_boardRaised says whether the camera order still has to be restored,
 * and the two differ while the hide animation runs. Clear undoes Init, so the tip can be set up
 * again.
 */
#include "src/level_ui/booster/BoosterTip.h"
#include "src/level_ui/booster/BoosterItem.h"

#include <string>

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DebugUtil.h"
#include "src/app/EventManager.h"
#include "src/app/EventManagerType.h"
#include "src/level_ui/GameCamera.h"
#include "src/level_ui/booster/GameBuyItemPanel.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/Table.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(BoosterTip)

namespace {
// The board above the tip's mask, and back in the normal order (the camera keeps the raised order
// while the tip is still selected).
void RaiseBoard() {
    if (GameCamera* camera = GameCamera::main.Get()) camera->BoosterTipRank();
}
void LowerBoard() {
    if (GameCamera* camera = GameCamera::main.Get()) camera->ResetRank();
}

template <class T> Engine::Handle<T> Find(Engine::GameObject* root, const char* path, bool& missing) {
    Engine::GameObject* go = root->FindChild(path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) {
        DebugUtil::LogError("BoosterTip: no {0}", path);
        missing = true;
    }
    return Engine::Handle<T>(c);
}
} // namespace

// A missing child returns before anything is subscribed and leaves Initted false, so show, hide
// and Clear do nothing and a later call can try again.
bool BoosterTip::Init() {
    if (Initted) return true;
    bool missing = false;
    Engine::GameObject* root = gameObject();
    titleContainer = Find<Engine::UI::RectTransform>(root, "infoBg", missing);
    boosterIcon = Find<Engine::UI::Image>(root, "infoBg/boosterIcon", missing);
    title = Find<Engine::UI::Text>(root, "infoBg/title", missing);
    description = Find<Engine::UI::Text>(root, "infoBg/description", missing);
    maskImage = Find<Engine::UI::Image>(root, "Image", missing);
    if (missing) return false;
    EventManager::Subscribe(EventManagerType::BoosterLaunch, this, &BoosterTip::OnHideEvent);
    EventManager::Subscribe(EventManagerType::BoosterCancle, this, &BoosterTip::OnHideEvent);
    EventManager::Subscribe(EventManagerType::LevelComplete, this, &BoosterTip::OnLevelEnd);
    if (auto* b = shuffleBtn.Get()) {
        b->OnClick().RemoveAllListeners();
        b->OnClick().AddListener({this, &BoosterTip::OnShuffleClick});
        b->gameObject()->SetActive(false);
    }
    // The hidden place is one box height above the open one. With the open place at y -100 and a
    // height of 200, the hidden place is y 100.
    originTipPos = titleContainer->AnchoredPosition();
    hideTargetPos = originTipPos + Engine::Vector2{0, titleContainer->Size().y};
    titleContainer->SetAnchoredPosition(hideTargetPos);
    SetMaskAlpha(0.f);
    gameObject()->SetActive(false);
    Initted = true;
    live = this;
    return true;
}

// Loads the content first and animates last. selected is set before the board is raised, because
// the camera's rank depends on it through LiveTipSelected.
void BoosterTip::show(int boosterId) {
    if (!Initted || BoosterItem::GuideKeepsBarQuiet()) return;
    selected = true;
    if (const auto* goods = Table::Goods.Get(boosterId); goods && goods->Icon) {
        if (auto sprite = UIRes::Load<Engine::Sprite>("Match3Submodule/Export/Texture/public/goods_show_" + *goods->Icon)) {
            boosterIcon->SetSprite(std::move(sprite));
            boosterIcon->SetNativeSize();
        }
    }
    // Goods without keys keep the texts shown before.
    if (const std::string key = GameBuyItemPanel::TitleKey(boosterId); !key.empty())
        title->SetText(Framework::Tables::LanguageTool::Get(key));
    if (const std::string key = GameBuyItemPanel::DescriptionKey(boosterId); !key.empty())
        description->SetText(Framework::Tables::LanguageTool::Get(key));
    // The shuffle goods have no target on the board, so the board stays under a darker mask and
    // m_boardRaised is not set here; the launch comes from the button instead.
    if (boosterId == kShuffleGoods) {
        if (auto* b = shuffleBtn.Get()) b->gameObject()->SetActive(true);
        ShowAnimation(0.9f);
        return;
    }
    m_boardRaised = true;
    RaiseBoard();
    ShowAnimation(0.8f);
}

void BoosterTip::SetMaskAlpha(float a) {
    if (auto* mask = maskImage.Get()) {
        Engine::Color c = mask->Color();
        c.a = a;
        mask->SetColor(c);
    }
}

void BoosterTip::StopAnim() {
    ShowSequence.Kill();
    HideSequence.Kill();
}

// Stops a running hide first, whose final callback would otherwise switch the tip off while it is
// being shown. The mask fades from whatever alpha it has at that moment.
void BoosterTip::ShowAnimation(float opacity) {
    StopAnim();
    titleContainer->SetAnchoredPosition({originTipPos.x, hideTargetPos.y});
    gameObject()->SetActive(true);
    const float height = titleContainer->Size().y;
    ShowSequence = Engine::Tween::NewSequence().SetTarget(this);
    // The box overshoots by 10 and settles back. With a hidden y of 100 and a height of 200 it
    // moves to -110 in 0.5 seconds, then to -100 in 0.25. The mask fade is joined to the first
    // move only.
    ShowSequence.Append(Engine::DOAnchorPosY(titleContainer.Get(), hideTargetPos.y - height - 10, 0.5f))
        .Join(Engine::DOFade(maskImage.Get(), opacity, 0.5f))
        .Append(Engine::DOAnchorPosY(titleContainer.Get(), hideTargetPos.y - height, 0.25f));
}

// selected goes false before the animation starts, so that the camera no longer holds the raised
// order when the final callback lowers the board.
void BoosterTip::hide() {
    if (!Initted) return;
    if (auto* b = shuffleBtn.Get()) b->gameObject()->SetActive(false);
    selected = false;
    HideAnimation();
}

void BoosterTip::HideAnimation() {
    StopAnim();
    // The callback runs about 0.45 seconds later, when the tip may already be destroyed. It goes
    // through a handle and not through this, and stops if the handle is empty.
    Engine::Handle<BoosterTip> self(this);
    HideSequence = Engine::Tween::NewSequence().SetTarget(this);
    HideSequence.Append(Engine::DOAnchorPosY(titleContainer.Get(), hideTargetPos.y, 0.25f))
        .Append(Engine::DOFade(maskImage.Get(), 0.f, 0.2f))
        .AppendCallback([self] {
            BoosterTip* tip = self.Get();
            if (!tip) return;
            tip->titleContainer->SetAnchoredPosition(tip->hideTargetPos);
            // The board comes down only after the mask has faded out, so it is not dimmed for a
            // moment on the way.
            if (tip->m_boardRaised) LowerBoard();
            tip->m_boardRaised = false;
            tip->gameObject()->SetActive(false);
        });
}

void BoosterTip::ResetAtLevelEnd() {
    // All three checks are needed: during a hide animation selected is already false, but the
    // board may still be raised and the object still active.
    if (!Initted || (!selected && !m_boardRaised && !gameObject()->ActiveSelf())) return;
    StopAnim();
    if (auto* b = shuffleBtn.Get()) b->gameObject()->SetActive(false);
    selected = false;
    titleContainer->SetAnchoredPosition(hideTargetPos);
    SetMaskAlpha(0.f);
    if (m_boardRaised) LowerBoard();
    m_boardRaised = false;
    gameObject()->SetActive(false);
}

// Fires the shared launch event without a payload. The selected BoosterItem answers by paying for
// the booster, and this tip answers by hiding.
void BoosterTip::OnShuffleClick() { EventManager::Fire(EventManagerType::BoosterLaunch); }

void BoosterTip::Clear() {
    if (!Initted) return;
    StopAnim();
    EventManager::Unsubscribe(EventManagerType::BoosterLaunch, this, &BoosterTip::OnHideEvent);
    EventManager::Unsubscribe(EventManagerType::BoosterCancle, this, &BoosterTip::OnHideEvent);
    EventManager::Unsubscribe(EventManagerType::LevelComplete, this, &BoosterTip::OnLevelEnd);
    // Puts the box back at its open place, because the next Init measures from where it stands.
    // Left at y 100 instead of -100, it would record 100 as open and 300 as hidden.
    if (auto* rect = titleContainer.Get()) rect->SetAnchoredPosition(originTipPos);
    selected = false;
    if (m_boardRaised) LowerBoard();
    m_boardRaised = false;
    Initted = false;
    // Cleared only if it still points here, so a tip that has since been initialised keeps its
    // place.
    if (live.Get() == this) live = nullptr;
}
