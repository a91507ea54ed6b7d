#include "src/app/EliteUtil.h"

#include <stdexcept>

#include "src/app/Utf8.h"

std::string EliteUtil::TrimString(const std::string& source, int maxLength, const std::string& trimSign) {
    if (maxLength < 0) throw std::out_of_range("TrimString: maxLength must not be negative");
    if (source.empty() || Utf8::Length(source) <= static_cast<size_t>(maxLength)) return source;
    return Utf8::Prefix(source, static_cast<size_t>(maxLength)) + trimSign;
}
