/*
 * Gives field loaders and validators a place to report to. While loading, references wait in a
 * scope as a path and a callback, since the object they name may not be built yet, and Resolve
 * later looks them up from the scope's root. Validation checks the same kind of paths against a
 * tree of names, without objects.
 */
#include "engine/templates/TemplateContext.h"

#include "engine/core/GameObject.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/FieldSet.h"

namespace Engine {

// Empty parts are left out, so a message may name only the source, or source, node and field.
void TemplateLoadContext::Error(const std::string& message) {
    std::string where = m_scope && !m_scope->source.empty() ? m_scope->source : std::string("template");
    if (!m_node.empty()) where += " node '" + m_node + "'";
    if (!m_field.empty()) where += " field '" + m_field + "'";
    m_errors.push_back(where + ": " + message);
}

// Without a scope the reference is dropped. The callback uses this context, which must live until
// the scope is resolved.
void TemplateLoadContext::DeferReference(std::string path, std::function<bool(GameObject*)> assign) {
    if (!m_scope) return;
    std::string node = m_node, field = m_field;
    // Keep the location with the reference so a late failure names where it was written.
    m_scope->references.push_back({std::move(path), [this, node, field, assign](GameObject* go) {
                                       SetLocation(node, field);
                                       return assign(go);
                                   }});
}

void TemplateLoadContext::AfterResolve(std::function<void()> f) {
    if (m_scope) m_scope->afterResolve.push_back(std::move(f));
}

void TemplateLoadContext::Resolve(Scope& scope) {
    Scope* previous = m_scope;
    m_scope = &scope;
    // Moved out first, so a callback that defers more does not change the list being walked; its
    // additions wait for another Resolve.
    auto refs = std::move(scope.references);
    scope.references.clear();
    for (auto& [path, assign] : refs) {
        GameObject* target = nullptr;
        bool found = true;
        if (path.empty()) {
            target = nullptr;
        } else if (path == ".") {
            target = scope.root;
        } else {
            std::string_view p = path;
            if (p.rfind("./", 0) == 0) p.remove_prefix(2);
            target = scope.root ? scope.root->FindChild(p) : nullptr;
            found = target != nullptr;
        }
        if (!found) {
            // Must come before Error: the callback also restores the location that the message
            // names.
            assign(nullptr);
            Error("the path '" + path + "' names no object of this template");
            continue;
        }
        if (!assign(target)) Error("the object at '" + path + "' lacks the component this field needs");
    }
    // Run once all references are assigned, so these functions can rely on them.
    auto after = std::move(scope.afterResolve);
    scope.afterResolve.clear();
    for (auto& f : after)
        f();
    m_scope = previous;
}

// Empty parts and "." are skipped, so "./a//b" finds the same node as "a/b". Among equal names the
// first child is taken.
const TemplateValidationContext::NameTree*
TemplateValidationContext::NameTree::Find(std::string_view path) const {
    const NameTree* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const NameTree* next = nullptr;
        for (const auto& c : cur->children)
            if (c.name == part) {
                next = &c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return cur;
}

// An empty path means no object and "." the root, so neither needs the tree.
void TemplateValidationContext::CheckPath(std::string_view path) {
    if (path.empty() || path == ".") return;
    if (!m_root || !m_root->Find(path))
        Issue("field '" + m_field + "': the path '" + std::string(path) +
              "' names no object of this template");
}

// An empty path counts as no asset. Without `what` the message uses the type's name.
void TemplateValidationContext::CheckAsset(std::type_index type, std::string_view path, const char* what) {
    if (path.empty()) return;
    if (!m_assets.Exists(type, path))
        Issue("field '" + m_field + "': " + (what ? std::string(what) : detail::TypeName(type)) + " '" +
              std::string(path) + "' not found");
}

} // namespace Engine
