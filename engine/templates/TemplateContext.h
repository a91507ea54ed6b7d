#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class AssetSource;
class Component;
class GameObject;
struct TemplateNode;

// Where template field loaders report to while a template is being instantiated: problems, object
// references (slash paths from the root of the template they are written in) to resolve once the tree
// exists, and assets to load through the asset source.
class TemplateLoadContext {
public:
    struct Scope {
        GameObject* root = nullptr;
        std::string source;
        std::vector<std::pair<std::string, std::function<bool(GameObject*)>>> references;
        std::vector<std::function<void()>> afterResolve;
    };

    TemplateLoadContext(AssetSource& assets, std::vector<std::string>& errors)
        : m_assets(assets), m_errors(errors) {}

    AssetSource& Assets() const { return m_assets; }
    void Error(const std::string& message);
    // `assign` gets the object at `path` (null when the path is empty) and answers whether it could use it.
    void DeferReference(std::string path, std::function<bool(GameObject*)> assign);
    void AfterResolve(std::function<void()> f);
    size_t PendingReferences() const { return m_scope ? m_scope->references.size() : 0; }

    // Builder side.
    void SetScope(Scope* scope) { m_scope = scope; }
    Scope* CurrentScope() const { return m_scope; }
    void SetLocation(std::string node, std::string field) {
        m_node = std::move(node);
        m_field = std::move(field);
    }
    const std::string& Node() const { return m_node; }
    const std::string& FieldName() const { return m_field; }
    // Resolves the scope's references; unresolved paths are reported.
    void Resolve(Scope& scope);

private:
    AssetSource& m_assets;
    std::vector<std::string>& m_errors;
    Scope* m_scope = nullptr;
    std::string m_node, m_field;
};

// Maps objects and components of an original tree to their copies while a live object is cloned, so
// references inside the cloned tree point into the copy and references outside it stay as they were.
class CloneContext {
public:
    void Map(const void* original, void* copy) { m_map[original] = copy; }
    template <class T> T* Remap(T* original) const {
        auto it = m_map.find(original);
        return it == m_map.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const void*, void*> m_map;
};

// One problem the validator found in a template.
struct TemplateIssue {
    std::string node; // slash path of the node inside the template
    std::string message;
};

// What field validators check against: the names of the template's tree (for reference paths) and the
// asset source (for asset paths).
class TemplateValidationContext {
public:
    struct NameTree {
        std::string name;
        std::vector<NameTree> children;
        const NameTree* Find(std::string_view path) const;
    };

    TemplateValidationContext(AssetSource& assets, std::vector<TemplateIssue>& issues)
        : m_assets(assets), m_issues(issues) {}

    void Issue(const std::string& message) { m_issues.push_back({m_node, message}); }
    void CheckPath(std::string_view path);
    void CheckAsset(std::type_index type, std::string_view path, const char* what);

    // Validator side.
    void SetScope(const NameTree* root) { m_root = root; }
    const NameTree* Scope() const { return m_root; }
    void SetNode(std::string node) { m_node = std::move(node); }
    void SetField(std::string field) { m_field = std::move(field); }
    const std::string& Field() const { return m_field; }
    AssetSource& Assets() const { return m_assets; }

private:
    AssetSource& m_assets;
    std::vector<TemplateIssue>& m_issues;
    const NameTree* m_root = nullptr;
    std::string m_node, m_field;
};

} // namespace Engine
