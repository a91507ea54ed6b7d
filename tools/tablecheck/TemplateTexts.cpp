/*
 * Gathers the localisation keys that JSON files under the bundles folder refer to.
 * CollectTemplateTextKeys lists and filters the files, then Walk recurses through each parsed tree
 * and appends to one shared vector. Repeated keys stay repeated, and a missing bundles folder
 * gives an empty result.
 */
#include "TemplateTexts.h"

#include "engine/io/Json.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace Tools {
namespace {

namespace fs = std::filesystem;
using Json = Engine::Json;

bool NamesText(const std::string& member) {
    std::string lower(member);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find("text") != std::string::npos;
}

void Walk(const Json& node, const std::string& file, std::vector<TemplateTextKey>& keys) {
    if (node.is_object()) {
        for (const auto& [member, value] : node.items()) {
            if (value.is_string()) {
                const std::string& text = value.get_ref<const std::string&>();
                if (member == "langKey" && !text.empty()) keys.push_back({file, text});
                // A lone "@" carries no key; "@shop_title" yields "shop_title".
                if (NamesText(member) && text.size() > 1 && text.front() == '@') {
                    keys.push_back({file, text.substr(1)});
                }
            } else {
                Walk(value, file, keys);
            }
        }
    } else if (node.is_array()) {
        // Strings sitting directly in an array have no member name, so Walk ignores them.
        for (const auto& child : node)
            Walk(child, file, keys);
    }
}

} // namespace

std::vector<TemplateTextKey> CollectTemplateTextKeys(const std::string& contentRoot) {
    std::vector<TemplateTextKey> keys;
    const fs::path bundles = fs::path(contentRoot) / "bundles";
    if (!fs::is_directory(bundles)) return keys;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(bundles)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration order is unspecified; sorting keeps the key order stable between runs.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        // Forward slashes on every platform, which the filters below depend on.
        std::string relative = fs::relative(path, bundles).generic_string();
        if (relative.rfind("Table/", 0) == 0 || relative.find("/levels/") != std::string::npos) continue;
        std::ifstream in(path, std::ios::binary);
        // With exceptions off, malformed JSON comes back as a discarded value.
        Json doc = Json::parse(in, nullptr, false);
        if (doc.is_discarded()) continue; // not a template this check can read; the bundler validates it
        // Drops the five characters of ".json": "ui/shop.json" becomes "ui/shop".
        Walk(doc, relative.substr(0, relative.size() - 5), keys);
    }
    return keys;
}

} // namespace Tools
