/*
 * Drives StartScene with the sign-in services replaced by lambdas over the fixture's fields, so a
 * test sets the local record by assigning members. The scene's choice is read back from the
 * captured log, where it names the panel it opens, and from a counter of sign-in calls.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/boot/MetaServices.h"
#include "src/boot/StartScene.h"

namespace {

// Which way the sign-in goes from the local record: the pre-story first, then the login panel for a
// player who never signed in, else straight to the sign-in mediator.
class StartSceneLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The whole service set is copied before three entries are replaced. The replacements
        // capture this fixture, so TearDown must put the copy back or they would point at a
        // destroyed object.
        saved = MetaServices::Current();
        MetaServices& m = MetaServices::Current();
        m.isPreStoryCompleted = [this] { return preStoryDone; };
        m.userObjectId = [this] { return objectId; };
        // The completion callback is dropped without being run, so a sign-in is counted but never
        // finishes.
        m.checkAndLogin = [this](std::function<void()>) { ++checkAndLogins; };
        scene = Engine::GameObject::Create("StartScene")->AddComponent<StartScene>();
    }
    void TearDown() override { MetaServices::Current() = saved; }

    Engine::LogCapture log;
    Engine::Runtime rt;
    MetaServices saved;
    StartScene* scene = nullptr;
    bool preStoryDone = false;
    std::optional<std::string> objectId;
    int checkAndLogins = 0;
};

TEST_F(StartSceneLoginTest, TheWayIntoTheGameFollowsTheLocalRecord) {
    struct Case {
        bool preStoryDone;
        std::optional<std::string> objectId;
        const char* opens; // nullptr: no panel, the mediator signs in
    };
    // The second case shows the order of the checks: a known id does not skip an unseen pre-story.
    for (const Case& c : {Case{false, std::nullopt, "Prefab/GameUI/UILobby/UIPreStory"},
                          Case{false, std::string("abc"), "Prefab/GameUI/UILobby/UIPreStory"},
                          Case{true, std::nullopt, "Prefab/GameUI/UILobby/UILogin"},
                          // An empty id is a guest who signed in before, not a newcomer.
                          Case{true, std::string(""), nullptr}, Case{true, std::string("abc"), nullptr}}) {
        SCOPED_TRACE(std::string(c.preStoryDone ? "seen " : "not seen ") +
                     (c.objectId ? "'" + *c.objectId + "'" : "none"));
        preStoryDone = c.preStoryDone;
        objectId = c.objectId;
        // One scene serves all the cases, so the counter and the log are cleared before each, or
        // an earlier panel line would satisfy a later check.
        checkAndLogins = 0;
        log.Clear();
        scene->EnterLogin();
        if (c.opens) {
            EXPECT_TRUE(log.Contains(std::string("StartScene opens ") + c.opens));
            EXPECT_EQ(checkAndLogins, 0);
        } else {
            EXPECT_FALSE(log.Contains("StartScene opens"));
            EXPECT_EQ(checkAndLogins, 1);
        }
    }
}

// The log is not cleared between the two actions, so the one that must open nothing has to come
// first.
TEST_F(StartSceneLoginTest, OnlyAFailedRegistrationOpensTheNetworkErrorPanel) {
    scene->ProcessAction(ActionPayloadVo::Create("SomethingElse", std::string("boom")));
    EXPECT_FALSE(log.Contains("StartScene opens"));
    scene->ProcessAction(ActionPayloadVo::Create(StartScene::UserRegisterAction, std::string("timeout")));
    EXPECT_TRUE(log.Contains("StartScene opens Prefab/GameUI/Panel/UINetworkErrorPanel"));
}

} // namespace
