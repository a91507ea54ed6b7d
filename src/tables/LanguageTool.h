#pragma once
#include "src/tables/SystemLanguage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::Tables {

// The two-language text lookup. The language is chosen once per run: a stored choice under
// "DefaultLang" (engine preference store) wins, otherwise the device's system language decides (Chinese
// variants → CHN, everything else → EN).
class LanguageTool {
public:
    enum class LangType : int { NONE = 0, EN = 2, CHN = 3 };

    // The cached current language; NONE until the first query of the run.
    static inline LangType _LangType = LangType::NONE;

    static LangType GetLangType();
    // Stores the choice under "DefaultLang" and makes it current; NONE is ignored.
    static void SetLangType(LangType langType);
    // The text of `id` in `langType` (the current language for NONE); "" for a null id,
    // "id:<id>" for an id without a row.
    static std::string Get(std::optional<std::string_view> id, LangType langType = LangType::NONE);
    // Texts are returned as stored: bracketed name spans are located but nothing replaces them.
    static std::string ReplaceNames(std::string txt, int lastIndex);
    static std::string country2Lang(std::string_view country);
    // "EN", "CHN" or "NONE": the language's name as requests carry it.
    static const char* Name(LangType langType);

    // The device's system language comes through this seam until the platform layer reports it;
    // an empty function restores the default (the environment's locale).
    static void SetSystemLanguageSource(std::function<SystemLanguage()> source);
    static SystemLanguage CurrentSystemLanguage();

    static constexpr const char* kPrefKey = "DefaultLang";
};

} // namespace Framework::Tables

namespace Tavrin::Scripts::Common {

// Maps the device's system language to the two-letter code the registration data carries.
class LanguageHelper {
public:
    static std::string Get2LetterIsoCodeFromSystemLanguage();
    // The code of one platform value; a value outside the 43 known ones answers the fallback "EN".
    static std::string Get2LetterIsoCode(int systemLanguage);
};

} // namespace Tavrin::Scripts::Common
