#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"

#include "engine/templates/TemplateContext.h"

namespace Engine {

class AssetSource;
class GameObject;
class Transform;
struct TemplateNode;
namespace UI {
class RectTransform;
}

// Builds the objects of template nodes (inactive, fields loaded, references queued in a scope). Used by
// Instantiate and the scene builder; the caller resolves the scope and activates the result.
class TemplateBuilder {
public:
    explicit TemplateBuilder(AssetSource& assets);

    // The root of an instantiation, detached and inactive; `futureParent` decides its transform kind.
    GameObject* BuildRoot(const TemplateNode& node, GameObject* futureParent,
                          std::unique_ptr<GameObject>& owned, TemplateLoadContext::Scope& scope);
    // A node under an (inactive) parent; `scopeRoot` makes it the root the scope's paths start at.
    GameObject* BuildChild(const TemplateNode& node, GameObject* parent, const std::string& path,
                           TemplateLoadContext::Scope& scope, bool scopeRoot = false);

    TemplateLoadContext& Context() { return m_ctx; }
    const std::vector<std::string>& Errors() const { return m_errors; }
    // Whether the built root should be activated (its "active" as written).
    bool RootActive() const { return m_rootActive; }

private:
    GameObject* Build(const TemplateNode& node, GameObject* parent, std::unique_ptr<GameObject>* owned,
                      GameObject* hintParent, const std::string& path, TemplateLoadContext::Scope& scope,
                      bool scopeRoot);
    void Apply(const TemplateNode& node, GameObject* go, GameObject* parent, const std::string& path,
               TemplateLoadContext::Scope& scope);
    void Error(const std::string& path, const std::string& source, const std::string& message);

    AssetSource& m_assets;
    std::vector<std::string> m_errors;
    TemplateLoadContext m_ctx;
    bool m_rootActive = true;
    int m_depth = 0;
};

// Reads a node's "rectTransform" / "transform" objects onto a transform; shared with the validator.
namespace TemplateTransforms {
void ApplyRect(UI::RectTransform* rt, const Engine::Json& j, std::vector<std::string>& errors,
               const std::string& where);
void ApplyTransform(Transform* t, const Engine::Json& j, std::vector<std::string>& errors,
                    const std::string& where);
// Layer by number or name; -1 (and an error) when unknown.
int ParseLayer(const Engine::Json& j, std::vector<std::string>& errors, const std::string& where);
} // namespace TemplateTransforms

} // namespace Engine
