/*
 * Holds the display-tree helpers and the text helpers of the kit. The tree helpers accept a null
 * node and do nothing or return an empty result, and the two child listings share one recursive
 * walk. The text helpers build new strings and leave their arguments untouched.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "src/assets/Res.h"
#include "src/board/design/RecordText.h"
#include "src/board/kit/Utils.h"

namespace Match3 {

// --- display tree -----------------------------------------------------------------------------

void Utils::DestroyChilds(Engine::GameObject* node, const std::function<void(Engine::GameObject*)>& recycle) {
    if (!node) return;
    // The pool takes a child out of its parent at once, so walking by index would skip every other
    // child; the children are listed first and then handed back one by one.
    std::vector<Engine::Handle<Engine::GameObject>> children;
    for (int i = 0; i < node->ChildCount(); ++i) children.emplace_back(node->GetChild(i));
    for (const auto& child : children) {
        Engine::GameObject* go = child.Get();
        // The handle is read only when the child's turn comes, so one that went away while an
        // earlier child was handed back is skipped.
        if (!go) continue;
        // The caller's function takes precedence; without one the child goes to the pool, or is
        // destroyed when the pool is not initialised.
        if (recycle)
            recycle(go);
        else if (Framework::Asset::Res::_init)
            Framework::Asset::Res::Recycle(Engine::Handle<Engine::Object>(go));
        else
            Engine::Object::Destroy(go);
    }
}

void Utils::DestroyChilds(Engine::Transform* node) { DestroyChilds(node ? node->gameObject() : nullptr); }

namespace {
// Appends to the list without clearing it, which lets AndAllChild put the node itself in front. A
// child is added before its own descendants are visited.
void Collect(Engine::Transform* node, bool all, std::vector<Engine::Transform*>& out) {
    for (int i = 0; i < node->ChildCount(); ++i) {
        Engine::Transform* child = node->GetChild(i);
        if (!child) continue;
        out.push_back(child);
        if (all) Collect(child, all, out);
    }
}
} // namespace

std::vector<Engine::Transform*> Utils::AllChild(Engine::Transform* node, bool all) {
    std::vector<Engine::Transform*> out;
    if (node) Collect(node, all, out);
    return out;
}

std::vector<Engine::Transform*> Utils::AndAllChild(Engine::Transform* node, bool all) {
    std::vector<Engine::Transform*> out;
    if (!node) return out;
    out.push_back(node);
    Collect(node, all, out);
    return out;
}

void Utils::Reset(Engine::Transform* node) {
    if (!node) return;
    node->SetLocalRotation(Engine::Quaternion::Identity());
    node->SetLocalPosition(Engine::Vector3{0, 0, 0});
    node->SetLocalScale(Engine::Vector3{1, 1, 1});
}

// Answers null for a null node and for a transform that is not a RectTransform.
Engine::UI::RectTransform* Utils::rect(Engine::Transform* node) { return dynamic_cast<Engine::UI::RectTransform*>(node); }

// --- text -------------------------------------------------------------------------------------

std::string Utils::NameFormat(const std::string& name, const std::string& prefix, const std::string& suffix,
                              bool addSpaces) {
    std::string out = name;
    if (!prefix.empty() && out.compare(0, prefix.size(), prefix) == 0) out.erase(0, prefix.size());
    // The suffix is compared with what remains after the prefix was cut: "SlotChipInfo" with
    // "Slot" and "Info" leaves "Chip". The size test must come first, since the unsigned
    // subtraction would wrap when the remainder is shorter than the suffix.
    if (!suffix.empty() && out.size() >= suffix.size() &&
        out.compare(out.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.erase(out.size() - suffix.size());
    return addSpaces ? NameFormat(out) : out;
}

std::string Utils::NameFormat(const std::string& name) {
    std::string out;
    out.reserve(name.size() + name.size() / 4);
    for (size_t i = 0; i < name.size(); ++i) {
        // Every capital is split off by itself, so "RedChip" becomes "Red Chip" and "ABTest"
        // becomes "A B Test".
        if (i > 0 && name[i] >= 'A' && name[i] <= 'Z') out += ' ';
        out += name[i];
    }
    return out;
}

std::string Utils::ObjectToJson(const std::vector<JsonMember>& members) {
    std::string out = "{";
    for (size_t i = 0; i < members.size(); ++i) {
        const JsonMember& m = members[i];
        RecordText::AppendQuoted(out, m.name);
        out += " :";
        // The tag must agree with the alternative held in the variant, or std::get throws; the
        // factory functions of JsonMember set both together. Text, Enum and Json all hold a
        // string, so only the tag decides whether it is quoted.
        switch (m.type) {
        case JsonMember::Type::Int: out += std::to_string(std::get<long long>(m.value)); break;
        case JsonMember::Type::Float: out += RecordText::FormatFloat(std::get<float>(m.value)); break;
        case JsonMember::Type::Bool: out += std::get<bool>(m.value) ? "True" : "False"; break;
        // An enumeration's name is quoted like a text, so the object stays JSON.
        case JsonMember::Type::Text:
        case JsonMember::Type::Enum: RecordText::AppendQuoted(out, std::get<std::string>(m.value)); break;
        case JsonMember::Type::Json: out += std::get<std::string>(m.value); break;
        }
        // Commas go between members only, so an empty list gives "{}" and a single Int member
        // named n with value 3 gives {"n" :3}.
        if (i + 1 < members.size()) out += ",";
    }
    out += "}";
    return out;
}

} // namespace Match3
