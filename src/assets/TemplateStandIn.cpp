/*
 * Decode parses a bundle entry's JSON into a tree of Node values, and Instantiate walks that tree
 * to create live objects. The tree travels between them as shared_ptr<void>, so Instantiate must
 * only be given what Decode returned. It is read and never changed, so one decoded tree can serve
 * many copies.
 */
#include "src/assets/TemplateStandIn.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace Framework::Asset {
namespace {

struct Node {
    std::string name;
    bool active = true;
    std::vector<Node> children;
};

// A missing or wrongly typed field keeps its default, but a child that is not an object fails the
// whole tree. The root is depth 0, so depth 64 is still read and depth 65 is refused, which bounds
// the recursion.
bool Read(const Engine::Json& json, Node& node, int depth) {
    if (!json.is_object() || depth > 64) return false;
    if (auto it = json.find("name"); it != json.end() && it->is_string()) node.name = it->get<std::string>();
    if (auto it = json.find("active"); it != json.end() && it->is_boolean()) node.active = it->get<bool>();
    if (auto it = json.find("children"); it != json.end() && it->is_array())
        for (const auto& child : *it) {
            Node c;
            if (!Read(child, c, depth + 1)) return false;
            node.children.push_back(std::move(c));
        }
    return true;
}

void Build(const Node& node, Engine::GameObject* go) {
    for (const Node& child : node.children)
        Build(child, Engine::GameObject::Create(child.name, go));
    // Switched off only after the children have been created beneath it.
    if (!node.active) go->SetActive(false);
}

} // namespace

std::shared_ptr<void> TemplateStandIn::Decode(const AssetData& data) {
    Engine::JsonParseResult parsed = Engine::ParseJson(Engine::ToText(data.Bytes));
    auto root = std::make_shared<Node>();
    if (!parsed || !Read(parsed.Value, *root, 0)) {
        Engine::Log::Error("The template " + data.EntryPath + " in " + data.BundleName +
                           " is not a node tree");
        return nullptr;
    }
    if (root->name.empty()) root->name = data.Name;
    return root;
}

Engine::GameObject* TemplateStandIn::Instantiate(const std::shared_ptr<void>& source) {
    const Node* node = static_cast<const Node*>(source.get());
    if (!node) return nullptr;
    Engine::GameObject* go = Engine::GameObject::Create(node->name + "(Clone)");
    if (go) Build(*node, go);
    return go;
}

} // namespace Framework::Asset
