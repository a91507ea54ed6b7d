/*
 * Shared base for the start panel tests: it runs the real panel on a live engine and replaces its
 * outward calls with recorders. Setup installs the hooks and a level 9 player; a test then adjusts
 * the player, opens the panel, presses buttons and reads the recorded vectors and counter. The
 * hooks and managers are static or singletons, so teardown puts them back before the fixture goes
 * away.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include <fstream>
#include <sstream>
#include "src/rules/LevelsManager.h"
#include "src/level_ui/UIGameLevel.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/rules/LevelHelper.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"
#include "support/PanelTestSupport.h"

namespace StartPanelTest {

using Tavrin::Scripts::GameUI::Panel::GameStartPanel;

// The start panel on a running engine with the game's content: a player, the gift unlocking at level
// 5, and the backend and level start recorded instead of sent.
class StartPanelFixture : public ::testing::Test {
protected:
    // Below the default player level of 9, so the gift shows unless a test changes the level or
    // this setting.
    static constexpr int kGiftLevel = 5;

    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = kGiftLevel;
        // The reply comes synchronously, inside the send. With answer false the callback is
        // dropped, so setting answer to true later affects only the next send.
        GameStartPanel::sendStartLevel = [this](const std::vector<int32_t>& used, std::function<void()> done) {
            sent.push_back(used);
            if (answer) done();
        };
        GameStartPanel::startLevel = [this](int level) { started.push_back(level); };
        GameStartPanel::quitLevel = [this] { ++quits; };
        UIGameLevel::LoadScene = [this](const std::string& scene) { scenes.push_back(scene); };
        // Level files straight from the content folder.
        LevelsManager::TextSource = [](const std::string& folder, const std::string& name) {
            // A file that cannot be opened yields an empty string, not a failure here.
            std::ifstream in(PanelTest::SourceDir() + "/content/bundles/" + folder + "/" + name + ".json");
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        };
        Player(9);
    }
    // Several hooks capture this fixture, so they must not outlive it. The levels manager is
    // destroyed immediately because no further frame is stepped here.
    void TearDown() override {
        GameStartPanel::sendStartLevel = nullptr;
        GameStartPanel::startLevel = nullptr;
        GameStartPanel::quitLevel = nullptr;
        UIGameLevel::LoadScene = nullptr;
        LevelsManager::TextSource = nullptr;
        if (auto* manager = LevelsManager::Inst()) Engine::Object::DestroyImmediate(manager->gameObject());
        MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 0;
    }
    // Replaces the whole user, so call it before adding buffs: those held by the previous user are
    // lost.
    void Player(int level, int streak = 0, int lives = 5) {
        UserModel user;
        user.Level = level;
        user.Life = lives;
        user.Coin = 5000;
        UserExtendModel extend;
        extend.ContinuedWinCount = streak;
        UserLogic::Inst()->User = UserBo::From(user, extend, PropsModel{});
    }
    // Returns null if nothing opened or the panel has another type. Pass a small frame count to
    // see the panel early, as with 1 frame to catch the gift before its bar moves.
    GameStartPanel* Open(const UIArgs& args, int frames = 45) {
        auto* panel = dynamic_cast<GameStartPanel*>(ui->ShowUI(GameStartPanel::Path, false, args));
        rt.StepFrames(frames);
        return panel;
    }
    void CloseAll() {
        ui->Clear(0);
        rt.StepFrames(5);
    }
    // A reference to the live list, not a snapshot, so every call sees the latest presses.
    std::vector<int32_t>& Chosen() { return Match3::LevelHelper::Inst()->FrontBoosters; }

    // Precedes the runtime so that it is destroyed after it.
    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    bool answer = true;
    std::vector<std::vector<int32_t>> sent;
    std::vector<int> started;
    std::vector<std::string> scenes;
    int quits = 0;
};

} // namespace StartPanelTest
