#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Canvas;
class RectTransform;
class UIDrawContext;

// Base of everything a canvas draws (images, texts). Carries the colour, whether it takes pointer hits,
// and a second tint that widgets fade for their states (it multiplies the colour and never changes it).
class Graphic : public Component {
public:
    Engine::Color Color() const { return m_color; }
    void SetColor(Engine::Color c) { m_color = c; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* GetCanvas() const;

    // Fades the state tint to `target` over `duration` seconds of unscaled (or scaled) time.
    void CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Engine::Color CurrentTint() const;

    // Colour actually drawn: colour times tint.
    Engine::Color DrawColor() const;

    // True when a hit at the screen point counts: the filters on this object and its ancestors agree.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;
    virtual void Draw(UIDrawContext& context) = 0;
    // Draw order index inside its canvas in the last pass (higher is on top); -1 when not drawn.
    int Depth() const { return m_depth; }
    void internal_SetDepth(int d) { m_depth = d; }

    void OnEnable() override;
    void OnDisable() override;
    // Asks the parent layout to be rebuilt (size-relevant content changed).
    void SetLayoutDirty();

    static void DescribeFields(FieldSet<Graphic>& f);

private:
    Engine::Color m_color = Engine::Color::White();
    bool m_raycastTarget = true;
    int m_depth = -1;
    struct Fade {
        Engine::Color from{1, 1, 1, 1}, to{1, 1, 1, 1};
        double start = 0;
        float duration = 0;
        bool unscaled = true;
    } m_fade;
};

} // namespace Engine::UI
