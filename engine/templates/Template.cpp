/*
 * Turns JSON text into a Template holding a tree of nodes. Parse deals with the text and the root
 * object, then NodeReader walks the nodes recursively and stores what is well formed. Mistakes
 * inside the tree do not stop the reading: each is recorded with the path of its node and the
 * faulty part is skipped. Only text that is not JSON, or whose top level is not an object, yields
 * no template. Field values inside components are kept as raw JSON and are not interpreted here.
 */
#include "engine/templates/Template.h"

#include "engine/core/Log.h"
#include "engine/templates/TemplateLimits.h"

namespace Engine {
namespace {

const char* KindOf(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::boolean:
        return "a boolean";
    default:
        // Json has several number types (signed, unsigned and floating), which share this answer.
        return "a number";
    }
}

// Reads the node tree, keeping every part that is not well formed as a problem of its node path and
// leaving that part out, so what is built is only what was written correctly.
class NodeReader {
public:
    // Keeps a reference to the caller's list, so that list has to outlive the reader.
    explicit NodeReader(std::vector<TemplateIssue>& problems) : m_problems(problems) {}

    // Goes through the keys as they come, so their order does not matter. `path` is used in
    // messages, and `depth` is 0 for the root and grows by one per level of children.
    void Read(const Json& j, TemplateNode& node, const std::string& path, int depth, bool isRoot) {
        // Ties each message to this node's path. It is passed on to Components and Children so
        // that their problems name the same node.
        auto err = [&](const std::string& m) { m_problems.push_back({path, m}); };
        for (const auto& [key, value] : j.items()) {
            if (key == "name") {
                if (value.is_string()) {
                    node.name = value.get<std::string>();
                    // Separates a name that was written from the default one; hasActive does the
                    // same for "active".
                    node.hasName = true;
                } else {
                    err("\"name\" must be a string");
                }
            } else if (key == "active") {
                if (value.is_boolean()) {
                    node.active = value.get<bool>();
                    node.hasActive = true;
                } else {
                    err("\"active\" must be true or false");
                }
            } else if (key == "layer") {
                // Stored as it stands, whatever its kind, with no check at this point.
                node.layer = value;
            } else if (key == "tag") {
                if (value.is_string())
                    node.tag = value;
                else
                    err("\"tag\" must be a string");
            } else if (key == "transform") {
                if (value.is_object())
                    node.transform = value;
                else
                    err("\"transform\" must be an object");
            } else if (key == "rectTransform") {
                if (value.is_object())
                    node.rectTransform = value;
                else
                    err("\"rectTransform\" must be an object");
            } else if (key == "template") {
                // An empty path is refused as well, so a stored nestedTemplate is not empty when
                // it came from here.
                if (value.is_string() && !value.get_ref<const std::string&>().empty())
                    node.nestedTemplate = value.get<std::string>();
                else
                    err("\"template\" must be a resource path");
            } else if (key == "components") {
                Components(value, node, err);
            } else if (key == "children") {
                Children(value, node, path, depth, err);
            } else if (key == "scene" && isRoot) {
                // Checks the kind only; Parse reads the value itself. On a node below the root the
                // key falls through to the unknown ones.
                if (!value.is_boolean()) err("\"scene\" must be true or false");
            } else if (key == "$comment" || key == "comment") {
                // notes for authors
            } else {
                // Keys are compared exactly, so a misspelling or "Children" with a capital is
                // reported and not silently dropped.
                err("unknown key \"" + key + "\"");
            }
        }
    }

private:
    // Accepts two spellings: {"Image": {"type": "Sliced"}} with fields, or just "Image", which is
    // stored like {"Image": {}}. An object with two keys or with a value that is not an object is
    // refused. Type names are not looked up here.
    template <class Err> void Components(const Json& value, TemplateNode& node, Err& err) {
        if (!value.is_array()) {
            err(std::string("\"components\" must be a list, not ") + KindOf(value));
            return;
        }
        size_t index = 0;
        for (const auto& c : value) {
            if (c.is_object() && c.size() == 1 && c.begin().value().is_object())
                node.components.push_back({c.begin().key(), c.begin().value()});
            else if (c.is_string())
                node.components.push_back({c.get<std::string>(), Json::object()});
            else
                err("\"components\"[" + std::to_string(index) +
                    "] is neither {\"TypeName\": {fields}} nor \"TypeName\"");
            // Counts refused entries too, so the index in a message is the position in the written
            // list.
            ++index;
        }
    }

    template <class Err>
    void Children(const Json& value, TemplateNode& node, const std::string& path, int depth, Err& err) {
        if (!value.is_array()) {
            err(std::string("\"children\" must be a list, not ") + KindOf(value));
            return;
        }
        // Stops the recursion before it can exhaust the stack. If the limit were 4, nodes could
        // have depths 0 to 3, and a node at depth 3 could have no children. An empty list is still
        // accepted there, while a filled one is dropped whole with one message.
        if (!value.empty() && depth + 1 >= TemplateLimits::kMaxTreeDepth) {
            err("\"children\" nested more than " + std::to_string(TemplateLimits::kMaxTreeDepth) +
                " levels deep");
            return;
        }
        size_t index = 0;
        for (const auto& c : value) {
            if (!c.is_object()) {
                err("\"children\"[" + std::to_string(index) + "] must be a node object, not " + KindOf(c));
            } else {
                TemplateNode child;
                // The name is looked up ahead of Read because the child's path is needed for
                // messages about the child itself. A missing or wrongly typed name falls back to
                // "GameObject", giving paths such as "Panel/GameObject"; siblings with equal names
                // share a path.
                auto name = c.find("name");
                std::string childName = name != c.end() && name->is_string() ? name->get<std::string>()
                                                                             : std::string("GameObject");
                Read(c, child, path + "/" + childName, depth + 1, false);
                // Added even if parts of the child were refused; entries that are not objects
                // leave no placeholder, so later siblings move up.
                node.children.push_back(std::move(child));
            }
            ++index;
        }
    }

    std::vector<TemplateIssue>& m_problems;
};
} // namespace

// Returns null only when there is no JSON object to read; otherwise the template is returned even
// with problems, so a caller that needs a flawless one must look at the errors. Messages are
// appended to `errors` without clearing it.
std::shared_ptr<Template> Template::Parse(std::string_view json, std::string sourceName,
                                          std::vector<std::string>* errors) {
    std::vector<std::string> local;
    // Lets the code below write to one list in both cases. Messages go to the log just when the
    // caller gave no list, so they are not reported twice.
    std::vector<std::string>& errs = errors ? *errors : local;
    JsonParseResult parsed = ParseJson(json);
    if (!parsed) {
        errs.push_back(sourceName + ": not valid JSON: " + parsed.Error);
        if (!errors) Log::Error(errs.back());
        return nullptr;
    }
    const Json& j = parsed.Value;
    if (!j.is_object()) {
        errs.push_back(sourceName + ": a template is a JSON object");
        if (!errors) Log::Error(errs.back());
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->m_source = std::move(sourceName);
    // contains is tested first because j is const and [] cannot add a missing key. A "scene" of
    // the wrong kind counts as false here and is reported by the reader.
    t->m_scene = j.contains("scene") && j["scene"].is_boolean() && j["scene"].get<bool>();
    std::string rootName =
        j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "GameObject";
    // The reader writes into the template's own problem list, so the problems stay with the
    // template after parsing. The root's path is its name alone, with no leading slash.
    NodeReader(t->m_problems).Read(j, t->m_root, rootName, 0, true);
    for (const auto& p : t->m_problems) {
        // Uses m_source because sourceName was moved from above.
        errs.push_back(t->m_source + ": node '" + p.node + "': " + p.message);
        if (!errors) Log::Error(errs.back());
    }
    return t;
}

} // namespace Engine
