#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The screen-fitting components: each resizes or rescales a background once, when its object first
// becomes active, so the design resolution covers screens of other shapes.

// Stretches its object's scale along one axis for the screen's shape.
class ScaleFit : public Engine::Component {
public:
    void Awake() override;
    // The scale for a screen of this size.
    static Engine::Vector3 ScaleFor(int screenWidth, int screenHeight);
};

// Resizes its own rectangle so the target resolution covers the screen.
class BgScreenFit : public Engine::Component {
public:
    Engine::Vector2 m_TargetResolution{720, 1280};
    Engine::Handle<Engine::UI::RectTransform> m_RectTrans;

    void Awake() override;
    static Engine::Vector2 SizeFor(Engine::Vector2 rectSize, Engine::Vector2 target, Engine::Vector2 screen);

    LV_FIELDS(BgScreenFit, m_TargetResolution)
};

// Scales its image so the design size covers the UI canvas, optionally below the notch inset.
class AdjustBgSize : public Engine::Component {
public:
    Engine::Vector2 DesignSize{1558, 720};
    bool offsetChain = false;
    Engine::Handle<Engine::UI::Image> image;

    void Awake() override;
    void OnEnable() override;
    static float ScaleFor(Engine::Vector2 canvasSize, Engine::Vector2 designSize);

    LV_FIELDS(AdjustBgSize, DesignSize, offsetChain)

private:
    bool m_fitted = false;
};

// A debug aid that draws a fake notch at the top of the screen.
class ChinScreenSimulate {
public:
    static constexpr const char* ObjectName = "UISimulateNotch";
    // The session flag the notch simulation sets; nothing reads it.
    inline static bool SimulateChinScreen = false;
    static void OpenSimulate();
    static void CreateSimulateUI();
};
