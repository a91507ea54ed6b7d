/*
 * Converts JSON template values to C++ values and applies described field sets to objects.
 * LoadObject and ValidateObject walk the JSON keys, let Find turn each key into a Field, and call
 * the function stored in it; CopyObject needs no JSON and walks the fields themselves. The tuple
 * readers share ReadFloats and fill a local buffer first, so a refused value leaves the target
 * unchanged. The context carries the current location for messages, so it is set before a field
 * runs and reset afterwards.
 */
#include "engine/templates/FieldSet.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {
namespace detail {

std::string TypeName(const std::type_info& t) {
    return TypeName(std::type_index(t));
}

std::string TypeName(std::type_index t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : t.name();
    // __cxa_demangle returns a malloc'd buffer, so it is released with free once the text is
    // copied; on failure the pointer is null and free does nothing.
    std::free(d);
    // The longer prefix must be tried first: with "Engine::" first, "Engine::UI::Button" would end
    // up as "UI::Button" instead of "Button".
    for (const char* prefix : {"Engine::UI::", "Engine::"})
        if (out.rfind(prefix, 0) == 0) out = out.substr(std::string(prefix).size());
    return out;
}

namespace {
// Drops one leading "m_" or "_" and lowercases the rest, so "m_FontSize" and "_fontSize" both
// become "fontsize".
std::string Normalised(std::string_view n) {
    if (n.rfind("m_", 0) == 0)
        n.remove_prefix(2);
    else if (!n.empty() && n[0] == '_')
        n.remove_prefix(1);
    std::string out(n);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
} // namespace

bool SameFieldName(std::string_view declared, std::string_view written) {
    return declared == written || Normalised(declared) == Normalised(written);
}

// Gives a phrase that fits into an error message: [1, 2, 3] becomes "a list of 3". The default
// case covers the separate integer, unsigned and float types.
std::string JsonKind(const TemplateJson& j) {
    switch (j.type()) {
    case TemplateJson::value_t::null:
        return "null";
    case TemplateJson::value_t::boolean:
        return "a boolean";
    case TemplateJson::value_t::string:
        return "the string \"" + j.get<std::string>() + "\"";
    case TemplateJson::value_t::array:
        return "a list of " + std::to_string(j.size());
    case TemplateJson::value_t::object:
        return "an object";
    default:
        return "the number " + j.dump();
    }
}

// Splits the text at '|', trims spaces and combines the values with OR: names worth 1 and 4 give
// 5. Empty text returns false. An unknown name also returns false and may leave a partial value in
// out, so callers must use out only on success.
bool ParseEnumText(std::string_view text, const std::vector<std::pair<std::string_view, long long>>& names,
                   long long& out) {
    out = 0;
    bool any = false;
    while (!text.empty()) {
        size_t bar = text.find('|');
        std::string_view part = text.substr(0, bar);
        text = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        bool found = false;
        for (const auto& [n, v] : names) {
            if (n.size() == part.size() && std::equal(n.begin(), n.end(), part.begin(), [](char a, char b) {
                    return std::tolower(a) == std::tolower(b);
                })) {
                out |= v;
                found = true;
                break;
            }
        }
        if (!found) return false;
        any = true;
    }
    return any;
}

// Accepts a list of min to max numbers or, if names is given, an object with those keys. On
// failure out may be partly written, and entries not supplied keep what the caller put there.
bool ReadFloats(const TemplateJson& j, float* out, size_t min, size_t max, const char* const* names) {
    if (j.is_array()) {
        if (j.size() < min || j.size() > max) return false;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object() && names) {
        size_t found = 0;
        for (size_t i = 0; i < max; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) continue;
            if (!it->is_number()) return false;
            out[i] = it->get<float>();
            ++found;
        }
        // Comparing with the object's size rejects stray keys: with x, y and z allowed, {"x": 1,
        // "y": 2, "w": 3} finds 2 but has 3 entries, so it fails.
        return found >= min && found == j.size();
    }
    return false;
}
} // namespace detail

template <> bool FloatTupleTraits<Vector2, 2, 2>::Read(const TemplateJson& j, Vector2& v) {
    static const char* names[] = {"x", "y"};
    float f[2] = {v.x, v.y};
    if (!detail::ReadFloats(j, f, 2, 2, names)) return false;
    v = {f[0], f[1]};
    return true;
}
template <> const char* FloatTupleTraits<Vector2, 2, 2>::Description() {
    return "[x, y]";
}

template <> bool FloatTupleTraits<Vector3, 2, 3>::Read(const TemplateJson& j, Vector3& v) {
    static const char* names[] = {"x", "y", "z"};
    // Two numbers are enough, and z then becomes 0 instead of keeping its old value. An object
    // with only x and z keeps the current y.
    float f[3] = {v.x, v.y, 0};
    if (!detail::ReadFloats(j, f, 2, 3, names)) return false;
    v = {f[0], f[1], f[2]};
    return true;
}
template <> const char* FloatTupleTraits<Vector3, 2, 3>::Description() {
    return "[x, y, z]";
}

template <> bool FloatTupleTraits<Vector2Int, 2, 2>::Read(const TemplateJson& j, Vector2Int& v) {
    static const char* names[] = {"x", "y"};
    float f[2] = {0, 0};
    if (!detail::ReadFloats(j, f, 2, 2, names)) return false;
    // lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3; a plain cast
    // would cut off the fraction.
    v = {static_cast<int>(std::lround(f[0])), static_cast<int>(std::lround(f[1]))};
    return true;
}
template <> const char* FloatTupleTraits<Vector2Int, 2, 2>::Description() {
    return "[x, y]";
}

template <> bool FloatTupleTraits<Color, 3, 4>::Read(const TemplateJson& j, Color& v) {
    if (j.is_string()) {
        auto c = Color::FromHex(j.get_ref<const std::string&>());
        if (!c) return false;
        v = *c;
        return true;
    }
    static const char* names[] = {"r", "g", "b", "a"};
    float f[4] = {1, 1, 1, 1};
    if (!detail::ReadFloats(j, f, 3, 4, names)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}
template <> const char* FloatTupleTraits<Color, 3, 4>::Description() {
    return "\"#rrggbb[aa]\" or [r, g, b, a]";
}

template <> bool FloatTupleTraits<Rect, 4, 4>::Read(const TemplateJson& j, Rect& v) {
    static const char* names[] = {"x", "y", "width", "height"};
    float f[4] = {0, 0, 0, 0};
    if (!detail::ReadFloats(j, f, 4, 4, names)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}
template <> const char* FloatTupleTraits<Rect, 4, 4>::Description() {
    return "[x, y, width, height]";
}

template <> bool FloatTupleTraits<RectOffset, 4, 4>::Read(const TemplateJson& j, RectOffset& v) {
    static const char* names[] = {"left", "right", "top", "bottom"};
    float f[4] = {0, 0, 0, 0};
    if (!detail::ReadFloats(j, f, 4, 4, names)) return false;
    v = {static_cast<int>(std::lround(f[0])), static_cast<int>(std::lround(f[1])),
         static_cast<int>(std::lround(f[2])), static_cast<int>(std::lround(f[3]))};
    return true;
}
template <> const char* FloatTupleTraits<RectOffset, 4, 4>::Description() {
    return "[left, right, top, bottom]";
}

template <> bool FloatTupleTraits<Quaternion, 3, 3>::Read(const TemplateJson& j, Quaternion& v) {
    static const char* names[] = {"x", "y", "z"};
    float f[3] = {0, 0, 0};
    if (!detail::ReadFloats(j, f, 3, 3, names)) return false;
    // Templates give three angles, not the four quaternion components; a list of four is refused.
    v = Quaternion::Euler(f[0], f[1], f[2]);
    return true;
}
template <> const char* FloatTupleTraits<Quaternion, 3, 3>::Description() {
    return "Euler angles [x, y, z]";
}

// Looks for an exact name through the whole set before trying loose matches, so a similar name
// declared earlier can't take the place of the exact one. If several fields match equally, the
// first wins.
const FieldSetBase::Field* FieldSetBase::Find(std::string_view name) const {
    for (const auto& f : m_fields)
        if (f.name == name) return &f;
    for (const auto& f : m_fields)
        if (detail::SameFieldName(f.name, name)) return &f;
    return nullptr;
}

void FieldSetBase::LoadObject(void* object, const TemplateJson& fields, TemplateLoadContext& ctx,
                              const char* typeName) const {
    // Copied up front because nested loads move the context's location, and both parts are needed
    // again for each key and at the end.
    std::string node = ctx.Node();
    std::string outer = ctx.FieldName();
    for (const auto& [key, value] : fields.items()) {
        const Field* f = Find(key);
        std::string where = outer.empty() ? key : outer + "." + key;
        if (!f) {
            // An unknown key is reported at the enclosing location, and loading goes on, so one
            // pass can report several mistakes.
            ctx.SetLocation(node, outer);
            ctx.Error("unknown field '" + key + "'" +
                      (typeName ? std::string(" of ") + typeName : std::string()));
            continue;
        }
        ctx.SetLocation(node, where);
        f->load(object, value, ctx);
    }
    ctx.SetLocation(node, outer);
}

// Copies each field in the order it was described. The pointers are untyped, so both must refer to
// objects of the type this set describes.
void FieldSetBase::CopyObject(const void* from, void* to, const CloneContext& ctx) const {
    for (const auto& f : m_fields)
        f.copy(from, to, ctx);
}

// Checks keys with the same Find as loading but without an object, so both accept the same
// spellings.
void FieldSetBase::ValidateObject(const TemplateJson& fields, TemplateValidationContext& ctx,
                                  const char* typeName) const {
    for (const auto& [key, value] : fields.items()) {
        const Field* f = Find(key);
        if (!f) {
            ctx.Issue("unknown field '" + key + "'" +
                      (typeName ? std::string(" of ") + typeName : std::string()));
            continue;
        }
        ctx.SetField(key);
        f->validate(value, ctx);
    }
    // Clears the field so that later issues are not attributed to the last key.
    ctx.SetField({});
}

} // namespace Engine
