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
    DesignNode(const Engine::Json& json, std::string path, std::vector<std::string>* notes)
        : m_json(json), m_path(std::move(path)), m_notes(notes) {}

    const std::string& Path() const { return m_path; }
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

    const Engine::Json& m_json;
    std::string m_path;
    std::vector<std::string>* m_notes;
};

// The names of colours as level files write them; nullptr for a value with no name.
const char* ColorName(ItemColor color);
// false when the text is neither a colour name nor a decimal number.
bool ParseColorName(std::string_view text, ItemColor& color);

} // namespace Match3
