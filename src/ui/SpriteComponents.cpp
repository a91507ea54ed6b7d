/*
 * Adjusts how sprites, text and renderers on an object look, sort and take input. SetSpriteColor
 * puts one colour and sprite interface over several component types, and SpriteHelper uses its
 * colour-to-sprite list to match a coloured ancestor. HSVSprite passes its values to
 * RendererParams and removes itself; RendererParams then recolours each newly assigned sprite. The
 * others handle letter spacing, polygon-shaped hit areas and sorting depth.
 */
#include "src/ui/SpriteComponents.h"

#include <map>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "src/ui/CanvasDepth.h"
#include "src/ui/SpriteRecolor.h"

LV_REGISTER_COMPONENT(SetSpriteColor)
LV_REGISTER_COMPONENT(SpriteHelper)
LV_REGISTER_COMPONENT(RendererParams)
LV_REGISTER_COMPONENT(HSVSprite)
LV_REGISTER_COMPONENT(TextSpacing)
LV_REGISTER_COMPONENT(PolygonColliderImage)
LV_REGISTER_COMPONENT(RenderLayerSorting)

Engine::Color RealColors::Get(ItemColor color) {
    switch (color) {
    case ItemColor::Red:
        return {0.85f, 0.11f, 0, 1};
    case ItemColor::Green:
        return {0.59f, 0.9f, 0.09f, 1};
    case ItemColor::Blue:
        return {0.04f, 0.41f, 0.99f, 1};
    case ItemColor::Yellow:
        return {1, 0.84f, 0, 1};
    case ItemColor::Purple:
        return {0.95f, 0.09f, 0.98f, 1};
    case ItemColor::Orange:
        return {1, 0.39f, 0, 1};
    // A colour without an entry becomes opaque white.
    default:
        return {1, 1, 1, 1};
    }
}

Engine::Component* SetSpriteColor::component() {
    // The found component is kept in a handle, and target is not read again while that component
    // lives. An empty handle repeats the search on each call, so a component added later is still
    // found.
    if (!_looked || !_component) {
        _looked = true;
        Engine::GameObject* go = gameObject();
        Engine::Component* c = nullptr;
        switch (target) {
        case Target::Sprite:
            c = go->GetComponent<Engine::SpriteRenderer>();
            break;
        case Target::Image:
            c = go->GetComponent<Engine::UI::Image>();
            break;
        case Target::Text:
            c = go->GetComponent<Engine::UI::Text>();
            break;
        case Target::ParticleSystem:
            c = go->GetComponent<Engine::ParticleSystem>();
            break;
        case Target::TrailRenderer:
            c = go->GetComponent<Engine::TrailRenderer>();
            break;
        }
        _component = c;
    }
    return _component.Get();
}

Engine::Color SetSpriteColor::color() {
    Engine::Component* c = component();
    if (auto* s = dynamic_cast<Engine::SpriteRenderer*>(c)) return s->Color();
    if (auto* t = dynamic_cast<Engine::TrailRenderer*>(c)) return t->startColor;
    // The Graphic cast serves both the Image and the Text target.
    if (auto* g = dynamic_cast<Engine::UI::Graphic*>(c)) return g->Color();
    if (auto* p = dynamic_cast<Engine::ParticleSystem*>(c)) return p->main.startColor;
    return Engine::Color::White();
}

// Writes through whichever component is bound and does nothing without one. A trail gets the same
// colour at both ends, which keeps color() truthful, as that reads only the start.
void SetSpriteColor::SetColor(Engine::Color value) {
    Engine::Component* c = component();
    if (auto* s = dynamic_cast<Engine::SpriteRenderer*>(c))
        s->SetColor(value);
    else if (auto* t = dynamic_cast<Engine::TrailRenderer*>(c))
        t->startColor = t->endColor = value;
    else if (auto* g = dynamic_cast<Engine::UI::Graphic*>(c))
        g->SetColor(value);
    else if (auto* p = dynamic_cast<Engine::ParticleSystem*>(c))
        p->main.startColor = value;
}

std::shared_ptr<Engine::Sprite> SetSpriteColor::sprite() {
    Engine::Component* c = component();
    // Only the Sprite and Image targets have a sprite. For the others this returns null, and
    // SetSprite ignores the value.
    if (target == Target::Sprite)
        if (auto* s = dynamic_cast<Engine::SpriteRenderer*>(c)) return s->Sprite();
    if (target == Target::Image)
        if (auto* i = dynamic_cast<Engine::UI::Image*>(c)) return i->Sprite();
    return nullptr;
}

void SetSpriteColor::SetSprite(std::shared_ptr<Engine::Sprite> value) {
    Engine::Component* c = component();
    if (target == Target::Sprite) {
        if (auto* s = dynamic_cast<Engine::SpriteRenderer*>(c)) s->SetSprite(std::move(value));
    } else if (target == Target::Image) {
        if (auto* i = dynamic_cast<Engine::UI::Image*>(c)) i->SetSprite(std::move(value));
    }
}

// Answers only in sprite-changing mode. If a colour is listed twice, the first entry wins.
std::shared_ptr<Engine::Sprite> SetSpriteColor::GetSprite(ItemColor c) const {
    if (action != Action::ChangeSprite) return nullptr;
    for (const SpriteInfo& info : sprites)
        if (info.color == c) return info.sprite;
    return nullptr;
}

void SetSpriteColor::SetColor(ItemColor itemColor, bool changeAlpha) {
    if (action == Action::ChangeColor) {
        Engine::Color c = RealColors::Get(itemColor);
        // Keeps the current transparency: Red over a half-transparent object gives 0.85, 0.11, 0
        // with alpha 0.5 instead of 1.
        if (!changeAlpha) c.a = color().a;
        SetColor(c);
        return;
    }
    for (const SpriteInfo& info : sprites)
        if (info.color == itemColor) {
            // The first entry for the colour ends the search. If its sprite is null the current
            // picture stays, and a later duplicate is not tried.
            if (info.sprite) SetSprite(info.sprite);
            return;
        }
}

// A given sprite is shown directly. Null means choose by colour: the parent is asked for an
// IColored component, then the grandparent, and the matching entry of this object's SetSpriteColor
// list is used. If any link is missing, the current sprite stays.
void SpriteHelper::SetTeture(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::SpriteRenderer* r = renderer.Get();
    if (sprite) {
        if (r) r->SetSprite(std::move(sprite));
        return;
    }
    auto coloredOn = [](Engine::GameObject* go) -> IColored* {
        if (!go) return nullptr;
        for (const auto& c : go->Components())
            if (auto* colored = dynamic_cast<IColored*>(c.get())) return colored;
        return nullptr;
    };
    Engine::GameObject* parent = gameObject()->Parent();
    IColored* colored = coloredOn(parent);
    if (!colored && parent) colored = coloredOn(parent->Parent());
    if (!colored) return;
    // Only the setter's list is used. Its action and target play no part, since the sprite goes to
    // this helper's own renderer.
    SetSpriteColor* setter = GetComponent<SetSpriteColor>();
    if (!setter || !r) return;
    for (const auto& info : setter->sprites)
        if (info.color == colored->color()) {
            r->SetSprite(info.sprite);
            return;
        }
}

void HSVSprite::Awake() {
    RendererParams* params = GetComponent<RendererParams>();
    // An existing RendererParams is reused, so other parameters already set on it survive.
    if (!params) params = gameObject()->AddComponent<RendererParams>();
    params->params.SetFloat("_Hue", hue);
    params->params.SetFloat("_Saturation", saturation);
    params->params.SetFloat("_Value", value);
    params->Refresh();
    // Only this component is removed, not the object. Its values now live in RendererParams, so it
    // has no further work.
    Engine::Object::Destroy(this);
}

void RendererParams::Refresh() {
    Engine::SpriteRenderer* r = GetComponent<Engine::SpriteRenderer>();
    if (!r) return;
    if (!params.HasFloat("_Hue") && !params.HasFloat("_Saturation") && !params.HasFloat("_Value")) return;
    // m_source is the untouched sprite and m_shown the recoloured one made from it. If the
    // renderer still shows m_shown, the source is kept, so a second refresh with a new hue starts
    // from the original instead of recolouring the recoloured copy. Any other sprite on the
    // renderer was set from outside and becomes the new source.
    if (r->Sprite() != m_shown || !m_source) m_source = r->Sprite();
    m_shown = SpriteRecolor::Hsv(m_source, params.GetFloat("_Hue", 0), params.GetFloat("_Saturation", 1),
                                 params.GetFloat("_Value", 1));
    r->SetSprite(m_shown);
}

void RendererParams::LateUpdate() {
    // A sprite set since the last refresh (a colour swap, an animation) gets the parameters too.
    Engine::SpriteRenderer* r = GetComponent<Engine::SpriteRenderer>();
    // Refresh leaves m_shown on the renderer, so the recolouring is not repeated every frame for
    // an unchanged sprite.
    if (r && r->Sprite() != m_shown) Refresh();
}

void TextSpacing::ModifyMesh(std::vector<Engine::Vector3>& quadVertices) const {
    if (!IsActiveAndEnabled() || quadVertices.empty()) return;
    // Expects four consecutive vertices per character, so i / 4 is the character's index. With a
    // spacing of 2, vertices 4 to 7 move by 2 and 8 to 11 by 4; the first character stays put,
    // which is why the loop starts at 4.
    for (size_t i = 4; i < quadVertices.size(); ++i)
        quadVertices[i].x += _textSpacing * static_cast<float>(i / 4);
}

void TextSpacing::Apply() {
    if (!IsActiveAndEnabled()) return;
    // Hands the spacing to the text component itself, without going through ModifyMesh.
    if (auto* text = GetComponent<Engine::UI::Text>()) text->SetCharacterSpacing(_textSpacing);
}

void TextSpacing::OnDisable() {
    // Has no enabled check, unlike Apply, because it runs when the component is being switched
    // off. Spacing returns to zero, not to a remembered earlier value.
    if (auto* text = GetComponent<Engine::UI::Text>()) text->SetCharacterSpacing(0);
}

Engine::PolygonCollider2D* PolygonColliderImage::Polygon() {
    if (!_polygon) _polygon = GetComponent<Engine::PolygonCollider2D>();
    return _polygon.Get();
}

bool PolygonColliderImage::IsRaycastLocationValid(Engine::Vector2 screenPoint, Engine::Camera* eventCamera) {
    Engine::PolygonCollider2D* polygon = Polygon();
    // Without a polygon no point counts as a hit.
    if (!polygon) return false;
    Engine::Vector3 world;
    if (!Engine::UI::RectTransformUtility::ScreenPointToWorldPointInRectangle(GetRectTransform(), screenPoint,
                                                                              eventCamera, world))
        return false;
    // The screen point has been projected onto the rectangle's plane, and the polygon is tested in
    // world x and y with the depth dropped.
    return polygon->OverlapPoint({world.x, world.y});
}

void RenderLayerSorting::RefreshDepth() {
    Engine::GameObject* go = gameObject();
    if (isUI) {
        // A UI object is sorted through its canvas, and the raycaster that comes back is kept.
        // Other objects go through the loop below, which gives the renderers it finds one common
        // order, replacing any order they had among themselves.
        raycaster = ApplyCanvasDepth(go, sortLayerName, depth);
        return;
    }
    for (Engine::Renderer* r : go->GetComponentsInChildren<Engine::Renderer>(false)) {
        r->SetSortingLayerName(sortLayerName);
        r->SetSortingOrder(depth);
    }
}

void RenderLayerSorting::RemoveUICanvas() {
    if (!isUI) return;
    Engine::GameObject* go = gameObject();
    // The raycaster goes first because it works on the canvas removed after it.
    if (auto* ray = go->GetComponent<Engine::UI::GraphicRaycaster>()) Engine::Object::Destroy(ray);
    if (auto* canvas = go->GetComponent<Engine::UI::Canvas>()) Engine::Object::Destroy(canvas);
}

void RenderLayerSorting::Start() {
    if (startEnable) RefreshDepth();
}

void RenderLayerSorting::Update() {
    if (!update) return;
    // The flag is a one-time request: set it to true and the depth is applied at the next Update,
    // then not again until it is set anew.
    update = false;
    RefreshDepth();
}
