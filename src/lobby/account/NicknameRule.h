#pragma once
#include <string>

// What a nickname may be, the same rule the backend keeps: trimmed of spaces, 1 to 16 characters,
// no control characters, no "<" or ">" (a name is typed into stories and shown in text that reads
// colour markup).
class NicknameRule {
public:
    static constexpr size_t MaxLength = 16;
    static constexpr const char* DefaultName = "玩家";

    // The text without leading and trailing spaces (and other ASCII white space).
    static std::string Trim(const std::string& text);
    // True when the trimmed text is a name the backend keeps as it is.
    static bool Valid(const std::string& text);
    // Whether the name panel may close: a real name is set, or the opener allowed closing.
    static bool CanClose(const std::string& currentName, bool canClose);
};
