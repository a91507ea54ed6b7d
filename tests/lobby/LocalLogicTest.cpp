/*
 * Checks how LocalLogic carries its Model to the text kept in PlayerPrefs under StorageKey and
 * back. A test either changes the record through Logic() and reads the text with Stored(), or
 * plants text with Store() and has LoadData() parse it. LocalLogic and LobbyPlatform are reached
 * through static calls, so the fixture withdraws the forced platform after each test.
 */
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "src/lobby/LobbyPlatform.h"
#include "src/lobby/LocalLogic.h"
#include "src/net/LocalRecord.h"
#include "tests/lobby/MetaTestSupport.h"

namespace {

class LocalLogicTest : public MetaTest::Fixture {
protected:
    // A forced platform would outlast the test that set it, so nullopt withdraws it before the
    // base fixture goes down.
    void TearDown() override {
        LobbyPlatform::internal_SetAndroid(std::nullopt);
        MetaTest::Fixture::TearDown();
    }
    LocalLogic& Logic() { return *LocalLogic::Inst(); }
    // A missing key also reads as "", so this cannot tell an absent record from an empty one.
    static std::string Stored() { return Engine::PlayerPrefs::GetString(LocalLogic::StorageKey, ""); }
    // Bypasses LocalLogic, which lets a test plant malformed text; the Model changes only at the
    // next LoadData().
    static void Store(const std::string& text) {
        Engine::PlayerPrefs::SetString(LocalLogic::StorageKey, text);
    }
};

TEST_F(LocalLogicTest, EachChangeWritesTheWholeRecordInCamelCase) {
    Logic().Init();
    EXPECT_FALSE(Logic().IsPreStoryCompleted());
    EXPECT_EQ(Stored(), "") << "loading writes nothing";
    Logic().CompletePreStory();
    Logic().UpdateTapTapUser(Net::StorePlatform::User{"obj-7", std::nullopt});
    Logic().UserAgreePrivacy();
    // Comparing the whole text also fixes the member order, and shows that a missing nickname is
    // written as "" and not as null.
    EXPECT_EQ(
        Stored(),
        R"({"localTutorialFlag":1,"platform":"taptap","userObjectId":"obj-7","nickname":"","privacyAgreed":true})");
    // The sender and the sign-in code read the same record.
    EXPECT_EQ(Net::LocalRecord::Read().UserObjectId, "obj-7");

    // Blanks the Model so that the values checked next can only come from the stored text.
    Logic().Model = LocalModel{};
    Logic().LoadData();
    EXPECT_TRUE(Logic().IsPreStoryCompleted());
    EXPECT_TRUE(Logic().IsUserAgreePrivacy());
    EXPECT_EQ(Logic().Model.Platform, "taptap");

    Logic().Clear();
    EXPECT_EQ(Stored(), "");
    EXPECT_FALSE(Logic().IsPreStoryCompleted());
}

TEST_F(LocalLogicTest, StoredRecordsReadWhateverTheirShape) {
    const struct {
        const char* name;
        const char* text;
        // Only the lowest bit of the flag counts: 3 (binary 11) has it, 6 (binary 110) does not.
        bool preStory;
        std::optional<std::string> objectId;
        // On a parse error nothing is kept: the cut-short text holds flag 1, yet the pre-story
        // reads as not completed.
        bool error;
    } cases[] = {
        {"absent", "", false, std::nullopt, false},
        {"an earlier install's member case",
         R"({"LocalTutorialFlag":3,"UserObjectId":"abc","PrivacyAgreed":true})", true, "abc", false},
        // Signed in with an empty id is still signed in; never signed in is something else.
        {"an empty account id", R"({"localTutorialFlag":1,"userObjectId":""})", true, "", false},
        {"no account id", R"({"localTutorialFlag":1,"userObjectId":null})", true, std::nullopt, false},
        {"pre-story bit among others", R"({"localTutorialFlag":6})", false, std::nullopt, false},
        {"cut short", R"({"localTutorialFlag":1,"userObj)", false, std::nullopt, true},
        {"the wrong shape", R"({"localTutorialFlag":"yes"})", false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        log.Clear();
        Store(c.text);
        // Set beforehand so that a case expecting false proves the load replaced the old flag.
        Logic().Model.LocalTutorialFlag = 1;
        Logic().LoadData();
        EXPECT_EQ(Logic().IsPreStoryCompleted(), c.preStory) << c.name;
        EXPECT_EQ(Logic().Model.UserObjectId, c.objectId) << c.name;
        EXPECT_EQ(log.Contains("The local user record could not be read"), c.error) << c.name;
    }
}

TEST_F(LocalLogicTest, AnAbsentAndAnEmptyAccountIdStayDistinctAcrossASave) {
    Logic().Init();
    Logic().CompletePreStory();
    Logic().LoadData();
    EXPECT_FALSE(Logic().Model.UserObjectId.has_value());
    Logic().UpdateTapTapUser(Net::StorePlatform::User{"", std::string("灯守")});
    Logic().LoadData();
    EXPECT_EQ(Logic().Model.UserObjectId, "");
    EXPECT_EQ(Logic().Model.Nickname, "灯守");
}

TEST_F(LocalLogicTest, PhonesCountThePrivacyConsentAsGiven) {
    Logic().Init();
    for (bool android : {false, true}) {
        LobbyPlatform::internal_SetAndroid(android);
        EXPECT_EQ(Logic().IsUserAgreePrivacy(), android) << android;
    }
    // The loop ends with Android forced on, where consent counts anyway; turning it off shows that
    // the player's own agreement is enough.
    LobbyPlatform::internal_SetAndroid(false);
    Logic().UserAgreePrivacy();
    EXPECT_TRUE(Logic().IsUserAgreePrivacy());
}

} // namespace
