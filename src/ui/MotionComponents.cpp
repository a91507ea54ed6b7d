/*
 * Moves and lights objects from three sources: how high a pivot stands on the screen, a running
 * clock, and calls that start a tween. The parallax components turn the height into a fraction,
 * may bend it with a curve, then pose a clip or blend between two sets of values. The clock-driven
 * ones add an offset to a rest pose taken in Start, so Start must run before Update. The light
 * sweep copies its fields into its parameter set in Update and reads them back when it draws.
 */
#include "src/ui/MotionComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDrawContext.h"
#include "src/ui/LightBand.h"
#include "src/ui/SpriteRecolor.h"

LV_REGISTER_COMPONENT(ParallaxAnimator)
LV_REGISTER_COMPONENT(ParallaxTweenAnimator)
LV_REGISTER_COMPONENT(LinearAnimatior)
LV_REGISTER_COMPONENT(Comp_Move)
LV_REGISTER_COMPONENT(FlowLight)
LV_REGISTER_COMPONENT(PositionSetter)
LV_REGISTER_COMPONENT(RandomTransform)

namespace {
// Where the pivot is up the screen, as the fraction between start and end (not clamped).
float ScreenProgress(Engine::Camera* camera, Engine::Transform* pivot, float start, float end) {
    const float y = camera->WorldToScreenPoint(pivot->Position()).y;
    const float h = static_cast<float>(Engine::Screen::Height());
    const float span = end - start;
    // With start 0.25 and end 0.75, a pivot halfway up gives (0.5 - 0.25) / 0.5 = 0.5. An empty
    // span or a screen without height gives 0 instead of a division by zero.
    return span != 0 && h > 0 ? (y / h - start) / span : 0;
}

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Turns the short way round, in degrees. From 350 to 10 the difference of -340 becomes +20, so t =
// 0.5 gives 360 and not 180. The result may lie outside 0 to 360.
float LerpAngle(float a, float b, float t) {
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return a + delta * Clamp01(t);
}
} // namespace

void ParallaxAnimator::Start() {
    anim = GetComponent<Engine::Animation>();
    if (Engine::Animation* a = anim.Get()) {
        // Without a name from the template the default clip (the first the animation holds) is the one.
        if (clipName.empty() || !a->GetState(clipName)) clipName = a->DefaultClipName();
        // Play selects the clip, then the component is switched off, because Update sets the
        // clip's time by hand.
        if (!clipName.empty()) a->Play(clipName);
        a->SetEnabled(false);
    }
}

void ParallaxAnimator::Update() {
    Engine::Camera* camera = parallaxCamera.Get();
    if (!camera) return;
    Engine::Transform* p = pivot ? pivot.Get() : transform();
    float t = ScreenProgress(camera, p, start, end);
    // The curve receives the unclamped fraction, so it can be asked for values below 0 or above 1.
    if (!linear) t = curve.Evaluate(t);
    if (Engine::Animation* a = anim.Get()) {
        // The clip is placed at t of its length and its pose written; the animation stays off so only
        // this moves it.
        if (Engine::AnimationState* state = clipName.empty() ? nullptr : a->GetState(clipName)) {
            state->time = t * state->Length();
            a->Sample();
        }
    }
    _time = t;
}

void ParallaxTweenAnimator::Start() {
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void ParallaxTweenAnimator::LateUpdate() {
    Engine::Camera* camera = parallaxCamera.Get();
    if (!camera) return;
    Engine::Transform* p = pivot ? pivot.Get() : transform();
    if (p->Position() == lastPosition) return;
    float t = ScreenProgress(camera, p, start, end);
    if (!linear) t = curve.Evaluate(t);
    // lastTime starts at -1000, far from ordinary fractions, so the first pass normally applies a
    // pose. After that the transform is written only when t changes.
    if (t == lastTime) return;
    lastTime = t;
    Engine::Transform* self = transform();
    // Each channel clamps t for itself, so a pivot beyond start or end holds the object at that
    // end's values. Channels that are switched off are left to whoever else sets them.
    if (position) self->SetLocalPosition(Lerp(startPosition, endPosition, t));
    if (rotation) self->SetLocalEulerAngles({0, 0, LerpAngle(startRotation, endRotation, t)});
    if (scale) self->SetLocalScale(Lerp(startScale, endScale, t));
    if (color)
        if (Engine::SpriteRenderer* r = spriteRenderer.Get())
            r->SetColor(Engine::Color::Lerp(startColor, endColor, Clamp01(t)));
}

// Reverses the motion without touching the object: with a linear blend, t = 0.25 afterwards gives
// what 0.75 gave before. The swap shows once LateUpdate sees a new t.
void ParallaxTweenAnimator::Inverse() {
    std::swap(startPosition, endPosition);
    std::swap(startRotation, endRotation);
    std::swap(startScale, endScale);
}

// Poses the object at once without changing lastTime, so the pose stays until the pivot yields a
// different t.
void ParallaxTweenAnimator::SetStart() {
    Engine::Transform* t = transform();
    if (position) t->SetLocalPosition(startPosition);
    if (rotation) t->SetEulerAngles({0, 0, startRotation});
    if (scale) t->SetLocalScale(startScale);
}

void ParallaxTweenAnimator::SetEnd() {
    Engine::Transform* t = transform();
    if (position) t->SetLocalPosition(endPosition);
    if (rotation) t->SetEulerAngles({0, 0, endRotation});
    if (scale) t->SetLocalScale(endScale);
}

// Captures only the channels that are switched on; the stored values of the others stay as they
// were.
void ParallaxTweenAnimator::GetStartFromCurrent() {
    Engine::Transform* t = transform();
    if (position) startPosition = t->LocalPosition();
    if (rotation) startRotation = t->LocalEulerAngles().z;
    if (scale) startScale = t->LocalScale();
}

void ParallaxTweenAnimator::GetEndFromCurrent() {
    Engine::Transform* t = transform();
    if (position) endPosition = t->LocalPosition();
    if (rotation) endRotation = t->LocalEulerAngles().z;
    if (scale) endScale = t->LocalScale();
}

void LinearAnimatior::Start() {
    // The alpha targets are looked up only here, and before Recalculate, which reads the starting
    // alpha from them. Switching alpha on later finds no target and changes nothing.
    if (alpha) {
        sprite = GetComponent<Engine::SpriteRenderer>();
        graphic = GetComponent<Engine::UI::Graphic>();
    }
    Recalculate();
}

// Takes the present pose as the centre of the swings. Called in mid-swing, it makes the displaced
// pose the new centre.
void LinearAnimatior::Recalculate() {
    Engine::Transform* t = transform();
    sizeXoffset = t->LocalScale().x;
    sizeYoffset = t->LocalScale().y;
    rotZoffset = t->LocalEulerAngles().z;
    posXoffset = t->LocalPosition().x;
    posYoffset = t->LocalPosition().y;
    if (alpha) {
        if (Engine::SpriteRenderer* s = sprite.Get())
            alphaOffset = s->Color().a;
        else if (Engine::UI::Graphic* g = graphic.Get())
            alphaOffset = g->Color().a;
    }
}

void LinearAnimatior::Update() {
    // A local clock adds up frame times from the component's own start value. Otherwise the shared
    // clock is read, so objects with equal settings swing in step whenever they were created.
    if (localTime)
        time += realTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    else
        time = static_cast<float>(realTime ? Engine::Time::RealtimeSinceStartup() : Engine::Time::GameTime());
    const float T = time;
    Engine::Transform* t = transform();
    // Frequencies are in radians per second. Here the phase is added to the time and is multiplied
    // by the frequency too: with frequency 2 and phase 1 the swing begins at sin(2). The velocity
    // adds a steady turn on top.
    if (rotZ)
        t->SetLocalEulerAngles(
            {0, 0, rotZoffset + std::sin(rotZfreq * (rotZphase + T)) * rotZampl + rotZvelocity * T});
    // The scale is read back first, so an axis that is not animated keeps its current value.
    if (sizeX || sizeY) {
        Engine::Vector3 s = t->LocalScale();
        if (sizeX) s.x = sizeXoffset + std::sin(sizeXfreq * T) * sizeXampl;
        if (sizeY) s.y = sizeYoffset + std::sin(sizeYfreq * T) * sizeYampl;
        t->SetLocalScale(s);
    }
    if (posX || posY) {
        Engine::Vector3 p = t->LocalPosition();
        // Unlike the rotation phase, this one is added after the multiplication and is a plain
        // angle: with frequency 2 and phase 1 the swing begins at sin(1).
        if (posX) p.x = posXoffset + std::sin(posXphase + posXfreq * T) * posXampl;
        if (posY) p.y = posYoffset + std::sin(posYphase + posYfreq * T) * posYampl;
        t->SetLocalPosition(p);
    }
    if (alpha) {
        const float a = alphaOffset + std::sin(alphaFreq * (alphaPhase + T)) * alphaAmpl;
        if (Engine::SpriteRenderer* s = sprite.Get()) {
            Engine::Color c = s->Color();
            c.a = a;
            s->SetColor(c);
        }
        if (Engine::UI::Graphic* g = graphic.Get()) {
            Engine::Color c = g->Color();
            c.a = a;
            g->SetColor(c);
        }
    }
}

void Comp_Move::Start() {
    deltaX = 0;
    oldPos = transform()->LocalPosition();
}

void Comp_Move::Update() {
    deltaX += speedX * Engine::Time::DeltaTime();
    // The sign is forced, not flipped. If a short frame leaves deltaX still past the limit, a flip
    // would send the object outward again. The overshoot itself is not cut off.
    if (deltaX > deltaXMax)
        speedX = -std::fabs(speedX);
    else if (deltaX < deltaXMin)
        speedX = std::fabs(speedX);
    // Placed from the starting point each frame, so local position changes made elsewhere are
    // overwritten.
    transform()->SetLocalPosition(oldPos + Engine::Vector3{deltaX, 0, 0});
}

void FlowLight::Start() {
    // Without a graphic there is no parameter set either, and both UpdateParam and DrawOverlay
    // then return early.
    if (!material && GetComponent<Engine::UI::Graphic>()) material = std::make_shared<ShaderParams>();
}

void FlowLight::DrawOverlay(Engine::UI::UIDrawContext& ctx, Engine::UI::Graphic& graphic) {
    const ShaderParams* m = material.get();
    Engine::UI::RectTransform* rt = graphic.GetRectTransform();
    if (!m || !rt) return;
    LightBandParams p;
    // A parameter the material lacks keeps the default from LightBandParams.
    p.power = m->GetFloat("_LightPower", p.power);
    p.duration = m->GetFloat("_LightDuration", p.duration);
    p.interval = m->GetFloat("_LightInterval", p.interval);
    p.angle = m->GetFloat("_LightAngle", p.angle);
    p.scale = m->GetFloat("_LightScale", p.scale);
    p.dirFactor = m->GetFloat("_DirFactor", p.dirFactor);
    const auto bands = LightBand::At(p, Engine::Time::TimeSinceLevelLoad());
    // The light fades with its graphic and the group around it: 0.5 × 0.8 leaves 0.4 of the band's
    // strength.
    const float alpha = graphic.DrawColor().a * ctx.GroupAlpha();
    if (bands.empty() || alpha <= 0) return;

    // A simple image lights only its sprite's pixels; anything else its whole rectangle.
    auto* image = dynamic_cast<Engine::UI::Image*>(&graphic);
    const std::shared_ptr<Engine::Sprite> sprite =
        image && image->ImageType() == Engine::UI::Image::Type::Simple ? image->ActiveSprite() : nullptr;
    // The mask is made again only when the sprite changes. Holding the sprite itself keeps it
    // alive, so a new sprite cannot appear at the same address and pass for the old one.
    if (sprite != m_maskOf) {
        m_maskOf = sprite;
        m_mask = sprite ? SpriteRecolor::AlphaMask(*sprite) : nullptr;
    }
    const Engine::Texture& texture = m_mask ? *m_mask : *Engine::Texture::White();
    const Engine::Rect r = image ? image->DrawingRect() : rt->GetRect();
    const Engine::Matrix4x4 toWorld = transform()->LocalToWorldMatrix();

    std::vector<Engine::MeshVertex> vertices;
    std::vector<int> indices;
    for (const auto& band : bands) {
        const int first = static_cast<int>(vertices.size());
        for (const LightBandVertex& v : band) {
            // Maps band coordinates onto the rectangle: with a left edge of -50 and a width of
            // 100, 0.25 lands at -25.
            Engine::Vector3 local{r.XMin() + v.uv.x * r.width, r.YMin() + v.uv.y * r.height, 0};
            vertices.push_back({toWorld.MultiplyPoint(local),
                                {1, 1, 1, std::clamp(v.light * alpha, 0.0f, 1.0f)},
                                {v.uv.x, 1 - v.uv.y}}); // texture rows run top-down
        }
        // Cuts the convex polygon into a fan around its first corner: five corners give 0-1-2,
        // 0-2-3 and 0-3-4, shifted by `first` because all polygons share one vertex list.
        for (int k = 1; k + 1 < static_cast<int>(band.size()); ++k)
            indices.insert(indices.end(), {first, first + k, first + k + 1});
    }
    ctx.Render().DrawMesh(&texture, vertices, indices, Engine::BlendMode::Additive);
}

void FlowLight::UpdateParam() {
    ShaderParams* m = material.get();
    if (!m) return;
    // Corrected before the values are copied, so the material gets the longer interval: duration
    // 1.2 with interval 1 becomes 1.7. Storing it in the field also keeps the warning from
    // repeating every frame.
    if (Duration > Interval) {
        Engine::Log::Warning("ImageFlashEffect.UpdateParam:Duration need less Interval");
        Interval = Duration + 0.5f;
    }
    m->SetFloat("_LightPower", Power);
    m->SetFloat("_LightDuration", Duration);
    m->SetFloat("_LightInterval", Interval);
    m->SetFloat("_LightAngle", Angle);
    m->SetFloat("_LightScale", Scale);
    m->SetFloat("_DirFactor", DirFactor);
}

void PositionSetter::SetLocalPosition(Engine::Vector3 value) {
    _localPostion = value;
    // The running move is stopped first, or two tweens would write the position at once.
    if (localPositionTweener) localPositionTweener.Kill(false);
    localPositionTweener = Engine::DOLocalMove(transform(), value, 0.3f, false);
}

void PositionSetter::SetHorizontalNormalizedPosition(float value) {
    _horizontalNormalizedPosition = value;
    if (horizontalTweener) horizontalTweener.Kill(false);
    // Without a scroll view the value is only remembered.
    if (auto* scroll = GetComponent<Engine::UI::ScrollRect>())
        horizontalTweener = Engine::DOHorizontalNormalizedPos(scroll, value, 0.3f, false);
}
