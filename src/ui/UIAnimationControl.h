#pragma once
#include <functional>
#include <map>

#include "engine/anim/Tween.h"
#include "engine/core/Vector.h"
#include "src/app/S_MonoSingleton.h"
#include "src/ui/UIAnimationTypes.h"

class BaseUI;

// Plays a panel's enter and exit animation on its "root" child and reports the end. For every
// PlayAnimation the callback runs exactly once when the animation ends (at once when there is nothing
// to animate), unless a later PlayAnimation for the same panel stops it first.
class UIAnimationControl : public S_MonoSingleton<UIAnimationControl> {
public:
    void PlayAnimation(BaseUI* baseUI, std::function<void()> callBack, bool isEnter);
    void PlayBuildInAnimation(BaseUI* baseUI, UIBuildInAnimationStyle animationType,
                              std::function<void()> callBack, bool isEnter);
    void AnimationComplete(BaseUI* baseUI, const std::function<void()>& callback);
    void SetAnimtionPos(const UIAnimatioinDetail& animationDetail, Engine::Vector3& startPos,
                        Engine::Vector3& endPos, bool isEnter);

    // Stops the panel's running animation without its callback (the panel manager cutting a close short).
    void internal_Stop(BaseUI* baseUI);
    bool internal_IsAnimating(const BaseUI* baseUI) const;

    void OnDestroy() override;

private:
    std::map<const BaseUI*, Engine::Tween> m_AnimationDic;
};
