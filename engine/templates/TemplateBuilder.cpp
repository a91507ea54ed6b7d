/*
 * Turns template nodes into game objects. Build makes the object for one node, either directly or
 * by first building the template the node names, and then calls Apply, which sets layer, tag and
 * transform, adds the components and calls Build again for the children. References between
 * objects are queued in the scope passed along. A nested template's scope is resolved as soon as
 * its tree stands, while the outermost one is left to the caller. Problems go into one error list
 * and building carries on with what remains.
 */
#include "engine/templates/TemplateBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLimits.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
constexpr int kMaxNesting = TemplateLimits::kMaxNesting;

// Writes `v` only when the whole value is well formed, so on failure the caller keeps what it had.
bool ReadVec2(const Json& j, Vector2& v) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    v = {j[0].get<float>(), j[1].get<float>()};
    return true;
}
// Takes two or three numbers and fills a missing z with 0: [3, 4] becomes (3, 4, 0). For a scale
// that 0 would flatten the object, so the scale callers check the array size and put 1 there.
bool ReadVec3(const Json& j, Vector3& v) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (const auto& e : j)
        if (!e.is_number()) return false;
    v = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
    return true;
}

// The lower and upper anchor corners, with y growing upwards. An axis on which `min` and `max`
// differ is stretched.
struct AnchorPreset {
    const char* name;
    Vector2 min, max;
};
const AnchorPreset kPresets[] = {
    {"stretch", {0, 0}, {1, 1}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"middle", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}},
};
} // namespace

namespace TemplateTransforms {

// Whole numbers are taken as they are, strings are looked up as layer names. 7 gives 7, while 32
// and 7.5 give an error and -1, on which Apply leaves the object's layer alone.
int ParseLayer(const Json& j, std::vector<std::string>& errors, const std::string& where) {
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < 32) return j.get<int>();
    if (j.is_string()) {
        int l = LayerMask::NameToLayer(j.get_ref<const std::string&>());
        if (l >= 0) return l;
    }
    errors.push_back((where.empty() ? std::string() : where + ": ") + "layer " + j.dump() +
                     " is neither 0..31 nor a layer name");
    return -1;
}

// Starts from the rectangle's current values, so keys that are not given change nothing. This lets
// a node override single values of a nested template's root.
void ApplyRect(UI::RectTransform* rt, const Json& j, std::vector<std::string>& errors,
               const std::string& where) {
    if (!rt || !j.is_object()) return;
    Vector2 amin = rt->AnchorMin(), amax = rt->AnchorMax(), pivot = rt->Pivot(), ap = rt->AnchoredPosition(),
            sd = rt->SizeDelta();
    std::optional<Vector2> offsetMin, offsetMax;
    std::optional<Vector3> rotation, scale;
    std::optional<float> z;
    // Found out before the loop, so that an "anchor" preset knows of a size whatever order the
    // keys come in.
    bool sizeGiven = j.contains("sizeDelta") || j.contains("size");
    auto bad = [&](const std::string& key, const char* want) {
        errors.push_back(where + ": rectTransform \"" + key + "\" must be " + want);
    };
    for (const auto& [key, value] : j.items()) {
        Vector2 v;
        Vector3 v3;
        if (key == "anchor") {
            bool found = false;
            if (value.is_string())
                for (const auto& p : kPresets)
                    if (value.get_ref<const std::string&>() == p.name) {
                        amin = p.min;
                        amax = p.max;
                        found = true;
                        // A stretched rectangle fills its parent unless a size says otherwise.
                        if (!sizeGiven) {
                            // Only the stretched axes are cleared: "top-stretch" runs from (0, 1)
                            // to (1, 1), so a new 100 by 100 rectangle gets the size delta (0,
                            // 100), as wide as its parent and still 100 high.
                            if (p.min.x != p.max.x) sd.x = 0;
                            if (p.min.y != p.max.y) sd.y = 0;
                        }
                    }
            if (!found)
                errors.push_back(where + ": rectTransform anchor " + value.dump() +
                                 " is not a preset such as \"stretch\", \"center\" or \"top-left\"");
        } else if (key == "anchorMin") {
            // Both branches need the same type, and `bad` returns nothing, hence the cast of the
            // assignment to void.
            ReadVec2(value, v) ? void(amin = v) : bad(key, "[x, y]");
        } else if (key == "anchorMax") {
            ReadVec2(value, v) ? void(amax = v) : bad(key, "[x, y]");
        } else if (key == "pivot") {
            ReadVec2(value, v) ? void(pivot = v) : bad(key, "[x, y]");
        } else if (key == "anchoredPosition" || key == "position") {
            ReadVec2(value, v) ? void(ap = v) : bad(key, "[x, y]");
        } else if (key == "sizeDelta" || key == "size") {
            ReadVec2(value, v) ? void(sd = v) : bad(key, "[width, height]");
        } else if (key == "offsetMin") {
            ReadVec2(value, v) ? void(offsetMin = v) : bad(key, "[left, bottom]");
        } else if (key == "offsetMax") {
            ReadVec2(value, v) ? void(offsetMax = v) : bad(key, "[right, top] (negative inwards)");
        } else if (key == "rotation") {
            ReadVec3(value, v3) ? void(rotation = v3) : bad(key, "Euler angles [x, y, z]");
        } else if (key == "scale") {
            ReadVec3(value, v3) ? void(scale = v3) : bad(key, "[x, y, z]");
        } else if (key == "z") {
            value.is_number() ? void(z = value.get<float>()) : bad(key, "a number");
        } else {
            errors.push_back(where + ": unknown rectTransform key \"" + key + "\"");
        }
    }
    // Set writes anchors, position and size together, so the offsets have to come after it or they
    // would be overwritten.
    rt->Set(amin, amax, pivot, ap, sd);
    if (offsetMin) rt->SetOffsetMin(*offsetMin);
    if (offsetMax) rt->SetOffsetMax(*offsetMax);
    // x and y are read back here rather than taken from `ap`, because the offsets may have moved
    // the rectangle.
    if (z) rt->SetAnchoredPosition3D({rt->AnchoredPosition().x, rt->AnchoredPosition().y, *z});
    if (rotation) rt->SetLocalEulerAngles(*rotation);
    // `scale` is only set from the key "scale", so the lookup finds it. [2, 2] becomes (2, 2, 1).
    if (scale) rt->SetLocalScale(j["scale"].size() == 2 ? Vector3{scale->x, scale->y, 1} : *scale);
}

// Each good value is written at once and absent keys keep the current one. The value is checked
// before the key, so an unknown key is reported as unknown only if it holds a vector.
void ApplyTransform(Transform* t, const Json& j, std::vector<std::string>& errors, const std::string& where) {
    if (!t || !j.is_object()) return;
    for (const auto& [key, value] : j.items()) {
        Vector3 v;
        if (!ReadVec3(value, v)) {
            errors.push_back(where + ": transform \"" + key + "\" must be [x, y, z]");
            continue;
        }
        if (key == "position")
            t->SetLocalPosition(v);
        else if (key == "rotation")
            t->SetLocalEulerAngles(v);
        else if (key == "scale")
            t->SetLocalScale(value.size() == 2 ? Vector3{v.x, v.y, 1} : v);
        else
            errors.push_back(where + ": unknown transform key \"" + key + "\"");
    }
}

} // namespace TemplateTransforms

// The context keeps a reference to `m_errors`, so errors of both end up in one list in the order
// they occur. `m_errors` must stay declared before `m_ctx`.
TemplateBuilder::TemplateBuilder(AssetSource& assets) : m_assets(assets), m_ctx(assets, m_errors) {}

void TemplateBuilder::Error(const std::string& path, const std::string& source, const std::string& message) {
    m_errors.push_back((source.empty() ? std::string("template") : source) + " node '" + path +
                       "': " + message);
}

// `futureParent` is passed only as a hint for transform kind and layer; the object is not attached
// to it. `owned` holds the object and the returned pointer merely refers to it.
GameObject* TemplateBuilder::BuildRoot(const TemplateNode& node, GameObject* futureParent,
                                       std::unique_ptr<GameObject>& owned,
                                       TemplateLoadContext::Scope& scope) {
    return Build(node, nullptr, &owned, futureParent, node.name, scope, true);
}

GameObject* TemplateBuilder::BuildChild(const TemplateNode& node, GameObject* parent, const std::string& path,
                                        TemplateLoadContext::Scope& scope, bool scopeRoot) {
    return Build(node, parent, nullptr, parent, path, scope, scopeRoot);
}

// A non-null `owned` means the root of an instantiation, null means a child created under
// `parent`. If the nested template is too deep or cannot be loaded, the error is noted and the
// node is built as a plain object from its own keys.
GameObject* TemplateBuilder::Build(const TemplateNode& node, GameObject* parent,
                                   std::unique_ptr<GameObject>* owned, GameObject* hintParent,
                                   const std::string& path, TemplateLoadContext::Scope& scope,
                                   bool scopeRoot) {
    if (!node.nestedTemplate.empty()) {
        std::shared_ptr<Template> nested;
        // `m_depth` counts the templates currently open around this node. With a limit of 16, a
        // template that includes itself is opened 16 times below the first, and the next inclusion
        // is refused.
        if (m_depth >= kMaxNesting)
            Error(path, scope.source,
                  "templates nested more than " + std::to_string(kMaxNesting) + " deep (a cycle?)");
        else if (!(nested = m_assets.Load<Template>(node.nestedTemplate)))
            Error(path, scope.source, "nested template '" + node.nestedTemplate + "' not found");
        if (nested) {
            // The nested template has its own paths; this node then adds to and overrides its root.
            TemplateLoadContext::Scope inner{nullptr, nested->Source(), {}, {}};
            ++m_depth;
            GameObject* go = Build(nested->Root(), parent, owned, hintParent, path, inner, true);
            --m_depth;
            // Done before the node's own keys are applied, so the nested template's references see
            // only its own tree and not the children this node adds. `inner` also ends with this
            // block.
            m_ctx.Resolve(inner);
            if (scopeRoot) scope.root = go;
            // Without a written name the nested root keeps its own instead of becoming
            // "GameObject".
            if (node.hasName) go->SetName(node.name);
            Apply(node, go, hintParent, path, scope);
            // Without a written "active" the nested root's value stands. An instantiation's root
            // must stay inactive for now, so its value is only noted for RootActive.
            if (node.hasActive) {
                if (owned)
                    m_rootActive = node.active;
                else
                    go->SetActive(node.active);
            }
            return go;
        }
    }
    GameObject* go;
    if (owned) {
        *owned = std::make_unique<GameObject>(node.name);
        go = owned->get();
        // Switched off before the first component is added; the caller activates it once the
        // references are resolved.
        go->SetActive(false);
        m_rootActive = node.active;
    } else {
        go = GameObject::Create(node.name, parent);
    }
    if (scopeRoot) scope.root = go;
    Apply(node, go, hintParent, path, scope);
    if (!owned) go->SetActive(node.active);
    return go;
}

// Runs twice on a nested template's root: first with that template's root node, then with the node
// that includes it. The second pass must therefore leave alone whatever its node does not give.
// Components and children are added to those already there.
void TemplateBuilder::Apply(const TemplateNode& node, GameObject* go, GameObject* parent,
                            const std::string& path, TemplateLoadContext::Scope& scope) {
    const std::string where =
        (scope.source.empty() ? std::string("template") : scope.source) + " node '" + path + "'";
    auto& registry = ComponentRegistry::Instance();
    const bool parentIsRect = parent && dynamic_cast<UI::RectTransform*>(parent->transform());
    bool needsRect = false;
    // Looks ahead at the component types, because the kind of transform has to be settled before
    // the components are created.
    for (const auto& entry : node.components)
        if (const ComponentType* type = registry.Find(entry.type); type && type->needsRectTransform)
            needsRect = true;
    // A written "transform" keeps the object plain even under a rect parent or with a component
    // that wants a rect, unless it has a rect transform already or "rectTransform" is given too.
    const bool isRect = !node.rectTransform.is_null() || dynamic_cast<UI::RectTransform*>(go->transform()) ||
                        (parentIsRect && node.transform.is_null()) || (needsRect && node.transform.is_null());
    if (!node.layer.is_null()) {
        int layer = TemplateTransforms::ParseLayer(node.layer, m_errors, where);
        if (layer >= 0) go->SetLayer(layer);
    } else if (node.nestedTemplate.empty()) {
        // A node that includes a template skips this, since the nested root has already got its
        // layer and inheriting again would overwrite it.
        go->SetLayer(parent ? parent->Layer() : (isRect ? LayerMask::kUI : LayerMask::kDefault));
    }
    if (node.tag.is_string()) go->SetTag(node.tag.get<std::string>());
    if (isRect) {
        // Has to be asked before Ensure, after which the answer would be lost. A nested root that
        // already has a rectangle keeps its values.
        const bool fresh = !dynamic_cast<UI::RectTransform*>(go->transform());
        UI::RectTransform* rt = UI::RectTransform::Ensure(go);
        // A new rectangle starts centred on its parent, whatever the plain transform's position meant.
        if (fresh) rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        TemplateTransforms::ApplyRect(rt, node.rectTransform, m_errors, where);
        if (!node.transform.is_null())
            Error(path, scope.source, "has both \"transform\" and \"rectTransform\"");
    } else {
        TemplateTransforms::ApplyTransform(go->transform(), node.transform, m_errors, where);
    }

    for (const auto& entry : node.components) {
        const ComponentType* type = registry.Find(entry.type);
        if (!type) {
            Error(path, scope.source, "unknown component type '" + entry.type + "'");
            continue;
        }
        if (!type->create) {
            Error(path, scope.source, "component type '" + entry.type + "' cannot be created (abstract)");
            continue;
        }
        Component* c = go->AddComponent(type->create());
        // A copy, because "enabled" is taken out below and the node belongs to a template that may
        // be built again.
        TemplateJson fields = entry.fields;
        if (auto it = fields.find("enabled"); it != fields.end()) {
            if (it->is_boolean()) c->SetEnabled(it->get<bool>());
            fields.erase(it);
        }
        // The context is shared with nested builds, so it is pointed at this node before each
        // load. References the fields defer then land in this scope.
        m_ctx.SetScope(&scope);
        m_ctx.SetLocation(path, "");
        type->fields.LoadObject(c, fields, m_ctx, type->name.c_str());
        m_ctx.SetLocation({}, {});
    }
    // Children come last because their Apply looks at this object's transform and layer to choose
    // their own.
    for (const auto& child : node.children)
        Build(child, go, nullptr, go, path + "/" + child.name, scope, false);
}

} // namespace Engine
