#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/level_ui/start/FrontBoosterItem.h"
#include "src/level_ui/start/LevelWinGift.h"
#include "src/ui/BaseUI.h"

namespace Tavrin::Scripts::GameUI::Panel {

// The gate into every level: the level's number, its goals (or the win-streak gift from the gift's
// unlock level on), a themed reward banner on levels 35, 39, 45, ... and three front boosters. Its
// play button spends a life and starts the level through the backend. The same panel comes up in its
// retry form after a lost or abandoned level, with the streak the player had before it.
class GameStartPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Panel/GameStartPanel";
    static constexpr const char* BuyLifePanelPath = "Prefab/GameUI/Panel/UIBuyLifePanel";
    static constexpr const char* TutorialPanelPath = "Prefab/Tutorial/UITutorialSimplePanel";
    static constexpr const char* GoalItemPath = "Prefab/Common/GoalItem";
    static constexpr float StartDelay = 0.5f;
    static constexpr float TutorialDelay = 0.4f;
    static constexpr int FrontBoosterTutorialLevel = 7;

    enum class GameStartType { Start = 0, Retry = 1 };

    // How the start reaches the backend and the level; tests record them. Empty: the remote call
    // and the levels manager. `done` runs only on success.
    using SendStart = std::function<void(const std::vector<int32_t>& usedProps, std::function<void()> done)>;
    static inline SendStart sendStartLevel;
    static inline std::function<void(int level)> startLevel;
    // Ends the level running under the panel; empty: the session assistant's quit.
    static inline std::function<void()> quitLevel;

    Engine::Handle<Engine::UI::HorizontalLayoutGroup> goalHorizontalLayout;
    Engine::Handle<Engine::UI::RectTransform> boosterContainer;
    Engine::Handle<Engine::GameObject> goalContainer;
    Engine::Handle<Engine::GameObject> LevelInfoRoot, BonusInfoRoot;
    Engine::Handle<Engine::UI::Text> playText, titleText;
    Engine::Handle<Engine::UI::Text> _timeText;
    std::vector<int> _frontBoosterIDs;
    std::map<int, Engine::Handle<Engine::GameObject>> _playButtonDict;
    Engine::Handle<LevelWinGift> _levelWinGift;
    std::map<int, Engine::Handle<Engine::GameObject>> _themeObjectDict;
    std::map<int, Engine::Handle<Engine::GameObject>> _rewardThemeObjectDict;
    Engine::Handle<Engine::GameObject> _goalsImage0, _goalsImage2;
    Engine::Handle<Engine::GameObject> _buffLabel, _rewardLabel, _rewardTip;
    bool _hasBuff = false;
    std::vector<int> _themeIds{5, 9, 0};
    int _level = 0;
    float _interval = 0;
    int _themeId = 0;
    GameStartType startType = GameStartType::Start;
    bool valid = true;

    // The theme of a level: 5 or 9 when the level is above 30 and ends in that digit, else 0.
    static int ThemeOf(int level);
    // The reward multiplier and coin bonus of a theme before the reward buff doubles the multiplier.
    static int Multiplier(int themeId);
    static int CoinBonus(int themeId);

    void OnAwake() override;
    // [0] the form (a GameStartType or its number), [1] optionally the streak before a lost level.
    // A missing or mistyped form reads as Start, a mistyped streak as 0, each with an error line.
    void SetData(const UIArgs& args) override;
    void OnResume() override { valid = true; }
    void OnClose() override;
    void Update() override;

    void PlayGameClick();
    void CloseButtonClick();
    void ShowRewardInfo();
    // The goods the start sends as used: the chosen ones in choice order, without those held as buffs.
    static std::vector<int32_t> UsedProps();

    int fromValue() const { return m_fromValue; }
    int multiplier() const { return m_multiplier; }
    int coinBonus() const { return m_coin; }
    const std::vector<Engine::Handle<FrontBoosterItem>>& boosterItems() const { return m_boosters; }
    const std::vector<Engine::Handle<Engine::GameObject>>& goalItems() const { return m_goals; }

    LV_FIELDS_DERIVED(GameStartPanel, BaseUI, goalHorizontalLayout, boosterContainer, goalContainer, LevelInfoRoot,
                      BonusInfoRoot, playText, titleText)

private:
    void UpdateTheme();
    void RefreshBuffTime();
    void SetGoalsItem();
    void SetBoosterItem();
    void ClearItems();
    void OnSelect();
    enum class Tutorial { None, FrontBooster, Gift };
    void RunStart();
    void Started(GameStartType form);
    void ShowTutorial(Tutorial which);
    static void QuitLevel();

    int m_fromValue = 0;
    int m_multiplier = 1;
    int m_coin = 0;
    float m_startIn = 0;
    float m_tipShown = -1;
    Tutorial m_tutorial = Tutorial::None;
    float m_tutorialIn = 0;
    std::vector<Engine::Handle<FrontBoosterItem>> m_boosters;
    std::vector<Engine::Handle<Engine::GameObject>> m_goals;
public:
    // The overlay open over the panel during its tutorial (empty otherwise).
    Engine::Handle<BaseUI> tutorialPanel;
    // Whether the start is waiting out its delay after an accepted press.
    bool StartPending() const { return m_startIn > 0; }
};

} // namespace Tavrin::Scripts::GameUI::Panel

// The level screens name the panel without its namespace.
using GameStartPanel = Tavrin::Scripts::GameUI::Panel::GameStartPanel;
