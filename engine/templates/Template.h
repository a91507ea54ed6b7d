#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

#include "engine/templates/TemplateContext.h"

namespace Engine {

// One node of an object template, as written:
//   {"name": "bg", "active": true, "layer": 5, "tag": "...",
//    "transform": {"position": [x, y, z], "rotation": [ex, ey, ez], "scale": [sx, sy, sz]},
//    "rectTransform": {"anchorMin": [..], "anchorMax": [..], "pivot": [..], "anchoredPosition": [..],
//                      "sizeDelta": [..]} (or "anchor": "stretch" | "center" | "top-left" ..., "size": [w,
//                      h], "offsetMin"/"offsetMax", "rotation", "scale", "z"),
//    "components": [{"Image": {"sprite": "Texture/ui/panel", "color": "#ffd27a"}}, {"Button": {}}],
//    "children": [ ... ],
//    "template": "Prefab/Common/Item"}   (a nested template: this node's keys then override its root)
// A node without "transform" under a rect-transform parent gets a rect transform too.
struct TemplateNode {
    struct ComponentEntry {
        std::string type;
        Engine::Json fields;
    };
    std::string name = "GameObject";
    bool hasName = false;
    bool active = true;
    bool hasActive = false;
    Engine::Json layer; // null when not given
    Engine::Json tag;
    Engine::Json transform;
    Engine::Json rectTransform;
    std::vector<ComponentEntry> components;
    std::vector<TemplateNode> children;
    std::string nestedTemplate;
};

// An object template: a tree of nodes read from JSON text. A template whose root has "scene": true
// describes a scene; its root's children are the scene's root objects.
class Template {
public:
    // Null when the text is not a JSON object. Parts of the tree that are not well formed (unknown keys,
    // "components" or "children" that are not lists, children that are not objects, trees nested too
    // deep) are left out and kept as problems; they are also added to `errors`, or logged without it.
    static std::shared_ptr<Template> Parse(std::string_view json, std::string sourceName,
                                           std::vector<std::string>* errors = nullptr);

    const TemplateNode& Root() const { return m_root; }
    const std::string& Source() const { return m_source; }
    bool IsScene() const { return m_scene; }
    // What was left out while reading, by node path ("Root/Panel/Button").
    const std::vector<TemplateIssue>& Problems() const { return m_problems; }

private:
    TemplateNode m_root;
    std::string m_source;
    bool m_scene = false;
    std::vector<TemplateIssue> m_problems;
};

} // namespace Engine
