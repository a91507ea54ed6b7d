#pragma once
#include <string>
#include <vector>

namespace Tools {

// A text key that an object template asks the localisation table for.
struct TemplateTextKey {
    std::string file; // resource path of the template, relative to the bundles folder
    std::string key;
};

// Every text key used by the templates under `<root>/bundles`: values of "langKey" members, and text
// members authored as "@" followed by a key. Tables and level files are not templates and are skipped.
std::vector<TemplateTextKey> CollectTemplateTextKeys(const std::string& contentRoot);

} // namespace Tools
