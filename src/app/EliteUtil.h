#pragma once
#include <string>

// Cutting a text to a length with a mark.
class EliteUtil {
public:
    // The text itself when it is at most maxLength characters, else its first maxLength characters
    // followed by trimSign. A negative maxLength throws std::out_of_range.
    static std::string TrimString(const std::string& source, int maxLength, const std::string& trimSign = "");
};
