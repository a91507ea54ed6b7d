/*
 * Read does the parsing for both Load and Validate, so a value that passes validation is one that
 * loads; the two differ in where they report a failure.
 */
#pragma once
// Template field reader for board cells: `[x, y]` or `{"x": .., "y": ..}` with whole numbers.
#include <climits>
#include <cmath>

#include "engine/templates/FieldSet.h"
#include "src/board/kit/int2.h"

namespace Engine {

template <> struct FieldTraits<Match3::int2> {
    // Accepts integers and floating numbers without a fraction, so 3 and 3.0 both give 3 while 3.5
    // is refused.
    static bool Whole(const TemplateJson& j, int32_t& out) {
        if (j.is_number_integer()) {
            const long long v = j.get<long long>();
            if (v < INT32_MIN || v > INT32_MAX) return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        if (j.is_number()) {
            const double d = j.get<double>();
            // The range is tested before the cast, because converting an out-of-range double to an
            // integer is undefined in C++.
            if (!std::isfinite(d) || d != std::floor(d) || d < INT32_MIN || d > INT32_MAX) return false;
            out = static_cast<int32_t>(d);
            return true;
        }
        return false;
    }
    static bool Read(const TemplateJson& j, Match3::int2& v) {
        // Parsed into a local so that a failure on y, as in `[1, 2.5]`, leaves the caller's value
        // untouched instead of half written.
        Match3::int2 cell;
        if (j.is_array()) {
            if (j.size() != 2 || !Whole(j[0], cell.x) || !Whole(j[1], cell.y)) return false;
        } else if (j.is_object()) {
            if (!j.contains("x") || !j.contains("y") || !Whole(j["x"], cell.x) || !Whole(j["y"], cell.y))
                return false;
        } else {
            return false;
        }
        v = cell;
        return true;
    }
    static void Load(const TemplateJson& j, Match3::int2& v, TemplateLoadContext& ctx) {
        if (!Read(j, v)) detail::TypeError(ctx, "a cell [x, y] of whole numbers", j);
    }
    static void Copy(const Match3::int2& from, Match3::int2& to, const CloneContext&) { to = from; }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        Match3::int2 v;
        if (!Read(j, v)) detail::TypeIssue(ctx, "a cell [x, y] of whole numbers", j);
    }
};

} // namespace Engine
