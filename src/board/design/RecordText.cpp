/*
 * Collects the members of one record in two buffers, one for scalars and one for arrays and nested
 * records, and joins them in Finish. Scalars therefore come first in the output whatever the order
 * of the calls, while the order within each buffer is the call order. Names are not checked for
 * duplicates.
 */
#include "src/board/design/RecordText.h"

#include <cmath>
#include <cstdio>

namespace Match3 {

void RecordText::AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: bytes from 0x80 up would be negative and
            // count as control characters, which would break UTF-8 text. With it they are copied
            // unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                // The escape takes six characters and a terminator, so eight bytes are enough.
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string RecordText::FormatFloat(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    // Seven digits hide the noise of widening to double: 0.1f is written as 0.1, not 0.1000000015.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string RecordText::IntArray(const std::vector<int>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    out += ']';
    return out;
}

void RecordText::Scalar(std::string_view name) {
    if (!m_scalars.empty()) m_scalars += ',';
    AppendQuoted(m_scalars, name);
    m_scalars += " :";
}

void RecordText::Appended(std::string_view name) {
    // Each appended member brings its own leading comma, which also separates it from the scalars;
    // Finish drops the first one when there are no scalars.
    m_appended += ',';
    AppendQuoted(m_appended, name);
    m_appended += ':';
}

RecordText& RecordText::Text(std::string_view name, std::string_view value) {
    Scalar(name);
    AppendQuoted(m_scalars, value);
    return *this;
}

RecordText& RecordText::Int(std::string_view name, long long value) {
    Scalar(name);
    m_scalars += std::to_string(value);
    return *this;
}

RecordText& RecordText::Float(std::string_view name, float value) {
    Scalar(name);
    m_scalars += FormatFloat(value);
    return *this;
}

RecordText& RecordText::Bool(std::string_view name, bool value) {
    return Text(name, value ? "True" : "False");
}

RecordText& RecordText::Array(std::string_view name, const std::vector<std::string>& items) {
    Appended(name);
    m_appended += '[';
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) m_appended += ',';
        // Items go in verbatim, so each must already be a complete JSON value, such as the result
        // of another record's Finish.
        m_appended += items[i];
    }
    m_appended += ']';
    return *this;
}

RecordText& RecordText::Object(std::string_view name, const std::string& recordText) {
    Appended(name);
    m_appended += recordText;
    return *this;
}

std::string RecordText::Finish() const {
    std::string out = "{";
    out += m_scalars;
    // With no scalars and one empty array named a, the buffer holds ,"a":[] and copying from index
    // 1 gives {"a":[]}.
    if (m_scalars.empty() && !m_appended.empty())
        out.append(m_appended, 1); // no leading comma
    else
        out += m_appended;
    out += '}';
    return out;
}

} // namespace Match3
