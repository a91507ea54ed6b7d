#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/TemplateContext.h"

namespace Engine {

class AssetSource;
class Template;

// What building a template would make, worked out from the templates alone before any object exists:
// how many objects, and whether its nested templates can be built at all (one that includes itself,
// directly or through others, or a chain nested too deep, cannot). Each nested template is counted once
// and its count reused wherever it is included again, so a template describing millions of objects is
// measured in the time it takes to read its few files.
struct TemplateMeasure {
    struct Nested {
        std::string node; // the node path that first included it
        std::string path; // its resource path
        std::shared_ptr<Template> nested;
    };
    std::size_t nodes = 0; // the objects it makes; measuring stops just past the budget
    std::vector<TemplateIssue> problems;
    std::vector<Nested> nested; // every nested template met, once each
    bool Buildable() const { return problems.empty(); }
};

TemplateMeasure MeasureTemplate(const Template& t, AssetSource& assets, std::size_t nodeBudget);

} // namespace Engine
