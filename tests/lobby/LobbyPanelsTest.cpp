/*
 * Shows the lobby through the panel fixture and checks its start button and the top bar above it.
 * The player's level or account values are set first, then the lobby is shown and settled, and
 * only then are texts read or buttons pressed. The expected level limit comes from the game's
 * constant table, so the tests follow a change of the last level.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/core/Log.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/level_ui/start/GameTasPanel.h"
#include "src/lobby/UILobby.h"
#include "src/lobby/story/UIStoryPanel.h"
#include "src/storage/UserLogic.h"
#include "src/ui/TopBarItem.h"
#include "src/tables/Table.h"
#include "src/ui/TopBarManager.h"
#include "src/ui/UIModuleEnum.h"

namespace {

using Journal = std::vector<std::string>;

class LobbyPanel : public PanelFixture {};

TEST_F(LobbyPanel, ShowsThePlayersLevelOnItsStartButton) {
    // Capturing starts before the lobby is shown because its awake line is logged while it opens.
    Engine::LogCapture log;
    auto* lobby = Show<UILobby>(UIModuleEnum::UILobby);
    Settle();
    EXPECT_TRUE(log.Contains("UILobby OnAwake"));
    lobby->EnterScene();
    EXPECT_TRUE(log.Contains("UILobby RefreshTask"));
    const int level = StartButton::CurrentLevel();
    EXPECT_GE(level, 1);
    EXPECT_EQ(PanelTest::TextAt(lobby, "StartButton/root/Text"), "Level " + std::to_string(level));
    EXPECT_TRUE(PanelTest::Shown(lobby, "bg"));
}

// The start button never starts a level itself: it opens the start panel in its start form, or,
// past the last level, the panel that says more levels are coming.
TEST_F(LobbyPanel, TheStartButtonOpensTheStartPanelOrPastTheLastLevelTheComingSoonPanel) {
    struct Case {
        int32_t level;
        const char* opens;
        const char* notOpened;
    };
    // The last level itself still opens the start panel; the first level beyond it is the one that
    // switches to the other panel.
    const int32_t last = Table::GameConst.levelMax();
    const Case cases[] = {{1, GameStartPanel::Path, GameTasPanel::Path},
                          {last, GameStartPanel::Path, GameTasPanel::Path},
                          {last + 1, GameTasPanel::Path, GameStartPanel::Path}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetPlayerLevel(c.level);
        auto* lobby = Show<UILobby>(UIModuleEnum::UILobby);
        Settle();
        ASSERT_TRUE(PanelTest::Press(lobby, "StartButton/root"));
        Settle();
        EXPECT_TRUE(Open(c.opens));
        EXPECT_FALSE(Open(c.notOpened));
        EXPECT_EQ(Take(), Journal{}) << "no level starts from the lobby itself";
        // Past the last level no start panel is open, the cast yields null and the check of its
        // form is skipped.
        if (auto* start = dynamic_cast<GameStartPanel*>(ui->GetUI(GameStartPanel::Path))) {
            EXPECT_EQ(start->startType, GameStartPanel::GameStartType::Start);
        }
        // Closes this row's panels. The start panel left from the last level would otherwise fail
        // the next row, which expects it not to be open.
        ui->Clear(0);
        Settle();
    }
}

TEST_F(LobbyPanel, TheTopBarShowsOverTheHomeScreen) {
    Show<UILobby>(UIModuleEnum::UILobby);
    Settle();
    TopBarManager* bar = TopBarManager::Inst();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetItem(TopBarType::Coin), nullptr);
    // Asks for the whole parent chain, since an active item under a hidden bar would not be seen.
    EXPECT_TRUE(bar->GetItem(TopBarType::Coin)->gameObject()->ActiveInHierarchy());
}

TEST_F(LobbyPanel, TheTopBarShowsTheAccountsCoinsLivesAndStars) {
    // A reference, so the values land in the shared account; they are set before the lobby is
    // shown.
    UserBo& user = UserLogic::Inst()->User;
    user.Coins(735);
    user.Energy(3);
    user.Stars(12);
    Show<UILobby>(UIModuleEnum::UILobby);
    Settle();
    TopBarManager* bar = TopBarManager::Inst();
    ASSERT_NE(bar, nullptr);
    // Three different numbers, so that counters wired to the wrong value cannot pass.
    const std::pair<TopBarType, const char*> shown[] = {
        {TopBarType::Coin, "735"}, {TopBarType::Energy, "3"}, {TopBarType::Star, "12"}};
    for (const auto& [type, text] : shown) {
        TopBarItem* item = bar->GetItem(type);
        // Ends the test on a missing item or text before the next line dereferences it.
        ASSERT_TRUE(item && item->numText) << text;
        EXPECT_EQ(item->numText->GetText(), text);
    }
}

} // namespace
