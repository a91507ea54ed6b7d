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
        m_path.push_back(&t.Root().name);
        Shape shape;
        Node(t.Root(), 0, 0, shape);
    }

private:
    // How far a subtree reaches: levels of template nesting, and levels of objects below its top.
    struct Shape {
        int nesting = 0;
        int levels = 0;
    };
    // What one nested template adds wherever it is included.
    struct Known {
        std::size_t nodes;
        Shape shape;
    };

    // Mirrors the builder: a node with a nested template becomes that template's root (plus the node's
    // own children), a node whose template is missing is built plainly. `depth` counts nested templates,
    // `level` objects from the top. False once measuring stopped.
    bool Node(const TemplateNode& node, int depth, int level, Shape& shape) {
        shape = {};
        if (level >= TemplateLimits::kMaxTreeDepth) return Stop(TooManyLevels());
        if (node.nestedTemplate.empty()) {
            if (!Add(1)) return false;
        } else {
            const std::string& ref = node.nestedTemplate;
            if (std::find(m_open.begin(), m_open.end(), ref) != m_open.end())
                return Stop("template '" + ref + "' nests itself: " + Chain(ref));
            if (depth >= TemplateLimits::kMaxNesting) return Stop(TooDeep(ref));
            if (auto known = m_known.find(ref); known != m_known.end()) {
                const Known& k = known->second;
                if (depth + k.shape.nesting >= TemplateLimits::kMaxNesting) return Stop(TooDeep(ref));
                if (level + k.shape.levels >= TemplateLimits::kMaxTreeDepth) return Stop(TooManyLevels());
                if (!Add(k.nodes)) return false;
                shape = {1 + k.shape.nesting, k.shape.levels};
            } else if (auto nested = m_assets.Load<Template>(ref)) {
                m_out.nested.push_back({Path(), ref, nested});
                m_open.push_back(ref);
                const std::size_t before = m_out.nodes;
                Shape inner;
                bool ok = Node(nested->Root(), depth + 1, level, inner);
                m_open.pop_back();
                if (!ok) return false;
                m_known.emplace(ref, Known{m_out.nodes - before, inner});
                shape = {1 + inner.nesting, inner.levels};
            } else if (!Add(1)) {
                return false;
            }
        }
        for (const auto& child : node.children) {
            Shape below;
            m_path.push_back(&child.name);
            const bool ok = Node(child, depth, level + 1, below);
            m_path.pop_back();
            if (!ok) return false;
            shape.nesting = std::max(shape.nesting, below.nesting);
            shape.levels = std::max(shape.levels, 1 + below.levels);
        }
        return true;
    }

    bool Add(std::size_t nodes) {
        if (nodes <= m_budget - m_out.nodes) {
            m_out.nodes += nodes;
            return true;
        }
        m_out.nodes = m_budget + 1;
        return Stop("the template makes more than " + std::to_string(m_budget) +
                    " objects (the template node budget) by here; its nested templates fan out "
                    "too far");
    }

    bool Stop(std::string message) {
        m_out.problems.push_back({Path(), std::move(message)});
        return false;
    }

    // The node path of where measuring is, put together only when it is reported.
    std::string Path() const {
        std::string path;
        for (size_t i = 0; i < m_path.size(); ++i)
            path += (i ? "/" : "") + *m_path[i];
        return path;
    }

    std::string Chain(const std::string& last) const {
        std::string chain;
        for (const auto& s : m_open)
            chain += s + " -> ";
        return chain + last;
    }
    static std::string TooManyLevels() {
        return "objects nested more than " + std::to_string(TemplateLimits::kMaxTreeDepth) +
               " levels deep, nested templates included";
    }
    std::string TooDeep(const std::string& ref) const {
        return "templates nested more than " + std::to_string(TemplateLimits::kMaxNesting) +
               " deep: " + Chain(ref) + (m_known.count(ref) ? " -> ..." : "");
    }

    AssetSource& m_assets;
    const std::size_t m_budget;
    TemplateMeasure& m_out;
    std::vector<std::string> m_open;        // the chain of templates being measured, outermost first
    std::vector<const std::string*> m_path; // node names from the top (a nested root takes its node's place)
    std::map<std::string, Known, std::less<>> m_known;
};

} // namespace

TemplateMeasure MeasureTemplate(const Template& t, AssetSource& assets, std::size_t nodeBudget) {
    TemplateMeasure out;
    Measurer(assets, nodeBudget, out).Run(t);
    return out;
}

} // namespace Engine
