/*
 * Animates a panel's root in or out by scale or movement and calls back when done. PlayAnimation
 * picks the path from the panel's own settings, and every path that starts a tween records it
 * under the panel, so a new animation, a stop or a query can find it. Tween endings and cases with
 * nothing to animate both finish in AnimationComplete. With nothing to animate, the callback
 * therefore runs before PlayAnimation returns.
 */
#include "src/ui/UIAnimationControl.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/BaseUI.h"

LV_REGISTER_COMPONENT(UIAnimationControl)

void UIAnimationControl::PlayAnimation(BaseUI* baseUI, std::function<void()> callBack, bool isEnter) {
    if (!baseUI) return;
    const UIAnimatioinDetail& detail = baseUI->m_AnimationDetail;
    // A panel has one animation at a time. The old tween is killed without completing, so its
    // callback does not run and it cannot pull against the new one.
    if (auto it = m_AnimationDic.find(baseUI); it != m_AnimationDic.end()) {
        if (it->second.IsPlaying()) it->second.Kill(false);
        m_AnimationDic.erase(it);
    }
    switch (detail.m_AnimationType) {
    case UIAnimationType::None:
        AnimationComplete(baseUI, callBack);
        return;
    case UIAnimationType::Built_In:
        PlayBuildInAnimation(baseUI, detail.m_BuildInAnimation, std::move(callBack), isEnter);
        return;
    case UIAnimationType::Custom:
        break;
    }
    Engine::GameObject* root = baseUI->m_root.Get();
    if (!root) {
        AnimationComplete(baseUI, callBack);
        return;
    }
    Engine::Transform* t = root->transform();
    const float duration = isEnter ? detail.m_EnterTime : detail.m_ExitTime;
    // The current position is only a starting value; the move styles replace both ends in
    // SetAnimtionPos.
    Engine::Vector3 startPos = t->LocalPosition();
    Engine::Vector3 endPos{};
    SetAnimtionPos(detail, startPos, endPos, isEnter);

    UIAnimationStyle style;
    Engine::Ease ease = Engine::Ease::Linear;
    const Engine::AnimationCurve* curve = nullptr;
    if (isEnter) {
        gameObject()->SetActive(true);
        // An empty curve leaves both choices unset, and the tween then runs linear.
        if (detail.m_EaseType == EaseType::Curve) {
            if (!detail.m_EnterCurve.Empty()) curve = &detail.m_EnterCurve;
        } else {
            ease = detail.m_EnterEaseType;
        }
        style = detail.m_ShowAnimationStyle;
    } else {
        if (detail.m_EaseType == EaseType::Ease) {
            ease = detail.m_ExitEaseType;
        } else if (!detail.m_ExitCurve.Empty()) {
            curve = &detail.m_ExitCurve;
        }
        style = detail.m_HideAnimationStyle;
    }

    Engine::Tween tween;
    if (style == UIAnimationStyle::SCALE) {
        // The start scale is forced, so an enter that interrupts a half-finished exit begins from
        // 0 and not from where the exit stopped.
        t->SetLocalScale(isEnter ? Engine::Vector3{0, 0, 0} : Engine::Vector3{1, 1, 1});
        tween = Engine::DOScale(t, isEnter ? 1.0f : 0.0f, duration);
    } else if (style == UIAnimationStyle::NONE) {
        AnimationComplete(baseUI, callBack);
        return;
    } else {
        t->SetLocalPosition(startPos);
        tween = Engine::DOLocalMove(t, endPos, duration, false);
    }
    tween.SetEase(ease);
    // Set after the plain ease so that the curve replaces it.
    if (curve) tween.SetEase(*curve);
    // The handle covers a control destroyed before the tween ends: the caller's callback still
    // runs, without touching the records.
    tween.OnComplete([self = Engine::Handle<UIAnimationControl>(this), baseUI, callBack] {
        if (self)
            self->AnimationComplete(baseUI, callBack);
        else if (callBack)
            callBack();
    });
    m_AnimationDic[baseUI] = tween;
}

// Works out the ends as for entering, from 1.5 screen sizes away to the local origin, then swaps
// them for leaving. At a width of 1000, MOVE_FROM_LEFT enters from x = -1500 to 0 and leaves from
// 0 to -1500.
void UIAnimationControl::SetAnimtionPos(const UIAnimatioinDetail& animationDetail, Engine::Vector3& startPos,
                                        Engine::Vector3& endPos, bool isEnter) {
    const UIAnimationStyle style =
        isEnter ? animationDetail.m_ShowAnimationStyle : animationDetail.m_HideAnimationStyle;
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    switch (style) {
    case UIAnimationStyle::MOVE_FROM_LEFT:
        startPos = {-1.5f * w, 0, 0};
        endPos = {};
        break;
    case UIAnimationStyle::MOVE_FROM_RIGHT:
        startPos = {1.5f * w, 0, 0};
        endPos = {};
        break;
    case UIAnimationStyle::MOVE_FROM_TOP:
        startPos = {0, 1.5f * h, 0};
        endPos = {};
        break;
    case UIAnimationStyle::MOVE_FROM_B0TTOM:
        startPos = {0, -1.5f * h, 0};
        endPos = {};
        break;
    // Other styles keep the values passed in, which the caller does not use for SCALE or NONE.
    default:
        break;
    }
    if (!isEnter) std::swap(startPos, endPos);
}

// Uses a fixed half second and its own easing, not the times and curves in the panel's settings. A
// style other than SCALE, or a missing root, completes at once.
void UIAnimationControl::PlayBuildInAnimation(BaseUI* baseUI, UIBuildInAnimationStyle animationType,
                                              std::function<void()> callBack, bool isEnter) {
    Engine::GameObject* root = baseUI->m_root.Get();
    if (animationType != UIBuildInAnimationStyle::SCALE || !root) {
        AnimationComplete(baseUI, callBack);
        return;
    }
    Engine::Transform* t = root->transform();
    t->SetLocalScale(isEnter ? Engine::Vector3{0, 0, 0} : Engine::Vector3{1, 1, 1});
    Engine::Tween tween = Engine::DOScale(t, isEnter ? 1.0f : 0.0f, 0.5f);
    // OutBack grows a little past full size before settling; InBack swells slightly before
    // shrinking.
    tween.SetEase(isEnter ? Engine::Ease::OutBack : Engine::Ease::InBack);
    tween.OnComplete([self = Engine::Handle<UIAnimationControl>(this), baseUI, callBack] {
        if (self)
            self->AnimationComplete(baseUI, callBack);
        else if (callBack)
            callBack();
    });
    m_AnimationDic[baseUI] = tween;
}

// Uses the panel pointer only as a key, never reading through it. Erasing does nothing when no
// tween was recorded.
void UIAnimationControl::AnimationComplete(BaseUI* baseUI, const std::function<void()>& callback) {
    // The record goes first: the callback may start the panel's next animation.
    m_AnimationDic.erase(baseUI);
    if (callback) callback();
}

void UIAnimationControl::internal_Stop(BaseUI* baseUI) {
    auto it = m_AnimationDic.find(baseUI);
    if (it == m_AnimationDic.end()) return;
    // Copied out because erasing the entry destroys the stored tween and invalidates the iterator.
    Engine::Tween tween = it->second;
    m_AnimationDic.erase(it);
    // Stops without completing, so the callback is dropped and the panel stays as far as it had
    // got.
    tween.Kill(false);
}

bool UIAnimationControl::internal_IsAnimating(const BaseUI* baseUI) const {
    auto it = m_AnimationDic.find(baseUI);
    return it != m_AnimationDic.end() && it->second.IsActive();
}

// Drops the records without killing their tweens here; the completion handlers check for a control
// that is gone.
void UIAnimationControl::OnDestroy() {
    m_AnimationDic.clear();
    S_MonoSingleton<UIAnimationControl>::OnDestroy();
}
