#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// One element of an XML tree: a name, attributes in document order, the text it holds directly and
// its child elements. Children are owned one by one, so a reference to a child stays valid while
// siblings are added after it.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(std::string name) : m_name(std::move(name)) {}
    XmlElement(const XmlElement& other);
    XmlElement& operator=(const XmlElement& other);
    XmlElement(XmlElement&&) noexcept = default;
    XmlElement& operator=(XmlElement&&) noexcept = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Setting an attribute that exists replaces its value in place, so the order stays the first one.
    void SetAttribute(std::string_view name, std::string value);
    // nullptr when the element has no such attribute.
    const std::string* GetAttribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const { return GetAttribute(name) != nullptr; }
    const std::vector<std::pair<std::string, std::string>>& Attributes() const { return m_attributes; }

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    XmlElement& AddChild(std::string name);
    size_t ChildCount() const { return m_children.size(); }
    const XmlElement& Child(size_t index) const { return *m_children[index]; }
    XmlElement& Child(size_t index) { return *m_children[index]; }
    // The first child of that name, or nullptr.
    const XmlElement* FirstChild(std::string_view name) const;
    // Every child of that name, in document order.
    std::vector<const XmlElement*> Children(std::string_view name) const;

private:
    std::string m_name;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::string m_text;
    std::vector<std::unique_ptr<XmlElement>> m_children;
};

// What the reader accepts before it refuses a text: parameters of a level are a few kilobytes, so the
// bounds stop a forged text long before it costs memory or stack.
struct XmlLimits {
    size_t maxBytes = size_t{1} << 20;
    int maxDepth = 64;
    size_t maxElements = 100000;
};

struct XmlParseResult {
    bool Ok = false;
    XmlElement Root;
    std::string Error; // with the line and column where reading stopped

    explicit operator bool() const { return Ok; }
};

// Reads one document with a single root element. Accepts an XML declaration, comments, CDATA, the
// five named entities and character references; refuses document type declarations (no entity can
// expand), mismatched or unclosed tags, repeated attributes, text outside the root and anything over
// the limits. Text of an element is the concatenation of its character data, untrimmed.
XmlParseResult ParseXml(std::string_view text, const XmlLimits& limits = {});

// Writes the element as text: attribute values and texts escaped, so whatever was set reads back.
std::string WriteXml(const XmlElement& root);

} // namespace Engine
