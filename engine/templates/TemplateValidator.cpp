/*
 * Gathers problems in two stages. The template's own problems, those its nested templates carry
 * and the findings of MeasureTemplate come first, and the nodes are walked only when the measure
 * found nothing against building. That walk needs a tree of names with nested templates expanded,
 * built beforehand, and then visits the template's own nodes, checking each one against that tree
 * through one shared validation context. Nodes inside nested templates add names to the tree but
 * are not visited themselves.
 */
#include "engine/templates/TemplateValidator.h"

#include <set>

#include "engine/templates/AssetSource.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateLimits.h"
#include "engine/templates/TemplateMeasure.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
using NameTree = TemplateValidationContext::NameTree;

class Validator {
public:
    Validator(AssetSource& assets, std::vector<TemplateIssue>& issues)
        : m_assets(assets), m_ctx(assets, issues) {}

    // The names a node contributes to path lookups, following nested templates.
    NameTree Names(const TemplateNode& node, int depth) {
        // This plain entry stays when the nested template cannot be loaded, so the node can still
        // be found by its own name.
        NameTree tree{node.name, {}};
        if (!node.nestedTemplate.empty() && depth < 16) {
            if (auto nested = m_assets.Load<Template>(node.nestedTemplate)) {
                // The nested root replaces the whole entry, name included, and the node's name is
                // put back only if it gave one. A node named "Shop" that includes a root "Panel"
                // is found as "Shop"; with hasName false it is found as "Panel".
                tree = Names(nested->Root(), depth + 1);
                if (node.hasName) tree.name = node.name;
            }
        }
        // Own children follow those of the nested root. They get the same depth because depth
        // counts template nesting, not object levels.
        for (const auto& c : node.children)
            tree.children.push_back(Names(c, depth));
        return tree;
    }

    // The path grows with each level while the scope stays the same tree for the whole walk. It is
    // held by pointer, so it must outlive the walk.
    void Node(const TemplateNode& node, const std::string& path, const NameTree* scope) {
        m_ctx.SetScope(scope);
        m_ctx.SetNode(path);
        if (!node.nestedTemplate.empty() && !m_assets.Load<Template>(node.nestedTemplate)) {
            // A failed load alone does not tell a missing file from one with the wrong content, so
            // Exists picks the message.
            const bool exists = m_assets.Exists(std::type_index(typeid(Template)), node.nestedTemplate);
            m_ctx.Issue("nested template '" + node.nestedTemplate + "' " +
                        (exists ? "is not a template (not a JSON object)" : "not found"));
        }
        if (!node.layer.is_null()) {
            std::vector<std::string> errors;
            TemplateTransforms::ParseLayer(node.layer, errors, "");
            for (auto& e : errors)
                m_ctx.Issue(e);
        }
        CheckTransforms(node, path);
        auto& registry = ComponentRegistry::Instance();
        for (const auto& entry : node.components) {
            const ComponentType* type = registry.Find(entry.type);
            if (!type) {
                m_ctx.Issue("unknown component type '" + entry.type + "'");
                continue;
            }
            // A copy, so "enabled" can be checked here and taken out without changing the
            // template; ValidateObject then sees only the remaining fields.
            TemplateJson fields = entry.fields;
            if (auto it = fields.find("enabled"); it != fields.end()) {
                if (!it->is_boolean()) m_ctx.Issue("\"enabled\" must be true or false");
                fields.erase(it);
            }
            type->fields.ValidateObject(fields, m_ctx, type->name.c_str());
        }
        for (const auto& child : node.children)
            Node(child, path + "/" + child.name, scope);
    }

private:
    // Shapes of the transform objects, checked by applying them to a scratch rectangle.
    void CheckTransforms(const TemplateNode& node, const std::string& path) {
        // Errors are collected first and passed on after both checks, since they need their prefix
        // cut.
        std::vector<std::string> errors;
        if (!node.rectTransform.is_null() || !node.transform.is_null()) {
            // Inactive, so nothing registers with the runtime for this throwaway object.
            GameObject scratch("validator");
            scratch.SetActive(false);
            if (!node.rectTransform.is_null()) {
                UI::RectTransform* rt = UI::RectTransform::Ensure(&scratch);
                TemplateTransforms::ApplyRect(rt, node.rectTransform, errors, path);
            }
            if (!node.transform.is_null())
                TemplateTransforms::ApplyTransform(scratch.transform(), node.transform, errors, path);
        }
        // The context already knows the node, so the text up to the first ": " is dropped:
        // "Menu/Title: bad size" becomes "bad size". A message without that separator is kept
        // whole.
        for (auto& e : errors)
            m_ctx.Issue(e.substr(e.find(": ") == std::string::npos ? 0 : e.find(": ") + 2));
    }

    AssetSource& m_assets;
    TemplateValidationContext m_ctx;
};
} // namespace

std::vector<TemplateIssue> ValidateTemplate(const Template& t, AssetSource& assets) {
    std::vector<TemplateIssue> issues = t.Problems();
    TemplateMeasure measure = MeasureTemplate(t, assets, TemplateLimits::NodeBudget());
    for (const auto& n : measure.nested)
        for (const auto& p : n.nested->Problems())
            issues.push_back({n.node, "nested template '" + n.path + "' is not well formed, node '" + p.node +
                                          "': " + p.message});
    // A template that cannot be built is not walked further: its names would not end.
    if (!measure.Buildable()) {
        issues.insert(issues.end(), measure.problems.begin(), measure.problems.end());
        return issues;
    }
    Validator v(assets, issues);
    NameTree names = v.Names(t.Root(), 0);
    if (t.IsScene()) {
        // Paths in a scene start at the root's children, so the root's name is in neither the
        // scope nor the node paths, and the root itself is not visited.
        NameTree virtualRoot{"", std::move(names.children)};
        for (const auto& child : t.Root().children)
            v.Node(child, child.name, &virtualRoot);
    } else {
        v.Node(t.Root(), t.Root().name, &names);
    }
    return issues;
}

} // namespace Engine
