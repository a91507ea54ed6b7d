/*
 * Checks how the game picks its language, looks up texts in it and applies them to widgets. The
 * fixture supplies a two-row language table, an in-memory preference store and a system language
 * that tests can change, so nothing depends on the machine. The chosen language is static and
 * remembered, which is why it is set back to NONE whenever a fresh choice is wanted.
 */
#include "TableTestSupport.h"

#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/UITextLanguage.h"

using namespace Framework::Tables;
using LangType = LanguageTool::LangType;
using Tavrin::Scripts::Common::LanguageHelper;

class Language : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        texts["Table/Language"] = R"([{"Id":"continue","CHA":"继续","EN":"Continue"},
            {"Id":"half","CHA":"只有中文"}])";
        // SetStore hands back the store it replaces; it is kept so that TearDown can put it back.
        previousStore = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        // The callback reads the member at each call, so a test can change the language later. It
        // holds this, so TearDown has to remove it before the fixture is gone.
        LanguageTool::SetSystemLanguageSource([this] { return system; });
        LanguageTool::_LangType = LangType::NONE;
    }
    void TearDown() override {
        Engine::PlayerPrefs::SetStore(std::move(previousStore));
        LanguageTool::SetSystemLanguageSource({});
        LanguageTool::_LangType = LangType::NONE;
        TableTest::TearDown();
    }
    std::unique_ptr<Engine::PreferenceStore> previousStore;
    SystemLanguage system = SystemLanguage::English;
};

// A stored choice wins over the system language: 2 gives EN on a Chinese system and 3 gives CHN on
// an English one. With nothing stored, the three Chinese variants give CHN and the other languages
// tried give EN.
TEST_F(Language, SelectionByStoredChoiceAndSystemLanguage) {
    struct Case {
        std::optional<int> stored;
        SystemLanguage system;
        LangType expected;
    } cases[] = {
        {std::nullopt, SystemLanguage::ChineseTraditional, LangType::CHN},
        {std::nullopt, SystemLanguage::ChineseSimplified, LangType::CHN},
        {std::nullopt, SystemLanguage::Chinese, LangType::CHN},
        {std::nullopt, SystemLanguage::French, LangType::EN},
        {std::nullopt, SystemLanguage::Unknown, LangType::EN},
        {0, SystemLanguage::Chinese, LangType::CHN},
        {2, SystemLanguage::Chinese, LangType::EN},
        {3, SystemLanguage::English, LangType::CHN},
        {1, SystemLanguage::Chinese, LangType::EN},  // names no language: falls back to EN
        {99, SystemLanguage::English, LangType::EN}, // likewise
    };
    for (const auto& c : cases) {
        // Both the stored key and the remembered language must go between cases, or the previous
        // case would decide this one.
        Engine::PlayerPrefs::DeleteAll();
        if (c.stored) Engine::PlayerPrefs::SetInt(LanguageTool::kPrefKey, *c.stored);
        system = c.system;
        LanguageTool::_LangType = LangType::NONE;
        EXPECT_EQ(LanguageTool::GetLangType(), c.expected)
            << "stored " << c.stored.value_or(-1) << " system " << static_cast<int>(c.system);
        EXPECT_EQ(Engine::PlayerPrefs::HasKey(LanguageTool::kPrefKey), c.stored.has_value())
            << "the choice is never written here";
    }
}

TEST_F(Language, ChoiceIsFixedForTheRunUntilSet) {
    system = SystemLanguage::ChineseSimplified;
    EXPECT_EQ(LanguageTool::GetLangType(), LangType::CHN);
    // The system language changes after the first read, yet the remembered answer stays.
    system = SystemLanguage::English;
    EXPECT_EQ(LanguageTool::GetLangType(), LangType::CHN);
    // Setting NONE stores no key; setting EN stores its number, 2, which the next run can read
    // back.
    LanguageTool::SetLangType(LangType::NONE);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(LanguageTool::kPrefKey));
    LanguageTool::SetLangType(LangType::EN);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(LanguageTool::kPrefKey), 2);
    EXPECT_EQ(LanguageTool::GetLangType(), LangType::EN);
}

TEST_F(Language, Lookup) {
    system = SystemLanguage::ChineseSimplified;
    EXPECT_EQ(LanguageTool::Get(std::nullopt), "");
    EXPECT_EQ(LanguageTool::Get("continue"), "继续");
    EXPECT_EQ(LanguageTool::Get("continue", LangType::EN), "Continue") << "an explicit language wins";
    EXPECT_EQ(LanguageTool::Get("half", LangType::EN), "") << "a missing column reads empty, not a failure";
    EXPECT_EQ(LanguageTool::Get("nope"), "id:nope");
    EXPECT_TRUE(log.Contains("lang id:nope not found"));
    // The value 1 names no language, so a fixed text comes back although the id exists.
    EXPECT_EQ(LanguageTool::Get("continue", static_cast<LangType>(1)), "No LangType");
}

// Codes are looked up by the number of the system language. Numbers outside the list, such as -1
// and 43, answer EN, the same as the entry 42.
TEST_F(Language, TwoLetterCodes) {
    struct Case {
        int language;
        const char* code;
    } cases[] = {{0, "AF"},  {6, "ZH"},  {10, "EN"}, {14, "FR"}, {15, "DE"}, {17, "IW"}, {28, "PT"},
                 {29, "RO"}, {40, "CN"}, {41, "HK"}, {42, "EN"}, {-1, "EN"}, {43, "EN"}};
    for (const auto& c : cases)
        EXPECT_EQ(LanguageHelper::Get2LetterIsoCode(c.language), c.code) << c.language;
    system = SystemLanguage::ChineseSimplified;
    EXPECT_EQ(LanguageHelper::Get2LetterIsoCodeFromSystemLanguage(), "CN");
    system = static_cast<SystemLanguage>(77);
    EXPECT_EQ(LanguageHelper::Get2LetterIsoCodeFromSystemLanguage(), "EN")
        << "an unknown value answers the fallback";
    EXPECT_EQ(LanguageTool::country2Lang("Chinese"), "CN");
    // This lookup goes by name and has its own fallback, US rather than EN.
    EXPECT_EQ(LanguageTool::country2Lang("French"), "US");
}

namespace {
class FakeText : public ILocalisedText {
public:
    explicit FakeText(std::string t) : value(std::move(t)) {}
    std::string GetText() const override { return value; }
    void SetText(const std::string& t) override { value = t; }
    std::string value;
};
} // namespace

// A text that starts with @ carries its own id, and a lone @ is left as it is. That id goes before
// langKey: "@half" with langKey "continue" shows the empty EN text of half, not "Continue".
// Without an @ the langKey decides, and with neither the text stays.
TEST_F(Language, TextWidgetsLocaliseThemselves) {
    LanguageTool::SetLangType(LangType::EN);
    struct Case {
        std::string authored;
        std::string langKey;
        std::string shown;
    } cases[] = {
        {"@continue", "", "Continue"},        {"plain", "", "plain"},    {"@", "", "@"},
        {"anything", "continue", "Continue"}, {"@half", "continue", ""},
    };
    for (const auto& c : cases) {
        FakeText widget(c.authored);
        UITextLanguage localiser;
        localiser.langKey = c.langKey;
        localiser.findTextOnObject = [&widget] { return &widget; };
        localiser.Refresh();
        EXPECT_EQ(widget.value, c.shown) << c.authored;
    }
}
