/*
 * Reads typed values out of a parsed level file and turns each mismatch into a LevelDesignError
 * that names the place. The readers get their member through Find, which treats null as absent,
 * then check its kind and range before converting. Nodes for nested objects and list items point
 * back to their parent, and that chain is walked to spell the path when an error needs it. The
 * document, the parent nodes and the key texts must therefore outlive a node.
 */
#include "src/board/design/DesignNode.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "src/board/kit/FormatError.h"

namespace Match3 {

namespace {

const Engine::Json& EmptyObject() {
    // Static because a node keeps a reference to its JSON: the node for an absent object needs
    // something that outlives the call.
    static const Engine::Json empty = Engine::Json::object();
    return empty;
}

const char* KindOf(const Engine::Json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    if (value.is_string()) return "a text";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    return "null";
}

struct NamedColor {
    const char* name;
    ItemColor color;
};
constexpr NamedColor kColors[] = {
    {"Red", ItemColor::Red},         {"Green", ItemColor::Green},         {"Blue", ItemColor::Blue},
    {"Yellow", ItemColor::Yellow},   {"Purple", ItemColor::Purple},       {"Orange", ItemColor::Orange},
    {"Unknown", ItemColor::Unknown}, {"Uncolored", ItemColor::Uncolored}, {"Universal", ItemColor::Universal},
};

// The lists level files hold ("[0,1,2]", blanks allowed) read directly; false for anything else,
// which the JSON reader then explains.
bool ReadIntList(const std::string& text, std::vector<int>& out) {
    // On false, `out` may already hold the numbers read before the trouble, so the caller has to
    // clear it.
    size_t i = 0, n = text.size();
    auto skip = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
    };
    skip();
    if (i == n || text[i] != '[') return false;
    ++i;
    skip();
    if (i < n && text[i] == ']') {
        ++i;
        skip();
        return i == n;
    }
    for (;;) {
        bool negative = i < n && text[i] == '-';
        if (negative) ++i;
        size_t start = i;
        long long value = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + (text[i] - '0');
            // One more than the largest int is let through here, because -2147483648 needs it; the
            // positive case is turned down below. Checking at each digit also keeps the sum from
            // overflowing on a long run of digits.
            if (value > 2147483648LL) return false;
            ++i;
        }
        // No digits were read, which rejects a lone minus sign and a comma with no number after
        // it, as in "[1,]".
        if (i == start) return false;
        if (negative) value = -value;
        if (value > std::numeric_limits<int32_t>::max()) return false;
        out.push_back(static_cast<int>(value));
        skip();
        if (i < n && text[i] == ',') {
            ++i;
            skip();
            continue;
        }
        if (i < n && text[i] == ']') {
            ++i;
            skip();
            // Only blanks may follow the bracket, so "[1] 2" is refused.
            return i == n;
        }
        return false;
    }
}

} // namespace

const char* ColorName(ItemColor color) {
    for (const NamedColor& c : kColors)
        if (c.color == color) return c.name;
    return nullptr;
}

// Tries the names first, exactly as spelled, then a decimal number. `color` is written only on
// success.
bool ParseColorName(std::string_view text, ItemColor& color) {
    for (const NamedColor& c : kColors) {
        if (text == c.name) {
            color = c.color;
            return true;
        }
    }
    // The longest 32-bit number, -2147483648, has 11 characters. The limit also keeps the sum
    // below well within a long long.
    if (text.empty() || text.size() > 11) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    if (text[0] == '-') value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return false;
    // The number need not belong to a named colour; for one that does not, ColorName gives
    // nullptr.
    color = static_cast<ItemColor>(static_cast<int32_t>(value));
    return true;
}

// Builds the text from the root down by calling itself through PathOf. For item 0 of `content` in
// item 3 of `slots`, the parent gives "slots[3]", PathOf adds ".content" and the index makes it
// "slots[3].content[0]".
std::string DesignNode::Path() const {
    if (!m_parent) return {};
    std::string path = m_parent->PathOf(m_key);
    if (m_index != kNoIndex) path += "[" + std::to_string(m_index) + "]";
    return path;
}

std::string DesignNode::PathOf(std::string_view key) const {
    std::string path = Path();
    // The root has an empty path, so its members are named without a leading dot.
    if (path.empty()) return std::string(key);
    return path + "." + std::string(key);
}

// An empty key puts the blame on this node itself instead of one of its members.
void DesignNode::Fail(std::string_view key, const std::string& message) const {
    throw LevelDesignError(key.empty() ? Path() : PathOf(key), message);
}

const Engine::Json* DesignNode::Find(std::string_view key) const {
    // A node over something other than an object, which the root can be, reads as having no
    // members.
    if (!m_json.is_object()) return nullptr;
    auto it = m_json.find(key);
    if (it == m_json.end() || it->is_null()) return nullptr;
    return &*it;
}

bool DesignNode::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

int DesignNode::Int(std::string_view key) const {
    const Engine::Json* value = Find(key);
    if (!value) return 0;
    if (value->is_number_integer()) {
        long long v = value->get<long long>();
        // An unsigned value is compared as unsigned, because a huge one changes when read as
        // signed: 18446744073709551615 would become -1 and pass the range check below.
        if (value->is_number_unsigned() &&
            value->get<unsigned long long>() >
                static_cast<unsigned long long>(std::numeric_limits<int32_t>::max()))
            Fail(key, "the number does not fit 32 bits");
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            Fail(key, "the number does not fit 32 bits");
        return static_cast<int>(v);
    }
    if (value->is_number_float()) {
        double d = value->get<double>();
        // A number written with a fraction is taken when it is whole: 3.0 reads as 3, while 3.5 is
        // an error. The range is checked before the cast, which is undefined for a value that does
        // not fit.
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int32_t>::min() &&
            d <= std::numeric_limits<int32_t>::max())
            return static_cast<int>(d);
        Fail(key, "expected a whole number");
    }
    // Fail throws and never returns, so no value is needed after it.
    Fail(key, std::string("expected a whole number, found ") + KindOf(*value));
}

float DesignNode::Float(std::string_view key) const {
    const Engine::Json* value = Find(key);
    if (!value) return 0;
    if (!value->is_number()) Fail(key, std::string("expected a number, found ") + KindOf(*value));
    double d = value->get<double>();
    // Compared as a double, before the conversion could go out of a float's range.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        Fail(key, "the number does not fit");
    return static_cast<float>(d);
}

std::string DesignNode::Text(std::string_view key) const {
    const Engine::Json* value = Find(key);
    if (!value) return {};
    if (!value->is_string()) Fail(key, std::string("expected a text, found ") + KindOf(*value));
    return value->get<std::string>();
}

bool DesignNode::Bool(std::string_view key) const {
    const Engine::Json* value = Find(key);
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_string()) {
        std::string text = value->get<std::string>();
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold for text outside ASCII.
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text == "true") return true;
        if (text == "false") return false;
        Fail(key, "expected True or False");
    }
    Fail(key, std::string("expected True or False, found ") + KindOf(*value));
}

int2 DesignNode::Coordinate(std::string_view key) const {
    const Engine::Json* value = Find(key);
    if (!value) Fail(key, "missing; expected a cell such as (3, 4)");
    if (!value->is_string())
        Fail(key, std::string("expected a cell such as (3, 4), found ") + KindOf(*value));
    // The parser's error does not know where the text came from, so it is replaced by one that
    // carries the path and the text.
    try {
        return int2::Parse(value->get<std::string>());
    } catch (const FormatError&) {
        Fail(key, "\"" + value->get<std::string>() + "\" is not a cell such as (3, 4)");
    }
}

ItemColor DesignNode::Color(std::string_view key) const {
    const Engine::Json* value = Find(key);
    if (!value) Fail(key, "missing; expected a colour name");
    if (!value->is_string()) Fail(key, std::string("expected a colour name, found ") + KindOf(*value));
    ItemColor color;
    // A number counts only as text: "7" is accepted, while a bare 7 has already failed the check
    // above.
    if (!ParseColorName(value->get<std::string>(), color))
        Fail(key, "\"" + value->get<std::string>() + "\" names no colour");
    return color;
}

std::vector<int> DesignNode::IntArrayText(std::string_view key) const {
    const Engine::Json* value = Find(key);
    if (!value) Fail(key, "missing; expected a list of numbers such as \"[0,1,2]\"");
    if (!value->is_string())
        Fail(key, std::string("expected a text holding a list of numbers, found ") + KindOf(*value));
    // Colour lists hold a handful of numbers; a long text is a forged one.
    constexpr size_t kMaxListText = 4096;
    const std::string& text = value->get_ref<const std::string&>();
    // Checked before either reader runs, so an overlong text costs no parsing.
    if (text.size() > kMaxListText)
        Fail(key, "the list is longer than " + std::to_string(kMaxListText) + " characters");
    std::vector<int> numbers;
    if (ReadIntList(text, numbers)) return numbers;
    // The quick reader may have stopped halfway. For "[1,2.5]" it leaves 1 and 2 behind; the JSON
    // reader then accepts the list, and the loop below reports item [1] as not a whole number.
    numbers.clear();
    // Not the plain form: the JSON reader says what is wrong with it.
    Engine::JsonLimits limits;
    limits.maxBytes = kMaxListText;
    limits.maxDepth = 2;
    auto parsed = Engine::ParseJson(value->get<std::string>(), limits);
    if (!parsed || !parsed.Value.is_array())
        Fail(key, "\"" + value->get<std::string>() + "\" is not a list of numbers");
    for (size_t i = 0; i < parsed.Value.size(); ++i) {
        const Engine::Json& item = parsed.Value[i];
        if (!item.is_number_integer() || item.get<long long>() < std::numeric_limits<int32_t>::min() ||
            item.get<long long>() > std::numeric_limits<int32_t>::max())
            throw LevelDesignError(PathOf(key) + "[" + std::to_string(i) + "]", "expected a whole number");
        numbers.push_back(item.get<int>());
    }
    return numbers;
}

DesignNode DesignNode::Object(std::string_view key) const {
    const Engine::Json* value = Find(key);
    if (!value) return DesignNode(EmptyObject(), this, key, kNoIndex);
    if (!value->is_object()) Fail(key, std::string("expected an object, found ") + KindOf(*value));
    return DesignNode(*value, this, key, kNoIndex);
}

std::vector<DesignNode> DesignNode::Array(std::string_view key) const {
    std::vector<DesignNode> items;
    const Engine::Json* value = Find(key);
    if (!value) return items;
    if (!value->is_array()) Fail(key, std::string("expected a list, found ") + KindOf(*value));
    items.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
        const Engine::Json& item = (*value)[i];
        // Every item must be an object; a null item is an error here, although a null member reads
        // as absent.
        if (!item.is_object())
            throw LevelDesignError(PathOf(key) + "[" + std::to_string(i) + "]",
                                   std::string("expected an object, found ") + KindOf(item));
        // The item's parent is this node rather than the list, and the index is kept beside the
        // key; Path joins the two.
        items.push_back(DesignNode(item, this, key, i));
    }
    return items;
}

} // namespace Match3
