#include "engine/io/Xml.h"

#include <cstdint>
#include <stdexcept>

namespace Engine {

XmlElement::XmlElement(const XmlElement& other)
    : m_name(other.m_name), m_attributes(other.m_attributes), m_text(other.m_text) {
    m_children.reserve(other.m_children.size());
    for (const auto& child : other.m_children)
        m_children.push_back(std::make_unique<XmlElement>(*child));
}

XmlElement& XmlElement::operator=(const XmlElement& other) {
    if (this != &other) {
        XmlElement copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void XmlElement::SetAttribute(std::string_view name, std::string value) {
    for (auto& [key, old] : m_attributes) {
        if (key == name) {
            old = std::move(value);
            return;
        }
    }
    m_attributes.emplace_back(std::string(name), std::move(value));
}

const std::string* XmlElement::GetAttribute(std::string_view name) const {
    for (const auto& [key, value] : m_attributes)
        if (key == name) return &value;
    return nullptr;
}

XmlElement& XmlElement::AddChild(std::string name) {
    m_children.push_back(std::make_unique<XmlElement>(std::move(name)));
    return *m_children.back();
}

const XmlElement* XmlElement::FirstChild(std::string_view name) const {
    for (const auto& child : m_children)
        if (child->m_name == name) return child.get();
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::Children(std::string_view name) const {
    std::vector<const XmlElement*> found;
    for (const auto& child : m_children)
        if (child->m_name == name) found.push_back(child.get());
    return found;
}

namespace {

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A recursive-descent reader over the whole text; every refusal throws XmlError with the position.
class Reader {
public:
    Reader(std::string_view text, const XmlLimits& limits) : m_text(text), m_limits(limits) {}

    XmlElement Document() {
        SkipProlog();
        if (AtEnd() || Peek() != '<') Fail("expected the root element");
        XmlElement root;
        Element(root, 1);
        SkipMisc();
        if (!AtEnd()) Fail("content after the root element");
        return root;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        size_t line = 1, column = 1;
        for (size_t i = 0; i < m_pos && i < m_text.size(); ++i) {
            if (m_text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw XmlError(what + " at line " + std::to_string(line) + ", column " + std::to_string(column));
    }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return m_text[m_pos]; }
    bool StartsWith(std::string_view s) const { return m_text.substr(m_pos, s.size()) == s; }
    void Expect(std::string_view s) {
        if (!StartsWith(s)) Fail("expected '" + std::string(s) + "'");
        m_pos += s.size();
    }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(Peek()))
            ++m_pos;
    }

    void SkipUntil(std::string_view end, const char* what) {
        size_t found = m_text.find(end, m_pos);
        if (found == std::string_view::npos) Fail(std::string("unterminated ") + what);
        m_pos = found + end.size();
    }

    void SkipComment() {
        m_pos += 4; // "<!--"
        SkipUntil("-->", "comment");
    }

    void SkipProlog() {
        if (StartsWith("\xEF\xBB\xBF")) m_pos += 3;
        if (StartsWith("<?xml")) SkipUntil("?>", "declaration");
        SkipMisc();
    }

    // Comments and white space between top-level parts; a document type is refused outright.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (StartsWith("<!--")) {
                SkipComment();
            } else if (StartsWith("<!DOCTYPE") || StartsWith("<!doctype")) {
                Fail("document type declarations are not accepted");
            } else if (StartsWith("<?")) {
                SkipUntil("?>", "processing instruction");
            } else {
                return;
            }
        }
    }

    std::string Name() {
        if (AtEnd() || !IsNameStart(Peek())) Fail("expected a name");
        size_t start = m_pos;
        while (!AtEnd() && IsNameChar(Peek()))
            ++m_pos;
        return std::string(m_text.substr(start, m_pos - start));
    }

    void Reference(std::string& out) {
        size_t end = m_text.find(';', m_pos);
        if (end == std::string_view::npos || end - m_pos > 12) Fail("unterminated entity reference");
        std::string_view ref = m_text.substr(m_pos + 1, end - m_pos - 1);
        if (ref == "lt")
            out += '<';
        else if (ref == "gt")
            out += '>';
        else if (ref == "amp")
            out += '&';
        else if (ref == "quot")
            out += '"';
        else if (ref == "apos")
            out += '\'';
        else if (ref.size() > 1 && ref[0] == '#') {
            bool hex = ref[1] == 'x';
            std::string_view digits = ref.substr(hex ? 2 : 1);
            if (digits.empty()) Fail("empty character reference");
            uint32_t code = 0;
            for (char c : digits) {
                uint32_t digit;
                if (c >= '0' && c <= '9')
                    digit = static_cast<uint32_t>(c - '0');
                else if (hex && c >= 'a' && c <= 'f')
                    digit = static_cast<uint32_t>(c - 'a' + 10);
                else if (hex && c >= 'A' && c <= 'F')
                    digit = static_cast<uint32_t>(c - 'A' + 10);
                else
                    Fail("bad character reference");
                code = code * (hex ? 16 : 10) + digit;
                if (code > 0x10FFFF) Fail("character reference out of range");
            }
            if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) Fail("character reference out of range");
            AppendUtf8(out, code);
        } else {
            Fail("unknown entity '" + std::string(ref) + "'");
        }
        m_pos = end + 1;
    }

    std::string AttributeValue() {
        if (AtEnd() || (Peek() != '"' && Peek() != '\'')) Fail("expected a quoted attribute value");
        char quote = Peek();
        ++m_pos;
        std::string value;
        for (;;) {
            if (AtEnd()) Fail("unterminated attribute value");
            char c = Peek();
            if (c == quote) break;
            if (c == '<') Fail("'<' inside an attribute value");
            if (c == '&') {
                Reference(value);
                continue;
            }
            value += c;
            ++m_pos;
        }
        ++m_pos;
        return value;
    }

    void Element(XmlElement& element, int depth) {
        if (depth > m_limits.maxDepth)
            Fail("elements nested deeper than " + std::to_string(m_limits.maxDepth));
        if (++m_elements > m_limits.maxElements)
            Fail("more than " + std::to_string(m_limits.maxElements) + " elements");
        Expect("<");
        element.SetName(Name());
        for (;;) {
            bool spaced = !AtEnd() && IsSpace(Peek());
            SkipSpace();
            if (AtEnd()) Fail("unterminated start tag");
            if (StartsWith("/>")) {
                m_pos += 2;
                return;
            }
            if (Peek() == '>') {
                ++m_pos;
                break;
            }
            if (!spaced) Fail("expected white space before an attribute");
            std::string name = Name();
            SkipSpace();
            Expect("=");
            SkipSpace();
            if (element.HasAttribute(name)) Fail("attribute '" + name + "' repeated");
            element.SetAttribute(name, AttributeValue());
        }
        std::string text;
        for (;;) {
            if (AtEnd()) Fail("element '" + element.Name() + "' is not closed");
            char c = Peek();
            if (c == '<') {
                if (StartsWith("</")) {
                    m_pos += 2;
                    std::string name = Name();
                    if (name != element.Name())
                        Fail("closing tag '" + name + "' does not match '" + element.Name() + "'");
                    SkipSpace();
                    Expect(">");
                    element.SetText(std::move(text));
                    return;
                }
                if (StartsWith("<!--")) {
                    SkipComment();
                } else if (StartsWith("<![CDATA[")) {
                    m_pos += 9;
                    size_t end = m_text.find("]]>", m_pos);
                    if (end == std::string_view::npos) Fail("unterminated CDATA section");
                    text.append(m_text.substr(m_pos, end - m_pos));
                    m_pos = end + 3;
                } else if (StartsWith("<!")) {
                    Fail("declarations are not accepted inside elements");
                } else if (StartsWith("<?")) {
                    SkipUntil("?>", "processing instruction");
                } else {
                    Element(element.AddChild({}), depth + 1);
                }
            } else if (c == '&') {
                Reference(text);
            } else {
                text += c;
                ++m_pos;
            }
        }
    }

    std::string_view m_text;
    XmlLimits m_limits;
    size_t m_pos = 0;
    size_t m_elements = 0;
};

void Escape(std::string& out, std::string_view text, bool attribute) {
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 && (attribute || (c != '\n' && c != '\t'))) {
                // Line breaks inside attributes would be normalised away by other readers; a
                // reference keeps them, and stray control bytes stay visible.
                static const char* digits = "0123456789ABCDEF";
                out += "&#x";
                out += digits[(c >> 4) & 0xF];
                out += digits[c & 0xF];
                out += ';';
            } else {
                out += c;
            }
        }
    }
}

void Write(std::string& out, const XmlElement& element) {
    out += '<';
    out += element.Name();
    for (const auto& [name, value] : element.Attributes()) {
        out += ' ';
        out += name;
        out += "=\"";
        Escape(out, value, true);
        out += '"';
    }
    if (element.ChildCount() == 0 && element.Text().empty()) {
        out += "/>";
        return;
    }
    out += '>';
    Escape(out, element.Text(), false);
    for (size_t i = 0; i < element.ChildCount(); ++i)
        Write(out, element.Child(i));
    out += "</";
    out += element.Name();
    out += '>';
}

} // namespace

XmlParseResult ParseXml(std::string_view text, const XmlLimits& limits) {
    XmlParseResult result;
    if (text.size() > limits.maxBytes) {
        result.Error = "the text has " + std::to_string(text.size()) + " bytes, more than the limit of " +
                       std::to_string(limits.maxBytes);
        return result;
    }
    try {
        Reader reader(text, limits);
        result.Root = reader.Document();
        result.Ok = true;
    } catch (const XmlError& error) {
        result.Error = error.what();
    }
    return result;
}

std::string WriteXml(const XmlElement& root) {
    std::string out;
    Write(out, root);
    return out;
}

} // namespace Engine
