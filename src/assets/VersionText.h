#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Framework::Asset {

// Dotted asset versions ("1.0.3"). Stands in for the framework's version helpers until they exist; the
// comparison rule is theirs: the first three parts compared as integers, later parts ignored.
class VersionText {
public:
    // 1 when a is newer, -1 when older, 0 when equal in the first three parts. Empty when either text
    // does not start with three dot-separated integers, so a malformed version can never decide.
    static std::optional<int> Compare(std::string_view a, std::string_view b);
    // The third part raised by one ("1.0.9" gives "1.0.10"); parts after the third are dropped. A text
    // with fewer than three parts, or a third part that is not an integer, comes back unchanged.
    static std::string SubAssetVersionIncrease(const std::string& version);
};

} // namespace Framework::Asset
