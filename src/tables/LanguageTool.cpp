/*
 * Decides which of two languages the game shows and fetches texts in it. GetLangType settles the
 * language on first use from the stored preference or else the system language, and keeps it in
 * _LangType, which Get consults when no language is named. The system language comes from an
 * installed source function or, without one, from the environment's locale. LanguageHelper maps
 * that same system value to a two-letter code, independently of the stored choice.
 */
#include "src/tables/LanguageTool.h"

#include "src/tables/Table.h"
#include "src/tables/TableLog.h"

#include "engine/io/PlayerPrefs.h"

#include <climits>
#include <cstdlib>
#include <utility>

namespace Framework::Tables {
namespace {

// The function-local static is built on the first call, so a source can be installed even while
// other statics are still being initialised.
std::function<SystemLanguage()>& SystemSource() {
    static std::function<SystemLanguage()> source;
    return source;
}

// The language of the environment's locale ("zh_CN.UTF-8" and the like) until the platform layer
// reports the device's.
SystemLanguage FromEnvironment() {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // The first variable that is set and not empty decides alone: with LC_ALL "C" and LANG
    // "zh_CN.UTF-8" the answer is Unknown, and LANG is not consulted.
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string locale(value);
        if (locale.rfind("zh", 0) == 0) {
            // "zh_TW.UTF-8" and "zh_HK" land here; "zh_CN.UTF-8" falls through to Simplified.
            if (locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
                locale.find("Hant") != std::string::npos) {
                return SystemLanguage::ChineseTraditional;
            }
            return SystemLanguage::ChineseSimplified;
        }
        if (locale.rfind("en", 0) == 0) return SystemLanguage::English;
        return SystemLanguage::Unknown;
    }
    return SystemLanguage::Unknown;
}

} // namespace

LanguageTool::LangType LanguageTool::GetLangType() {
    if (_LangType != LangType::NONE) return _LangType;
    // The default 0 equals NONE, so an absent key and a stored 0 both follow the system language.
    int stored = Engine::PlayerPrefs::GetInt(kPrefKey, 0);
    LangType lang;
    if (stored == 0) {
        SystemLanguage system = CurrentSystemLanguage();
        bool chinese = system == SystemLanguage::Chinese || system == SystemLanguage::ChineseSimplified ||
                       system == SystemLanguage::ChineseTraditional;
        lang = chinese ? LangType::CHN : LangType::EN;
    } else if (stored == static_cast<int>(LangType::CHN)) {
        lang = LangType::CHN;
    } else {
        // A stored value naming no language would turn every text into "No LangType".
        lang = LangType::EN;
    }
    // Only the cache is written, not the preference, so a language taken from the system is worked
    // out again on the next run. A source installed after this point no longer changes the cached
    // choice.
    _LangType = lang;
    return lang;
}

void LanguageTool::SetLangType(LangType langType) {
    if (langType == LangType::NONE) return;
    Engine::PlayerPrefs::SetInt(kPrefKey, static_cast<int>(langType));
    _LangType = langType;
}

std::string LanguageTool::Get(std::optional<std::string_view> id, LangType langType) {
    if (!id) return "";
    if (langType == LangType::NONE) langType = GetLangType();
    const std::string key(*id);
    // A missing row yields a visible "id:" marker, whereas a row whose column is null yields ""
    // without a log entry.
    TableLanguage* row = ::Table::Language.Get(key);
    if (!row) {
        TableLog::Engine("lang id:" + key + " not found");
        return "id:" + key;
    }
    std::string text;
    switch (langType) {
    case LangType::CHN:
        text = row->CHA.value_or("");
        break;
    case LangType::EN:
        text = row->EN.value_or("");
        break;
    default:
        text = "No LangType";
        break;
    }
    return ReplaceNames(std::move(text), INT_MIN);
}

std::string LanguageTool::ReplaceNames(std::string txt, int /*lastIndex*/) {
    return txt;
}

std::string LanguageTool::country2Lang(std::string_view country) {
    // The match is exact, so "chinese" or an empty string gives "US".
    return country == "Chinese" ? "CN" : "US";
}

const char* LanguageTool::Name(LangType langType) {
    switch (langType) {
    case LangType::EN:
        return "EN";
    case LangType::CHN:
        return "CHN";
    default:
        return "NONE";
    }
}

void LanguageTool::SetSystemLanguageSource(std::function<SystemLanguage()> source) {
    SystemSource() = std::move(source);
}

SystemLanguage LanguageTool::CurrentSystemLanguage() {
    const auto& source = SystemSource();
    return source ? source() : FromEnvironment();
}

} // namespace Framework::Tables

namespace Tavrin::Scripts::Common {

std::string LanguageHelper::Get2LetterIsoCodeFromSystemLanguage() {
    return Get2LetterIsoCode(static_cast<int>(Framework::Tables::LanguageTool::CurrentSystemLanguage()));
}

std::string LanguageHelper::Get2LetterIsoCode(int systemLanguage) {
    // The position is the numeric system language value, so entries must keep their order: 6 gives
    // "ZH", 40 "CN" and 41 "HK". The assertion below checks the count, not the order.
    static const char* const kCodes[] = {
        "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI", "FR",
        "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO",
        "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI", "CN", "HK", "EN",
    };
    static_assert(sizeof(kCodes) / sizeof(kCodes[0]) == 43);
    // Both ends are checked before indexing: -1 and 43 answer "EN", while 42 reads the last entry.
    if (systemLanguage < 0 || systemLanguage >= 43) return "EN";
    return kCodes[systemLanguage];
}

} // namespace Tavrin::Scripts::Common
