#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicOverlay.h"
#include "src/ui/ShaderParams.h"
#include "src/ui/UIFieldTraits.h"

// Plays its object's default legacy clip at the point its pivot has reached on the screen.
class ParallaxAnimator : public Engine::Component {
public:
    Engine::Handle<Engine::Camera> parallaxCamera;
    Engine::Handle<Engine::Transform> pivot;
    float start = 0;
    float end = 1;
    bool linear = true;
    Engine::AnimationCurve curve;
    Engine::Handle<Engine::Animation> anim;
    std::string clipName;
    float _time = 0;

    void SetCamera(Engine::Camera* camera) { parallaxCamera = camera; }
    void Start() override;
    void Update() override;

    LV_FIELDS(ParallaxAnimator, parallaxCamera, pivot, start, end, linear, curve, clipName)
};

// Moves, turns, scales and tints its object by how far its pivot has come up the screen.
class ParallaxTweenAnimator : public Engine::Component {
public:
    Engine::Handle<Engine::Camera> parallaxCamera;
    float lastTime = -1000;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    Engine::Handle<Engine::Transform> pivot;
    Engine::Vector3 lastPosition;
    float start = 0;
    float end = 1;
    bool linear = true;
    Engine::AnimationCurve curve;
    bool position = false;
    Engine::Vector3 startPosition, endPosition;
    bool rotation = false;
    float startRotation = 0, endRotation = 0;
    bool scale = false;
    Engine::Vector3 startScale{1, 1, 1}, endScale{1, 1, 1};
    bool color = false;
    Engine::Color startColor, endColor;

    void SetCamera(Engine::Camera* camera) { parallaxCamera = camera; }
    void Inverse();
    void SetStart();
    void SetEnd();
    void GetStartFromCurrent();
    void GetEndFromCurrent();
    void Start() override;
    void LateUpdate() override;

    LV_FIELDS(ParallaxTweenAnimator, parallaxCamera, pivot, lastPosition, start, end, linear, curve, position,
              startPosition, endPosition, rotation, startRotation, endRotation, scale, startScale, endScale,
              color, startColor, endColor)
};

// Endless sine motions of rotation, size, position and alpha.
class LinearAnimatior : public Engine::Component {
public:
    bool localTime = false;
    bool realTime = true;
    float time = 0;
    bool rotZ = false;
    float rotZampl = 0, rotZfreq = 0, rotZoffset = 0, rotZphase = 0, rotZvelocity = 0;
    bool sizeX = false;
    float sizeXampl = 0, sizeXfreq = 0, sizeXoffset = 1;
    bool sizeY = false;
    float sizeYampl = 0, sizeYfreq = 0, sizeYoffset = 1;
    bool posX = false;
    float posXampl = 0, posXfreq = 0, posXphase = 0, posXoffset = 1, posXvelocity = 0;
    bool posY = false;
    float posYampl = 0, posYfreq = 0, posYphase = 0, posYoffset = 1, posYvelocity = 0;
    bool alpha = false;
    float alphaAmpl = 0, alphaFreq = 0, alphaOffset = 0, alphaPhase = 0;
    Engine::Handle<Engine::SpriteRenderer> sprite;
    Engine::Handle<Engine::UI::Graphic> graphic;

    void Recalculate();
    void Start() override;
    void Update() override;

    LV_FIELDS(LinearAnimatior, localTime, realTime, rotZ, rotZampl, rotZfreq, rotZphase, rotZvelocity, sizeX,
              sizeXampl, sizeXfreq, sizeY, sizeYampl, sizeYfreq, posX, posXampl, posXfreq, posXphase, posY,
              posYampl, posYfreq, posYphase, alpha, alphaAmpl, alphaFreq, alphaPhase)
};

// Swings its object left and right about where it started.
class Comp_Move : public Engine::Component {
public:
    float speedX = 5;
    float deltaXMin = -7;
    float deltaXMax = 7;
    float deltaX = 0;
    Engine::Vector3 oldPos;

    void Start() override;
    void Update() override;

    LV_FIELDS(Comp_Move, speedX, deltaXMin, deltaXMax)
};

// A light sweep over the UI image of its object: sets the sweep's parameters on its material every
// frame, and draws the moving band those parameters describe (see LightBand) over the image, added
// to its colours and only where the image has pixels. Without a material of its own it takes one of
// its own image's when first active.
class FlowLight : public Engine::Component, public Engine::UI::IGraphicOverlay {
public:
    std::shared_ptr<ShaderParams> material;
    float Duration = 0.5f;
    float Interval = 1;
    float Power = 1;
    float Angle = 2;
    float Scale = 1;
    float DirFactor = -1;

    void UpdateParam();
    void Start() override;
    void Update() override { UpdateParam(); }
    void DrawOverlay(Engine::UI::UIDrawContext& context, Engine::UI::Graphic& graphic) override;

    LV_FIELDS(FlowLight, Duration, Interval, Power, Angle, Scale, DirFactor)

private:
    std::shared_ptr<Engine::Sprite> m_maskOf; // the sprite the mask was made from
    std::shared_ptr<Engine::Texture> m_mask;
};

// Setters that tween to the value written: the local position, and the horizontal position of the
// scroll view on the same object.
class PositionSetter : public Engine::Component {
public:
    void SetLocalPosition(Engine::Vector3 value);
    void SetHorizontalNormalizedPosition(float value);

private:
    Engine::Tween localPositionTweener;
    Engine::Vector3 _localPostion;
    Engine::Tween horizontalTweener;
    float _horizontalNormalizedPosition = 0;
};

// Ranges a random placement would draw from; nothing draws from them yet.
class RandomTransform : public Engine::Component {
public:
    struct Range {
        float min = 0, max = 0;
        LV_FIELDS(Range, min, max)
    };
    Range rotationZ, scaleX, scaleY, scale;
    LV_FIELDS(RandomTransform, rotationZ, scaleX, scaleY, scale)
};
