#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "src/board/ItemColor.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// A level file that cannot become a design: `field` names where, e.g. "slots[3].content[0].type".
class LevelDesignError : public std::runtime_error {
public:
    LevelDesignError(std::string field, const std::string& message)
        : std::runtime_error("\"" + field + "\": " + message), m_field(std::move(field)) {}
    const std::string& Field() const { return m_field; }

private:
    std::string m_field;
};

// One object of a level file during reading, with the path that names it in errors. An absent (or
// null) key reads as 0, false or an absent text; a key of the wrong kind is an error naming it.
// Problems that only skip a part (an unknown element group entry) are collected in `notes`.
class DesignNode {
public:
    // The document's root.
    DesignNode(const Engine::Json& json, std::vector<std::string>* notes) : m_json(json), m_notes(notes) {}

    // Built only when an error or a note names it: reading a sound file makes no path texts.
    std::string Path() const;
    std::string PathOf(std::string_view key) const;
    bool Has(std::string_view key) const;

    int Int(std::string_view key) const;
    float Float(std::string_view key) const;
    std::string Text(std::string_view key) const;
    // A JSON boolean or the text True/False (any letter case).
    bool Bool(std::string_view key) const;
    // The first "(x, y)" inside the member's text; an absent one is an error.
    int2 Coordinate(std::string_view key) const;
    // A colour name ("Red" .. "Universal") or a decimal number in text.
    ItemColor Color(std::string_view key) const;
    // A text that holds a JSON array of integers; absent or not such an array is an error.
    std::vector<int> IntArrayText(std::string_view key) const;

    // The object under `key`; an absent one reads as an empty object.
    DesignNode Object(std::string_view key) const;
    // The children of an array member, each with its indexed path; absent reads as none.
    std::vector<DesignNode> Array(std::string_view key) const;

    void Note(const std::string& text) const {
        if (m_notes) m_notes->push_back(text);
    }
    [[noreturn]] void Fail(std::string_view key, const std::string& message) const;

private:
    const Engine::Json* Find(std::string_view key) const;

    static constexpr size_t kNoIndex = static_cast<size_t>(-1);
    DesignNode(const Engine::Json& json, const DesignNode* parent, std::string_view key, size_t index)
        : m_json(json), m_notes(parent->m_notes), m_parent(parent), m_key(key), m_index(index) {}

    const Engine::Json& m_json;
    std::vector<std::string>* m_notes;
    // Where this node hangs: the parent's member `m_key`, item `m_index` of it when that is a list.
    // Nodes are read while their parents are, so the parent outlives them.
    const DesignNode* m_parent = nullptr;
    std::string_view m_key;
    size_t m_index = kNoIndex;
};

// The names of colours as level files write them; nullptr for a value with no name.
const char* ColorName(ItemColor color);
// false when the text is neither a colour name nor a decimal number.
bool ParseColorName(std::string_view text, ItemColor& color);

} // namespace Match3
