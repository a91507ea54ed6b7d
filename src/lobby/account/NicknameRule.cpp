/*
 * Judges nicknames without keeping any state. Valid and CanClose both trim first, so white space
 * around a name never changes the result.
 */
#include "src/lobby/account/NicknameRule.h"

#include "src/app/Utf8.h"

std::string NicknameRule::Trim(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    const size_t a = text.find_first_not_of(space);
    if (a == std::string::npos) return {};
    const size_t b = text.find_last_not_of(space);
    // For " ab " a is 1 and b is 2, so 2 characters from index 1 are kept. Text of white space
    // only has already returned empty.
    return text.substr(a, b - a + 1);
}

bool NicknameRule::Valid(const std::string& text) {
    const std::string name = Trim(text);
    // Measured with Utf8::Length, since size() counts bytes and a common Chinese character takes
    // three in UTF-8.
    if (name.empty() || Utf8::Length(name) > MaxLength) return false;
    bool ok = true;
    Utf8::ForEach(name, [&](char32_t cp, std::string_view) {
        // Besides the ASCII controls this bars the range 0x80 to 0x9F, also controls, and U+FFFD,
        // the character that stands for undecodable text.
        if (cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp < 0xa0) || cp == '<' || cp == '>' || cp == 0xFFFD)
            ok = false;
    });
    return ok;
}

bool NicknameRule::CanClose(const std::string& currentName, bool canClose) {
    if (canClose) return true;
    const std::string name = Trim(currentName);
    return !name.empty() && name != DefaultName;
}
