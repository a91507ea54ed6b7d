/*
 * Binds the curves of a clip to objects below a root and writes their values at a given clip time.
 * Bind resolves paths and components once, skipping and reporting curves that find no target, and
 * Sample then applies each remaining target in curve order. Targets point into the clip's curve
 * list, so the clip must stay alive and its curves unchanged until Clear or the next Bind. Objects
 * and components are held through handles that are looked up again at every sample, so one that no
 * longer resolves is passed over.
 */
#include "engine/anim/ClipPose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/AssetSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

const char* TargetName(CurveTarget t) {
    switch (t) {
    case CurveTarget::GameObject:
        return "GameObject";
    case CurveTarget::Transform:
        return "Transform";
    case CurveTarget::Graphic:
        return "Graphic";
    case CurveTarget::Image:
        return "Image";
    case CurveTarget::Text:
        return "Text";
    case CurveTarget::SpriteRenderer:
        return "SpriteRenderer";
    case CurveTarget::CanvasGroup:
        return "CanvasGroup";
    }
    return "?";
}

// The type returned must agree with the casts in Apply. A GameObject target has no component, and
// Bind does not ask for one.
Component* FindComponent(GameObject& go, CurveTarget t) {
    switch (t) {
    case CurveTarget::GameObject:
        return nullptr;
    case CurveTarget::Transform:
        return go.transform();
    case CurveTarget::Graphic:
        return go.GetComponent<UI::Graphic>();
    case CurveTarget::Image:
        return go.GetComponent<UI::Image>();
    case CurveTarget::Text:
        return go.GetComponent<UI::Text>();
    case CurveTarget::SpriteRenderer:
        return go.GetComponent<SpriteRenderer>();
    case CurveTarget::CanvasGroup:
        return go.GetComponent<UI::CanvasGroup>();
    }
    return nullptr;
}

// Returns a reference so that Apply can overwrite a single component of its local copy; Channel
// does the same for colours.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

float& Channel(Color& c, CurveProperty p) {
    switch (p) {
    case CurveProperty::ColorR:
        return c.r;
    case CurveProperty::ColorG:
        return c.g;
    case CurveProperty::ColorB:
        return c.b;
    default:
        return c.a;
    }
}

} // namespace

// The report callback and owner name are left in place; with no targets nothing uses them until
// Bind sets them again.
void ClipPose::Clear() {
    m_clip = nullptr;
    m_keep.reset();
    m_bound = false;
    m_targets.clear();
}

void ClipPose::Bind(GameObject* root, std::shared_ptr<const AnimationClip> clip, const Reporter& report) {
    Bind(root, clip.get(), report);
    // Ownership is stored after the inner Bind, because that one calls Clear, which would release
    // it. The raw pointer overload keeps no ownership, so its caller must keep the clip alive.
    m_keep = std::move(clip);
}

void ClipPose::Bind(GameObject* root, const AnimationClip* clip, const Reporter& report) {
    Clear();
    m_clip = clip;
    m_report = report;
    if (!clip || !root) return;
    // Set as soon as there is a clip and a root, even if every curve turns out to be skipped
    // below.
    m_bound = true;
    m_owner = root->Name();
    for (const ClipCurve& curve : clip->curves) {
        Target t;
        t.curve = &curve;
        Transform* child = curve.path.empty() ? root->transform() : root->transform()->Find(curve.path);
        const std::string what = "'" + curve.path + "' (" + TargetName(curve.target) + ")";
        // The report key holds the clip and path but not the type, so several curves on the same
        // missing child share one key. The missing component report further down adds the type, as
        // one child may lack several.
        if (!child) {
            if (report)
                report("curve:" + clip->name + ":" + curve.path,
                       "Animation clip '" + clip->name + "' on '" + m_owner + "' animates " + what +
                           ", which is not below it; that curve is skipped");
            continue;
        }
        t.object = child->gameObject();
        if (curve.target != CurveTarget::GameObject) {
            Component* c = FindComponent(*child->gameObject(), curve.target);
            if (!c) {
                if (report)
                    report("curve:" + clip->name + ":" + curve.path + ":" + TargetName(curve.target),
                           "Animation clip '" + clip->name + "' on '" + m_owner + "' animates " + what +
                               ", which has no such component; that curve is skipped");
                continue;
            }
            t.component = Handle<Component>(c);
        }
        // One cache slot and one flag for each sprite key; the sprites themselves are loaded when
        // first shown.
        t.sprites.resize(curve.sprites.size());
        t.spriteLoaded.assign(curve.sprites.size(), false);
        m_targets.push_back(std::move(t));
    }
}

void ClipPose::Sample(float clipTime) {
    for (Target& t : m_targets)
        Apply(t, clipTime);
}

void ClipPose::Apply(Target& t, float clipTime) {
    const ClipCurve& curve = *t.curve;
    GameObject* go = t.object.Get();
    if (!go) return;
    if (curve.target == CurveTarget::GameObject) {
        // The curve is a number, so 0.5 is the border: 0.5 and above means active, 0.49 inactive.
        // SetActive is called only on a change, not at every sample.
        const bool active = curve.Evaluate(clipTime) >= 0.5f;
        if (go->ActiveSelf() != active) go->SetActive(active);
        return;
    }
    Component* c = t.component.Get();
    if (!c) return;
    if (curve.property == CurveProperty::Sprite) {
        if (curve.sprites.empty()) return;
        // Picks the last key at or before the time, and key 0 before the first, which matches
        // ClipCurve::SpriteAt. The index is needed here for the cache slots.
        size_t index = 0;
        for (size_t i = 0; i < curve.sprites.size(); ++i)
            if (curve.sprites[i].time <= clipTime) index = i;
        if (!t.spriteLoaded[index]) {
            // Marked before the outcome is known, so a sprite that cannot be found is tried and
            // reported once per key and binding instead of at each sample.
            t.spriteLoaded[index] = true;
            t.sprites[index] = Assets::Load<Sprite>(curve.sprites[index].sprite);
            if (!t.sprites[index] && m_report)
                m_report("sprite:" + curve.sprites[index].sprite,
                         "Animation clip '" + m_clip->name + "' on '" + m_owner + "': sprite '" +
                             curve.sprites[index].sprite + "' not found");
        }
        const std::shared_ptr<Sprite>& sprite = t.sprites[index];
        // A failed load leaves the sprite already shown in place.
        if (!sprite) return;
        if (curve.target == CurveTarget::Image) {
            auto* image = static_cast<UI::Image*>(c);
            if (image->Sprite() != sprite) image->SetSprite(sprite);
        } else {
            // FromJson accepts sprite curves for Image and SpriteRenderer alone, so the other case
            // must be a renderer.
            auto* renderer = static_cast<SpriteRenderer*>(c);
            if (renderer->Sprite() != sprite) renderer->SetSprite(sprite);
        }
        return;
    }
    const float v = curve.Evaluate(clipTime);
    switch (curve.target) {
    case CurveTarget::Transform: {
        auto* tr = static_cast<Transform*>(c);
        // Relies on the enum starting with position, rotation and scale in x, y, z order.
        // RotationY is 4, and 4 minus RotationX (3) gives axis 1, y; ScaleZ is 8, and 8 minus 6
        // gives axis 2, z.
        const int p = static_cast<int>(curve.property);
        if (p <= static_cast<int>(CurveProperty::PositionZ)) {
            // Each curve drives one axis, so the vector is read, changed in one place and written
            // back; curves for the other axes keep their results.
            Vector3 pos = tr->LocalPosition();
            Axis(pos, p) = v;
            tr->SetLocalPosition(pos);
        } else if (p <= static_cast<int>(CurveProperty::RotationZ)) {
            Vector3 e = tr->LocalEulerAngles();
            Axis(e, p - static_cast<int>(CurveProperty::RotationX)) = v;
            tr->SetLocalEulerAngles(e);
        } else {
            Vector3 s = tr->LocalScale();
            Axis(s, p - static_cast<int>(CurveProperty::ScaleX)) = v;
            tr->SetLocalScale(s);
        }
        break;
    }
    case CurveTarget::Graphic:
    case CurveTarget::Image:
    case CurveTarget::Text: {
        auto* g = static_cast<UI::Graphic*>(c);
        Color col = g->Color();
        Channel(col, curve.property) = v;
        g->SetColor(col);
        break;
    }
    case CurveTarget::SpriteRenderer: {
        auto* r = static_cast<SpriteRenderer*>(c);
        Color col = r->Color();
        Channel(col, curve.property) = v;
        r->SetColor(col);
        break;
    }
    case CurveTarget::CanvasGroup:
        static_cast<UI::CanvasGroup*>(c)->SetAlpha(v);
        break;
    // Handled by the early return above; listed so that the switch names every target.
    case CurveTarget::GameObject:
        break;
    }
}

} // namespace Engine
