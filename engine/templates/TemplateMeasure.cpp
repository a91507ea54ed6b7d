#include "engine/templates/TemplateMeasure.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/templates/AssetSource.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLimits.h"

namespace Engine {
namespace {

class Measurer {
public:
    Measurer(AssetSource& assets, std::size_t budget, TemplateMeasure& out)
        : m_assets(assets), m_budget(std::min<std::size_t>(budget, SIZE_MAX / 2)), m_out(out) {}

    void Run(const Template& t) {
        m_open.push_back(t.Source());
        int height = 0;
        Node(t.Root(), t.Root().name, 0, height);
    }

private:
    // What one nested template adds wherever it is included: its objects, and how many levels of
    // nesting it holds itself.
    struct Known {
        std::size_t nodes;
        int height;
    };

    // Mirrors the builder: a node with a nested template becomes that template's root (plus the node's
    // own children), a node whose template is missing is built plainly. False once measuring stopped.
    bool Node(const TemplateNode& node, const std::string& path, int depth, int& height) {
        height = 0;
        if (node.nestedTemplate.empty()) {
            if (!Add(path, 1)) return false;
        } else {
            const std::string& ref = node.nestedTemplate;
            if (std::find(m_open.begin(), m_open.end(), ref) != m_open.end())
                return Stop(path, "template '" + ref + "' nests itself: " + Chain(ref));
            if (depth >= TemplateLimits::kMaxNesting) return Stop(path, TooDeep(ref));
            if (auto known = m_known.find(ref); known != m_known.end()) {
                if (depth + known->second.height >= TemplateLimits::kMaxNesting)
                    return Stop(path, TooDeep(ref));
                if (!Add(path, known->second.nodes)) return false;
                height = 1 + known->second.height;
            } else if (auto nested = m_assets.Load<Template>(ref)) {
                m_out.nested.push_back({path, ref, nested});
                m_open.push_back(ref);
                const std::size_t before = m_out.nodes;
                int inner = 0;
                bool ok = Node(nested->Root(), path, depth + 1, inner);
                m_open.pop_back();
                if (!ok) return false;
                m_known.emplace(ref, Known{m_out.nodes - before, inner});
                height = 1 + inner;
            } else if (!Add(path, 1)) {
                return false;
            }
        }
        for (const auto& child : node.children) {
            int childHeight = 0;
            if (!Node(child, path + "/" + child.name, depth, childHeight)) return false;
            height = std::max(height, childHeight);
        }
        return true;
    }

    bool Add(const std::string& path, std::size_t nodes) {
        if (nodes <= m_budget - m_out.nodes) {
            m_out.nodes += nodes;
            return true;
        }
        m_out.nodes = m_budget + 1;
        return Stop(path, "the template makes more than " + std::to_string(m_budget) +
                              " objects (the template node budget) by here; its nested templates fan out "
                              "too far");
    }

    bool Stop(const std::string& path, std::string message) {
        m_out.problems.push_back({path, std::move(message)});
        return false;
    }

    std::string Chain(const std::string& last) const {
        std::string chain;
        for (const auto& s : m_open)
            chain += s + " -> ";
        return chain + last;
    }
    std::string TooDeep(const std::string& ref) const {
        return "templates nested more than " + std::to_string(TemplateLimits::kMaxNesting) +
               " deep: " + Chain(ref) + (m_known.count(ref) ? " -> ..." : "");
    }

    AssetSource& m_assets;
    const std::size_t m_budget;
    TemplateMeasure& m_out;
    std::vector<std::string> m_open; // the chain of templates being measured, outermost first
    std::map<std::string, Known, std::less<>> m_known;
};

} // namespace

TemplateMeasure MeasureTemplate(const Template& t, AssetSource& assets, std::size_t nodeBudget) {
    TemplateMeasure out;
    Measurer(assets, nodeBudget, out).Run(t);
    return out;
}

} // namespace Engine
