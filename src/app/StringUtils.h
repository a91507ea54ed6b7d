#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class StringSplitOptions { None, RemoveEmptyEntries };

namespace Tavrin::Scripts::Common {

// Splitting texts at a separator text.
class StringUtils {
public:
    // Empty for an empty value; the pieces between every occurrence of the separator, empty pieces
    // dropped unless asked to keep them. An empty separator leaves the value whole.
    static std::vector<std::string>
    Split(std::string_view value, std::string_view separator,
          StringSplitOptions options = StringSplitOptions::RemoveEmptyEntries);
};

} // namespace Tavrin::Scripts::Common
