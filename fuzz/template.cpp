// Object templates: any text gives a template exactly when it is a JSON object, and whatever part of
// the tree is not well formed is left out as a problem, never taken as something else.
#include "support/FuzzSupport.h"

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/templates/Template.h"

namespace {

size_t CountNodes(const Engine::TemplateNode& node) {
    size_t count = 1;
    for (const auto& child : node.children)
        count += CountNodes(child);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::string_view text = Fuzz::Text(data, size);
    std::vector<std::string> errors;
    const auto parsed = Engine::Template::Parse(text, "Fuzz/Template", &errors);
    const Engine::JsonParseResult json = Engine::ParseJson(text);
    Fuzz::Expect((parsed != nullptr) == (json.Ok && json.Value.is_object()),
                 "a template exactly for a JSON object");
    if (!parsed) return 0;
    Fuzz::Expect(errors.size() >= parsed->Problems().size(), "every problem is reported");
    // A node is made from an object of the text: the tree cannot hold more nodes than the text has
    // opening braces.
    size_t braces = 0;
    for (char c : text)
        braces += c == '{';
    Fuzz::Expect(CountNodes(parsed->Root()) <= braces, "no node without an object behind it");
    return 0;
}
