/*
 * Gives the lobby tests an engine they step by hand, a panel manager and a player of level 1.
 * Calls that would leave the panels, such as loading a scene or opening a page, end up as strings
 * in a journal that a test reads and empties with Take. Time passes only when a test steps frames,
 * at 60 to the second, so waits are exact and repeatable.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/lobby/PanelPlatform.h"
#include "src/lobby/StartupPanelHooks.h"
#include "src/storage/UserLogic.h"
#include "src/tables/LanguageTool.h"
#include "support/PanelTestSupport.h"

// A running engine with the panel manager and the game's content, whose panel hooks write what
// they were asked into a journal; the sign-in hooks keep their completion for the test to call.
class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The hooks are in place before the manager is made, so a call during its creation would
        // be journalled too.
        StartupPanelHooks::Reset();
        auto& h = StartupPanelHooks::Get();
        h.UserAgreePrivacy = [this] { journal.push_back("UserAgreePrivacy"); };
        h.CompletePreStory = [this] { journal.push_back("CompletePreStory"); };
        h.StartLoginTapTap = [this](StartupPanelHooks::Callback done) {
            journal.push_back("StartLoginTapTap");
            // Both sign-in hooks store into the same member, so a later request replaces the
            // completion of an earlier one.
            signedIn = std::move(done);
        };
        h.StartGuestLogin = [this](StartupPanelHooks::Callback done) {
            journal.push_back("StartGuestLogin");
            signedIn = std::move(done);
        };
        h.LoadScene = [this](const std::string& scene) { journal.push_back("LoadScene:" + scene); };
        h.ApplicationQuit = [this] { journal.push_back("ApplicationQuit"); };
        h.OpenUrl = [this](const std::string& url) { journal.push_back("OpenUrl:" + url); };
        h.StartLevel = [this](int level) { journal.push_back("StartLevel:" + std::to_string(level)); };
        ui = PanelTest::MakeUIManager(rt);
        ASSERT_NE(ui, nullptr);
        SetPlayerLevel(1);
    }
    // Replaces the whole user, not just the level: buffs or goods given earlier are lost, so call
    // this before adding them.
    void SetPlayerLevel(int32_t level) {
        UserModel user;
        user.Level = level;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
    }
    void TearDown() override {
        // The hooks capture this fixture, so they must be dropped before it is destroyed.
        StartupPanelHooks::Reset();
        PanelPlatform::Override(std::nullopt);
    }
    // Uses EXPECT because ASSERT cannot return from a function with a result; the caller gets null
    // after a failure and has to check for it.
    template <class T> T* Show(const std::string& path, UIArgs args = {}) {
        BaseUI* panel = ui->ShowUI(path, false, args);
        EXPECT_NE(panel, nullptr) << path;
        T* typed = dynamic_cast<T*>(panel);
        EXPECT_NE(typed, nullptr) << path << " is not the expected panel";
        return typed;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out = std::move(journal);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        journal.clear();
        return out;
    }
    // Rounds up to whole frames: 0.75 s is 45 frames, and 0.01 s still steps one.
    void Seconds(double s) { rt.StepFrames(static_cast<int>(std::ceil(s * 60))); }
    void Settle() { Seconds(0.75); } // longer than any panel animation
    bool Open(const std::string& path) const { return ui->GetUI(path) != nullptr; }
    // A click on the button at `path` below `root` (which must be there).
    static void Press(Engine::GameObject* root, const char* path) {
        Engine::GameObject* go = root->FindChild(path);
        ASSERT_NE(go, nullptr) << path;
        auto* button = go->GetComponent<Engine::UI::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->OnClick().Invoke();
    }
    static Engine::UI::Text* TextAt(Engine::GameObject* root, const char* path) {
        Engine::GameObject* go = root->FindChild(path);
        return go ? go->GetComponent<Engine::UI::Text>() : nullptr;
    }
    static std::string L(const char* key) { return Framework::Tables::LanguageTool::Get(key); }

    // Declared before the engine, so the content is there when the engine is built and outlives it
    // on destruction.
    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    std::vector<std::string> journal;
    StartupPanelHooks::Callback signedIn;
};
