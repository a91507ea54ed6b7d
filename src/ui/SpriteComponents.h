#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Image.h"
#include "src/ui/ItemColor.h"
#include "src/ui/ShaderParams.h"

LV_ENUM_NAMES(ItemColor, Red, Green, Blue, Yellow, Purple, Orange, Unknown, Uncolored, Universal)

// Colours one component of its object (sprite, image, text, particles or trail) by piece colour:
// tinted with the colour's display colour, or showing the sprite listed for the colour.
class SetSpriteColor : public Engine::Component {
public:
    enum class Target { Sprite = 0, Image = 1, Text = 2, ParticleSystem = 3, TrailRenderer = 4 };
    enum class Action { ChangeColor = 0, ChangeSprite = 1 };
    struct SpriteInfo {
        ItemColor color = ItemColor::Red;
        std::shared_ptr<Engine::Sprite> sprite;
        LV_FIELDS(SpriteInfo, color, sprite)
    };

    Target target = Target::Sprite;
    Action action = Action::ChangeColor;
    std::vector<SpriteInfo> sprites;

    void SetColor(ItemColor itemColor, bool changeAlpha = true);
    Engine::Color color();
    void SetColor(Engine::Color value);
    std::shared_ptr<Engine::Sprite> sprite();
    void SetSprite(std::shared_ptr<Engine::Sprite> value);
    std::shared_ptr<Engine::Sprite> GetSprite(ItemColor color) const;
    // The coloured component, looked up once.
    Engine::Component* component();

    LV_FIELDS(SetSpriteColor, target, action, sprites)

private:
    Engine::Handle<Engine::Component> _component;
    bool _looked = false;
};

// Shows a sprite on its renderer, or the one its SetSpriteColor lists for the colour of the coloured
// piece above it.
class SpriteHelper : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> renderer;
    void Awake() override { renderer = GetComponent<Engine::SpriteRenderer>(); }
    void SetTeture(std::shared_ptr<Engine::Sprite> sprite);
};

// The shader parameters of the renderer on its object (a material instance of its own). With a hue,
// saturation or value among them, the renderer shows a recoloured copy of its sprite, also of a
// sprite swapped in later (the parameters belong to the renderer, not to one sprite).
class RendererParams : public Engine::Component {
public:
    ShaderParams params;
    // Shows the renderer's sprite with the current parameters.
    void Refresh();
    void LateUpdate() override;

private:
    std::shared_ptr<Engine::Sprite> m_source; // the sprite as set, before the recolouring
    std::shared_ptr<Engine::Sprite> m_shown;  // what this component put on the renderer
};

// Gives its sprite renderer a hue, saturation and value at creation, then removes itself. The hue
// turns the colour wheel by degrees; saturation and value scale (1 keeps them).
class HSVSprite : public Engine::Component {
public:
    float hue = 0;
    float saturation = 1;
    float value = 1;
    void Awake() override;
    LV_FIELDS(HSVSprite, hue, saturation, value)
};

// Widens the spacing of a text: the n-th character moves n times the spacing to the right. While
// active it sets the spacing its label draws with (the field may be changed at any time), and takes
// it away again when it is not.
class TextSpacing : public Engine::Component {
public:
    float _textSpacing = 1;
    void SetSpaceing(int space) {
        _textSpacing = static_cast<float>(space);
        Apply();
    }
    // The same shift on four corners per character, characters in order across the whole text, for
    // glyph quads built outside the label.
    void ModifyMesh(std::vector<Engine::Vector3>& quadVertices) const;

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void OnDisable() override;
    LV_FIELDS(TextSpacing, _textSpacing)

private:
    void Apply();
};

// An image that takes UI clicks only inside the 2D polygon collider of its object.
class PolygonColliderImage : public Engine::UI::Image {
public:
    Engine::PolygonCollider2D* Polygon();
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, Engine::Camera* eventCamera) override;

private:
    Engine::Handle<Engine::PolygonCollider2D> _polygon;
};

// Sets the drawing order of its object's canvas, or of the renderers below it.
class RenderLayerSorting : public Engine::Component {
public:
    bool update = false;
    bool startEnable = true;
    bool isUI = true;
    std::string sortLayerName = "Default";
    Engine::Handle<Engine::UI::GraphicRaycaster> raycaster;
    int depth = 0;

    int Depth() const { return depth; }
    void SetDepth(int value) {
        depth = value;
        RefreshDepth();
    }
    void RefreshDepth();
    void RemoveUICanvas();
    void Start() override;
    void Update() override;

    LV_FIELDS(RenderLayerSorting, update, startEnable, isUI, sortLayerName, depth)
};

// A component that can be told to clear itself.
class ClearMonoBehavir : public Engine::Component {
public:
    virtual void Clear() = 0;
};

LV_ENUM_NAMES(SetSpriteColor::Target, Sprite, Image, Text, ParticleSystem, TrailRenderer)
LV_ENUM_NAMES(SetSpriteColor::Action, ChangeColor, ChangeSprite)
