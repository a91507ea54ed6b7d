/*
 * Drives SceneLoadManager through whole scene switches and checks the order and timing of what it
 * does. Registered scenes note their names in built, and a fake loading panel notes each request
 * in events, so a test starts a switch, steps frames and compares the two lists. A switch runs as
 * fade-in, intermediate scene, target scene, fade-out and close. Another request is refused while
 * scenes load but accepted during the fade-out. Panel hooks are static, so they are set before the
 * manager is made and cleared after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "src/app/SceneLoadManager.h"

namespace {

// A switch between scenes that record when they are built, with a loading panel that records what
// the switch asks of it.
class SceneLoadManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builders keep the name pointer by value. It points to a string literal, so it stays
        // valid after the loop.
        for (const char* name : {"IntermediaScene", "StartScene", "HomeScene", "Game"})
            Engine::SceneManager::RegisterScene(name,
                                                [this, name](Engine::Scene&) { built.push_back(name); });
        SceneLoadManager::PanelHooks hooks;
        hooks.clearPanels = [this] { events.push_back("clear"); };
        hooks.openLoadingPanel = [this] {
            events.push_back("open");
            SceneLoadManager::LoadingPanel panel;
            panel.SetSceneChangeSequence = [this](const std::string& from, const std::string& to) {
                events.push_back("sequence " + from + ">" + to);
            };
            // A coroutine lambda reads its captures through the lambda object, even after a wait.
            // The panel that holds this function must therefore outlive the running routine.
            panel.FadeIn = [this]() -> Engine::Routine {
                events.push_back("fadeIn");
                co_await Engine::WaitForSeconds(0.4);
                events.push_back("fadeIn done");
            };
            // With fadingUntil at its default of 0 this is false from the start, so only the fade
            // routines' own waits count.
            panel.IsFading = [this] { return Engine::Time::GameTime() < fadingUntil; };
            panel.FadeOut = [this]() -> Engine::Routine {
                events.push_back("fadeOut");
                co_await Engine::WaitForSeconds(1.1);
                events.push_back("fadeOut done");
            };
            return panel;
        };
        hooks.closeLoadingPanel = [this] {
            events.push_back("close");
            closedAt = Engine::Time::GameTime();
        };
        SceneLoadManager::SetPanelHooks(std::move(hooks));
        logId = Engine::Log::AddListener([this](Engine::LogType type, const std::string& line) {
            if (type == Engine::LogType::Warning) warnings.push_back(line);
        });
        manager = Engine::GameObject::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();
    }
    // The listener and the hooks both hold a pointer to this fixture, so they must be removed
    // before it is destroyed.
    void TearDown() override {
        Engine::Log::RemoveListener(logId);
        SceneLoadManager::SetPanelHooks({});
    }

    Engine::Runtime rt;
    SceneLoadManager* manager = nullptr;
    std::vector<std::string> built, events, warnings;
    // Stays at -1 until the panel is closed, so a switch that never closes it fails the lower time
    // limit.
    double closedAt = -1;
    double fadingUntil = 0;
    int logId = 0;
};

TEST_F(SceneLoadManagerTest, SwitchPassesTheIntermediateSceneBehindTheFades) {
    EXPECT_EQ(manager->m_CurrentSceneName, "InitScene");
    manager->LoadScene("StartScene");
    // No frame has been stepped yet: these four steps happen inside the LoadScene call itself, up
    // to the first wait of the fade-in.
    EXPECT_EQ((std::vector<std::string>(events.begin(), events.begin() + 4)),
              (std::vector<std::string>{"clear", "open", "sequence InitScene>StartScene", "fadeIn"}));
    EXPECT_TRUE(built.empty()) << "nothing loads before the fade-in has ended";
    rt.StepFrames(12);
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(manager->m_CurrentSceneName, "InitScene") << "the name changes only once the target is in";
    // After 72 frames in all, both scenes are in but the 1.1-second fade-out is unfinished. The 90
    // frames that follow take it to the close.
    rt.StepFrames(60);
    EXPECT_EQ(built, (std::vector<std::string>{"IntermediaScene", "StartScene"}));
    EXPECT_EQ(manager->m_CurrentSceneName, "StartScene");
    EXPECT_TRUE(manager->IsSwitching()) << "the fade-out still runs";
    rt.StepFrames(90);
    EXPECT_FALSE(manager->IsSwitching());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "close");
    EXPECT_EQ(events[events.size() - 2], "fadeOut done") << "the panel is closed only after its fade";
    // Both loads were done quickly, yet the fades' 0.4 + 1.1 seconds are all waited.
    EXPECT_GE(closedAt, 1.5 - 1e-6);
    // The margin of 0.3 seconds covers the two loads and the rounding of waits to whole frames, so
    // closing must fall between 1.5 and 1.8.
    EXPECT_LT(closedAt, 1.5 + 0.3);
    EXPECT_EQ(manager->LastSceneName, "InitScene");
}

TEST_F(SceneLoadManagerTest, ASecondSwitchWhileOneRunsIsIgnoredWithAWarning) {
    manager->LoadScene("HomeScene");
    rt.StepFrames(10);
    // Ten frames in, the first switch has not finished loading, so this request is dropped, not
    // queued. The warning names both the refused scene and the one under way.
    manager->LoadScene("Game");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Game"), std::string::npos);
    EXPECT_NE(warnings[0].find("HomeScene"), std::string::npos);
    rt.StepFrames(200);
    EXPECT_EQ(built, (std::vector<std::string>{"IntermediaScene", "HomeScene"}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "open"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 1);

    // Once the first has ended, the next switch runs, from the scene now current.
    manager->LoadScene("Game");
    // The single warning counted below is still the earlier one, so this switch was accepted
    // without complaint.
    rt.StepFrames(200);
    EXPECT_EQ(built.back(), "Game");
    EXPECT_NE(std::find(events.begin(), events.end(), "sequence HomeScene>Game"), events.end());
    EXPECT_EQ(warnings.size(), 1u);
}

// The fade routines end a little before their fades: the panel is closed only once its fade is over.
TEST_F(SceneLoadManagerTest, ThePanelIsNotClosedUnderItsRunningFade) {
    // The fade routines wait 1.5 seconds together, but IsFading stays true until 2.5. In the
    // second between, only that check keeps the panel open.
    fadingUntil = 2.5;
    manager->LoadScene("StartScene");
    rt.StepFrames(130);
    EXPECT_TRUE(manager->IsSwitching());
    EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 0);
    rt.StepFrames(40);
    EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 1);
    EXPECT_GE(closedAt, 2.5 - 1e-6);
}

// A sign-in quicker than the fade-out asks for the next switch while the panel still fades: the new
// switch takes the panel over instead of being lost, and the panel is closed once, at the very end.
TEST_F(SceneLoadManagerTest, ASwitchDuringTheFadeOutTakesThePanelOver) {
    manager->LoadScene("StartScene");
    // Stops between the end of loading and the end of the fade-out. The three assertions below
    // confirm that moment, since the rest of the test means nothing outside it.
    rt.StepFrames(40);
    ASSERT_EQ(built, (std::vector<std::string>{"IntermediaScene", "StartScene"}));
    ASSERT_TRUE(manager->IsSwitching());
    // This is what separates a refused request from a takeover: IsSwitching is true in both cases,
    // IsLoadingScenes only while scenes still load.
    ASSERT_FALSE(manager->IsLoadingScenes());
    manager->LoadScene("HomeScene");
    EXPECT_TRUE(warnings.empty());
    rt.StepFrames(200);
    EXPECT_EQ(built,
              (std::vector<std::string>{"IntermediaScene", "StartScene", "IntermediaScene", "HomeScene"}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 1);
    // Two fade-outs start but only one finishes. The first is cut off during its 1.1-second wait,
    // so its "done" is never noted.
    EXPECT_EQ(std::count(events.begin(), events.end(), "fadeOut done"), 1);
    EXPECT_NE(std::find(events.begin(), events.end(), "sequence StartScene>HomeScene"), events.end());
    EXPECT_EQ(manager->m_CurrentSceneName, "HomeScene");
    EXPECT_FALSE(manager->IsSwitching());
}

TEST_F(SceneLoadManagerTest, WithoutAPanelTheSwitchKeepsTheFadesWaits) {
    // Removes the hooks that SetUp installed, after the manager was created, so the switch must
    // cope with every panel callback being absent.
    SceneLoadManager::SetPanelHooks({});
    manager->LoadScene("StartScene");
    rt.StepFrames(20);
    // Twenty frames lie within the fade-in wait, which is kept although there is nothing to fade.
    EXPECT_TRUE(built.empty());
    rt.StepFrames(100);
    EXPECT_EQ(built.size(), 2u);
    EXPECT_FALSE(manager->IsSwitching());
}

} // namespace
