#pragma once
#include <vector>

#include "engine/templates/TemplateContext.h"

namespace Engine {

class AssetSource;
class Template;

// Checks a template without instantiating it and reports every problem it finds: parts that are not well
// formed (its own and its nested templates'), a template that includes itself or would make more objects
// than the node budget, unknown component types and fields, values of the wrong shape, object references
// whose path names no node, and assets (sprites, nested templates, clips) the asset source does not have.
std::vector<TemplateIssue> ValidateTemplate(const Template& t, AssetSource& assets);

} // namespace Engine
