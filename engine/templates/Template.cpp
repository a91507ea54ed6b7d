#include "engine/templates/Template.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

void ParseNode(const Json& j, TemplateNode& node, const std::string& path, std::vector<std::string>& errors) {
    auto err = [&](const std::string& m) { errors.push_back("node '" + path + "': " + m); };
    if (!j.is_object()) {
        err("a node must be a JSON object");
        return;
    }
    for (const auto& [key, value] : j.items()) {
        if (key == "name") {
            if (value.is_string()) {
                node.name = value.get<std::string>();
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
            node.layer = value;
        } else if (key == "tag") {
            node.tag = value;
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
            if (value.is_string())
                node.nestedTemplate = value.get<std::string>();
            else
                err("\"template\" must be a resource path");
        } else if (key == "components") {
            if (!value.is_array()) {
                err("\"components\" must be a list");
                continue;
            }
            for (const auto& c : value) {
                if (c.is_object() && c.size() == 1 && c.begin().value().is_object()) {
                    node.components.push_back({c.begin().key(), c.begin().value()});
                } else if (c.is_string()) {
                    node.components.push_back({c.get<std::string>(), Json::object()});
                } else {
                    err("each component is {\"TypeName\": {fields}} or \"TypeName\"");
                }
            }
        } else if (key == "children") {
            if (!value.is_array()) {
                err("\"children\" must be a list");
                continue;
            }
            for (const auto& c : value) {
                TemplateNode child;
                std::string childName = c.is_object() && c.contains("name") && c["name"].is_string()
                                            ? c["name"].get<std::string>()
                                            : std::string("GameObject");
                ParseNode(c, child, path + "/" + childName, errors);
                node.children.push_back(std::move(child));
            }
        } else if (key == "scene" || key == "$comment" || key == "comment") {
            // handled by the caller / notes for authors
        } else {
            err("unknown key \"" + key + "\"");
        }
    }
}
} // namespace

std::shared_ptr<Template> Template::Parse(std::string_view json, std::string sourceName,
                                          std::vector<std::string>* errors) {
    std::vector<std::string> local;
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
    t->m_scene = j.contains("scene") && j["scene"].is_boolean() && j["scene"].get<bool>();
    size_t before = errs.size();
    std::string rootName =
        j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "GameObject";
    ParseNode(j, t->m_root, rootName, errs);
    for (size_t i = before; i < errs.size(); ++i) {
        errs[i] = t->m_source + ": " + errs[i];
        if (!errors) Log::Error(errs[i]);
    }
    return t;
}

} // namespace Engine
