/*
 * Checks how CommonUtil compares dotted version texts and raises their third part. The two
 * operations treat bad input differently: comparing a version that is too short throws, or yields
 * no value in the Try form, whereas raising one logs an error and returns the text unchanged.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "src/app/CommonUtil.h"
#include "src/app/GameConfig.h"

namespace {

TEST(CompareVersionTest, PartsCompareAsNumbersAndOnlyTheFirstThreeCount) {
    struct Case {
        const char *a, *b;
        int want;
    } cases[] = {
        {"1.2.10", "1.2.9", 1},  {"1.2.3.9", "1.2.3.1", 0}, {"1.2.3", "1.2.3", 0},
        {"2.0.0", "10.0.0", -1}, {"0.9.1", "0.10.0", -1},   {"3.0.0", "2.99.99", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonUtil::CompareVersion(c.a, c.b), c.want) << c.a << " vs " << c.b;
}

TEST(CompareVersionTest, VersionWithoutThreeIntegerPartsIsABadInput) {
    // The named column is the faulty version in quotes as the message must show it, whichever side
    // it was passed on.
    struct Case {
        const char *a, *b, *named;
    } cases[] = {{"1.2", "1.2.3", "'1.2'"},
                 {"1.2.3", "", "''"},
                 {"1.x.3", "1.2.3", "'1.x.3'"},
                 {"1.2.3", "1.2.", "'1.2.'"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(CommonUtil::TryCompareVersion(c.a, c.b).has_value());
        try {
            CommonUtil::CompareVersion(c.a, c.b);
            ADD_FAILURE() << "no error for " << c.a << " vs " << c.b;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(SubAssetVersionIncreaseTest, RaisesTheThirdPartAndReportsShortVersions) {
    auto config = std::make_unique<GameConfig>();
    // The error line is read from the log below, so debug logging has to be on.
    config->DebugEnable = true;
    GameConfig::internal_SetInstance(std::move(config));
    Engine::LogCapture log;
    EXPECT_EQ(CommonUtil::SubAssetVersionIncrease("1.0.9"), "1.0.10");
    EXPECT_EQ(CommonUtil::SubAssetVersionIncrease("1.0.3.7"), "1.0.4");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(CommonUtil::SubAssetVersionIncrease("1.0"), "1.0");
    // ASSERT stops here if the line is missing, since the next check indexes the list.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[E]> Asset version formate error ");
    GameConfig::internal_Reset();
}

TEST(SubAssetVersionIncreaseTest, AThirdPartThatCannotBeRaisedIsABadInputNamingIt) {
    // 99999999999 does not fit an int and so counts as no integer. 2147483647 does fit, but adding
    // one would overflow, hence its own message.
    struct Case {
        const char *version, *named;
    } cases[] = {
        {"1.0.x", "'x' is not an integer"},
        {"1.0.", "'' is not an integer"},
        {"1.0.3-beta", "'3-beta' is not an integer"},
        {"1.0.99999999999", "'99999999999' is not an integer"},
        {"1.0.2147483647", "'2147483647' cannot be raised"},
    };
    for (const auto& c : cases) {
        try {
            CommonUtil::SubAssetVersionIncrease(c.version);
            ADD_FAILURE() << "no error for " << c.version;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(CommonUtil::SubAssetVersionIncrease("1.0.2147483646"), "1.0.2147483647");
}

} // namespace
