#pragma once
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/CurvePathTween.h"

// A newly unlocked booster's icon: it shows off, flies to the lobby's start button, bursts there and
// the object goes.
class UnlockBoosterEffect : public Engine::Component {
public:
    static constexpr const char* Path = "Prefab/Common/UnlockBoosterEffect";
    static constexpr const char* ShowState = "unlock_booster_eff";
    static constexpr int ShowSound = 200043;
    static constexpr int LandSound = 200038;

    Engine::Handle<Engine::UI::Image> _icon;
    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _animator;
    Engine::Handle<Engine::GameObject> _unlockDisappearPt;

    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void Show();

    void Awake() override;

    LV_FIELDS(UnlockBoosterEffect, _icon, _unlockDisappearPt)

private:
    void Fly();
    Engine::Sequence _fly;
};
