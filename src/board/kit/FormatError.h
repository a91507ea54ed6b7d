#pragma once
#include <stdexcept>
#include <string>

namespace Match3 {

// A text that does not have the form a kit value is written in (a cell, a range, a number).
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

namespace KitText {
// Reads the decimal integer text[begin, end) (an optional leading '-', then digits); a value outside
// 32 bits fails as an integer format error.
int ParseInt32(const std::string& text, size_t begin, size_t end);
} // namespace KitText

} // namespace Match3
