#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "src/board/design/LevelGoalInfo.h"
#include "src/level_ui/panels/GameEndPanel.h"
#include "src/ui/ItemColor.h"

namespace Match3 {
class SessionInfo;
}

// The fail panel: it lists what is left of the goals and offers extra moves for coins; buying them
// answers the waiting loss with Use, closing it with UnUse. The offer is bundle row 301 for the first
// purchase in a level, 302 after one, and so on. One purchase per opening: the offer takes no second
// press until the backend has answered or the panel is resumed, and a close waits on a pending
// purchase, so a purchase and a refusal never both answer and nothing is charged twice.
class GameFailPanel : public GameEndPanel {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/GameFailPanel";
    static constexpr const char* GoalItemPath = "Prefab/Common/GoalItem";
    static constexpr const char* Pictures = "Match3Submodule/Export/Texture/public/";
    static constexpr const char* LoseSound = "Audio/Sound/game_lose";
    static constexpr const char* TryAgainSound = "Audio/Sound/game_tryagain";
    static constexpr const char* LevelMusic = "bg_game";
    static constexpr int32_t FirstOfferBundle = 301;

    // How a purchase reaches the backend; `done` runs only when it succeeded. Empty: the remote calls.
    using Purchase = std::function<void(int32_t bundleId, std::function<void()> done)>;
    static inline Purchase purchase;
    // Opens the get-more-coins offer when the coins fall short; the lobby, above the level screens,
    // fills it. Empty only logs.
    static inline std::function<void()> showGetMoreCoin;

    Engine::Handle<Engine::UI::Button> extraMovesButton;
    Engine::Handle<Engine::GameObject> _goalTip;
    Engine::Handle<Engine::Transform> goalContainer;
    Engine::Handle<Engine::UI::HorizontalLayoutGroup> goalHorizontalLayout;
    Engine::Handle<Engine::UI::Image> itemImage;
    Engine::Handle<Engine::UI::Text> priceText;
    // The streak gift shown in the goal tip's place by a first close while a streak is held.
    Engine::Handle<Engine::GameObject> _levelWinGift;
    // Hidden on a tablet-shaped screen.
    Engine::Handle<Engine::GameObject> people;
    // The bundle row offered at this opening (0 when the table has no such row) and its price.
    int32_t boosterBundle = 0;
    int32_t price = 0;

    // One goal item of the row: the goal record, its colour and what is left of it.
    struct GoalEntry {
        Match3::LevelGoalInfo info;
        ItemColor color = ItemColor::Unknown;
        int count = 0;
    };
    // What is left of the session's goals, in the order of its design's goal records: one uncoloured
    // item for a record without colour targets, else one per colour target; only counts above 0.
    static std::vector<GoalEntry> GoalEntries(const Match3::SessionInfo& session);
    // The row's spacing for that many items.
    static float GoalSpacing(int items);

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnResume() override { m_pending = false; }
    // Buys the offer.
    void buyAddMoves();
    // Queues the boosters of the offered bundle's goods on the session.
    void AddItem();
    bool PurchasePending() const { return m_pending; }
    bool StreakWarned() const { return m_warned; }
    int GoalItemCount() const { return static_cast<int>(m_goalItems.size()); }

    LV_FIELDS_DERIVED(GameFailPanel, GameEndPanel, extraMovesButton, _goalTip, goalContainer, goalHorizontalLayout,
                      itemImage, priceText, _levelWinGift, people)

protected:
    // With a win streak in play the first close only warns that the streak will be lost.
    bool AcceptClose() override;
    void OnClosePressed() override;

private:
    void FillGoals();
    void ClearGoals();
    void ShowOffer(const std::string& icon);
    void OnPurchased();

    std::vector<Engine::Handle<Engine::GameObject>> m_goalItems;
    bool m_answered = false;
    bool m_pending = false;
    bool m_warned = false;
    int32_t _quitClickCount = 0;
};
