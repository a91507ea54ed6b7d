/*
 * Animates one star as steps appended to a sequence the caller owns. Awake fills in missing parts
 * and hides both effects; DoFly then adds the wait, departure, tail, landing and removal. Every
 * callback reaches the star through a handle, so the steps still run without it.
 */
#include "src/lobby/LittleFlyingStar.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/ActionBus.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(LittleFlyingStar)

void LittleFlyingStar::Awake() {
    if (!_starImage) _starImage = gameObject()->GetComponent<Engine::UI::Image>();
    if (!_tailPt) _tailPt = gameObject()->FindChild("StarFly_FX");
    if (!_downPt) _downPt = gameObject()->FindChild("Falldown_FX");
    if (!_tween) _tween = gameObject()->GetComponent<Tavrin::Scripts::Animation::UGUICurvePathTween>();
    for (Engine::GameObject* fx : {_tailPt.Get(), _downPt.Get()})
        if (fx) fx->SetActive(false);
}

float LittleFlyingStar::FlightTime() const {
    auto* path = _tween.Get();
    return path ? path->duration : 1.0f;
}

// Takes delay + flight + LandingTime in all: with a 0.2 s delay and the 1 s default flight, the
// star is destroyed at 1.5 s.
void LittleFlyingStar::DoFly(Engine::Sequence& sequence, Engine::Vector3 target, float delay) {
    Engine::Handle<LittleFlyingStar> self(this);
    const float flight = FlightTime();
    sequence.AppendInterval(delay);
    sequence.AppendCallback([self, target, flight] {
        // The counter drops before the handle is checked, so the payment is counted even if the
        // star has gone.
        ActionBus::Inst()->Send("UpdateStar", -1);
        SoundPlay::PlaySFX(FlySound);
        LittleFlyingStar* me = self.Get();
        if (!me) return;
        if (auto* path = me->_tween.Get())
            path->Play({target.x, target.y});
        else
            me->transform()->SetPosition(target);
        Engine::DOScale(me->transform(), 0.5f, flight);
    });
    sequence.AppendInterval(0.04f);
    sequence.AppendCallback([self] {
        if (LittleFlyingStar* me = self.Get())
            if (auto* tail = me->_tailPt.Get()) tail->SetActive(true);
    });
    // The tail's 0.04 s wait is part of the flight, so only the rest is added here; the clamp
    // keeps a very short flight from giving a negative wait.
    sequence.AppendInterval(flight > 0.04f ? flight - 0.04f : 0.0f);
    sequence.AppendCallback([self] {
        SoundPlay::PlaySFX(LandSound);
        LittleFlyingStar* me = self.Get();
        if (!me) return;
        // Only the image turns transparent; the object must stay active for the burst to show.
        if (auto* image = me->_starImage.Get()) image->SetColor(Engine::Color{1, 1, 1, 0});
        if (auto* tail = me->_tailPt.Get()) tail->SetActive(false);
        if (auto* down = me->_downPt.Get()) down->SetActive(true);
    });
    sequence.AppendInterval(LandingTime);
    sequence.AppendCallback([self] {
        if (LittleFlyingStar* me = self.Get()) Engine::Object::Destroy(me->gameObject());
    });
}
