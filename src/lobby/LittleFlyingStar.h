#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "src/ui/CurvePathTween.h"

// One star of a task payment: it leaves the top bar's star counter (counting it down by one), flies a
// curve to the task panel's star and fades there with a little burst.
class LittleFlyingStar : public Engine::Component {
public:
    static constexpr const char* Path = "Prefab/Common/LittleFlyingStar";
    static constexpr int FlySound = 200032;
    static constexpr int LandSound = 200033;
    // How long the landing burst lasts before the star goes.
    static constexpr float LandingTime = 0.3f;

    Engine::Handle<Engine::UI::Image> _starImage;
    Engine::Handle<Engine::GameObject> _tailPt;
    Engine::Handle<Engine::GameObject> _downPt;
    Engine::Handle<Tavrin::Scripts::Animation::UGUICurvePathTween> _tween;

    void Awake() override;
    // Appends to `sequence`: the wait, the departure (counter down one), the flight to `target`
    // (world), the landing; the star is destroyed after its burst.
    void DoFly(Engine::Sequence& sequence, Engine::Vector3 target, float delay);
    // The path's flight time (1 s without a path).
    float FlightTime() const;

    LV_FIELDS(LittleFlyingStar, _starImage, _tailPt, _downPt, _tween)
};
