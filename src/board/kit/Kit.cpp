/*
 * Implements the text forms and the arithmetic of cells, areas, ranges and directions. Parsing
 * runs in two steps: a search finds the first bracketed pair and the spans of its numbers, then
 * those spans are converted, so a wrong form and a number out of range both end in FormatError but
 * with different messages. The direction operations work on the numeric values of Side, where one
 * step is 45 degrees, and therefore depend on that numbering.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "src/board/kit/FormatError.h"
#include "src/board/kit/IntRange.h"
#include "src/board/kit/Utils.h"
#include "src/board/kit/area.h"
#include "src/board/kit/int2.h"

namespace Match3 {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Matches an optional '-' (when `sign`) and one or more digits at `i`; answers the end or npos.
size_t MatchNumber(const std::string& s, size_t i, bool sign) {
    if (sign && i < s.size() && s[i] == '-') ++i;
    size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    // The start is taken after the sign, so a lone '-' counts as no number.
    return i > start ? i : std::string::npos;
}

// Half-open spans of the two numbers inside the searched text, in the form ParseInt32 takes.
struct Match {
    size_t xBegin, xEnd, yBegin, yEnd;
};

// The first "(a,b)" in `raw`, with optional signs and blanks after the comma when allowed.
bool FindBracketedPair(const std::string& raw, bool signsAndBlanks, Match& m) {
    // A bracket that fails to match only moves the search to the next one, so "a(b)(3,4)" yields 3
    // and 4, and text around the pair is ignored.
    for (size_t open = raw.find('('); open != std::string::npos; open = raw.find('(', open + 1)) {
        size_t xEnd = MatchNumber(raw, open + 1, signsAndBlanks);
        if (xEnd == std::string::npos || xEnd >= raw.size() || raw[xEnd] != ',') continue;
        size_t yBegin = xEnd + 1;
        if (signsAndBlanks)
            while (yBegin < raw.size() && IsBlank(raw[yBegin])) ++yBegin;
        size_t yEnd = MatchNumber(raw, yBegin, signsAndBlanks);
        if (yEnd == std::string::npos || yEnd >= raw.size() || raw[yEnd] != ')') continue;
        m = {open + 1, xEnd, yBegin, yEnd};
        return true;
    }
    return false;
}
} // namespace

int KitText::ParseInt32(const std::string& text, size_t begin, size_t end) {
    bool negative = begin < end && text[begin] == '-';
    size_t i = negative ? begin + 1 : begin;
    if (i >= end) throw FormatError("Input string was not in a correct format.");
    int64_t value = 0;
    for (; i < end; ++i) {
        if (!IsDigit(text[i])) throw FormatError("Input string was not in a correct format.");
        value = value * 10 + (text[i] - '0');
        // Tested at every digit, so a long run of digits stops before the 64-bit value can
        // overflow. One above the maximum is let through here because "-2147483648" is built as
        // 2147483648 before its sign is applied.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            throw FormatError("Value was either too large or too small for an Int32.");
    }
    if (negative) value = -value;
    // Turns away 2147483648 without a sign, which the check in the loop let pass.
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        throw FormatError("Value was either too large or too small for an Int32.");
    return static_cast<int>(value);
}

// --- int2 -------------------------------------------------------------------------------------

int2 int2::operator+(Side side) const { return *this + Utils::ToInt2(side); }

int int2::FourSideDistanceTo(int2 d) const { return std::abs(d.x - x) + std::abs(d.y - y); }

// The larger of the two offsets, as a diagonal step covers both axes at once: from (0,0) to (3,1)
// is 3, where FourSideDistanceTo gives 4.
int int2::EightSideDistanceTo(int2 d) const {
    int dx = std::abs(d.x - x), dy = std::abs(d.y - y);
    return dx > dy ? dx : dy;
}

// Parse accepts the blank after the comma, so this text reads back as the same cell.
std::string int2::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The comma keeps cells such as (1,23) and (12,3) from hashing the same text.
size_t int2::Hash() const { return std::hash<std::string>{}(std::to_string(x) + "," + std::to_string(y)); }

int2 int2::Parse(const std::string& raw) {
    Match m{};
    if (!FindBracketedPair(raw, true, m))
        throw FormatError("Can't to parse \"" + raw + "\" to int2 format. It must have next format: (int,int)");
    return {KitText::ParseInt32(raw, m.xBegin, m.xEnd), KitText::ParseInt32(raw, m.yBegin, m.yEnd)};
}

// --- area -------------------------------------------------------------------------------------

bool area::IsItInclude(int2 p) const { return left() <= p.x && p.x <= right() && down() <= p.y && p.y <= up(); }

bool area::IsItInclude(const area& s) const {
    return left() <= s.left() && s.right() <= right() && down() <= s.down() && s.up() <= up();
}

// Bounds are inclusive on every side, so two areas that share a single edge cell intersect. On
// each axis the larger lower bound must not pass the smaller upper bound.
bool area::IsItIntersect(const area& s) const {
    return std::max(left(), s.left()) <= std::min(right(), s.right()) &&
           std::max(down(), s.down()) <= std::min(up(), s.up());
}

std::string area::ToString() const { return "position:" + position.ToString() + " size:" + size.ToString(); }

std::vector<int2> area::GetPoints() const {
    std::vector<int2> points;
    // A negative size cast to size_t would ask for an enormous reservation, so space is reserved
    // only when both sizes are positive.
    if (size.x > 0 && size.y > 0) points.reserve(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
    // Column by column, each from bottom to top; callers see the cells in this order.
    for (int x = left(); x <= right(); ++x)
        for (int y = down(); y <= up(); ++y) points.emplace_back(x, y);
    return points;
}

// --- IntRange ---------------------------------------------------------------------------------

int IntRange::interval() const { return std::abs(max - min); }

int IntRange::Lerp(float t) const {
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    // Runs from the authored min, not the smaller bound: (5,2) at t = 0 gives 5. The subtraction
    // is done in double, so distant bounds cannot overflow an int. For (0,5) at t = 0.5 the value
    // 2.5 rounds to 2.
    double v = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    return static_cast<int>(std::nearbyint(v)); // the default rounding mode: halves to even
}

std::string IntRange::ToString() const { return "(" + std::to_string(min) + "," + std::to_string(max) + ")"; }

IntRange IntRange::Parse(const std::string& raw) {
    Match m{};
    // Signs and blanks are not allowed here, unlike in int2::Parse, so "(-1,2)" and "(1, 2)" do
    // not match.
    if (!FindBracketedPair(raw, false, m))
        throw FormatError("Can't to parse \"" + raw + "\" to IntRange format. It must have next format: (int,int)");
    return {KitText::ParseInt32(raw, m.xBegin, m.xEnd), KitText::ParseInt32(raw, m.yBegin, m.yEnd)};
}

// --- direction operations ---------------------------------------------------------------------

int2 Utils::ToInt2(Side side) {
    switch (side) {
    case Side::Right: return int2::right;
    case Side::TopRight: return int2::upRight;
    case Side::Top: return int2::up;
    case Side::TopLeft: return int2::upLeft;
    case Side::Left: return int2::left;
    case Side::BottomLeft: return int2::downLeft;
    case Side::Bottom: return int2::down;
    case Side::BottomRight: return int2::downRight;
    default: return int2::zero;
    }
}

namespace {
// A modulo that rounds down, so negative sums land in 0..7 too: -1 becomes 7 and 9 becomes 1. The
// plain % operator would keep the minus sign.
Side Wrap8(double v) { return static_cast<Side>(static_cast<int>(std::ceil(v - std::floor(v / 8.0) * 8.0))); }
} // namespace

Side Utils::RotateSide(Side side, int steps) { return Wrap8(static_cast<double>(static_cast<int>(side)) + steps); }

// Half a turn is four steps: TopRight (1) becomes BottomLeft (5).
Side Utils::MirrorSide(Side side) { return Wrap8(static_cast<double>(static_cast<int>(side)) + 4); }

bool Utils::IsStraight(Side s) { return s == Side::Right || s == Side::Top || s == Side::Left || s == Side::Bottom; }

// Keeps only the horizontal part of a direction; Top and Bottom have none and give Null.
Side Utils::Horizontal(Side s) {
    switch (s) {
    case Side::Right:
    case Side::TopRight:
    case Side::BottomRight: return Side::Right;
    case Side::Left:
    case Side::TopLeft:
    case Side::BottomLeft: return Side::Left;
    default: return Side::Null;
    }
}

Side Utils::Vertical(Side s) {
    switch (s) {
    case Side::TopRight:
    case Side::Top:
    case Side::TopLeft: return Side::Top;
    case Side::BottomLeft:
    case Side::Bottom:
    case Side::BottomRight: return Side::Bottom;
    default: return Side::Null;
    }
}

// Null is tested first because its value -1 would otherwise come out as -45 degrees. Top (2) gives
// 90.
float Utils::ToAngle(Side s) { return s == Side::Null ? 0.f : static_cast<float>(static_cast<int>(s)) * 45.f; }

} // namespace Match3
