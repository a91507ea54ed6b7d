#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "src/rules/RuleSeams.h"
#include "src/ui/BaseUI.h"

// The end panels of a level share this: a close button, and Closed raised once it is pressed, which
// the level rule waits for.
class GameEndPanel : public BaseUI, public Match3::IEndPanel {
public:
    Engine::Handle<Engine::UI::Button> closeButton;

    bool Closed() const override { return m_closed; }
    void OnAwake() override;
    // Every showing starts open again (a panel is pooled and shown again for the next level).
    void SetData(const UIArgs& args) override { m_closed = false; }
    void OnEscape() override { PressClose(); }
    // What pressing the close button does (a test or the autopilot presses it too).
    void PressClose();

    LV_FIELDS_DERIVED(GameEndPanel, BaseUI, closeButton)

protected:
    // Whether a close press is taken now; a refused press leaves the panel open.
    virtual bool AcceptClose() { return true; }
    // Before Closed is raised.
    virtual void OnClosePressed() {}

private:
    bool m_closed = false;
};

// The win panel: score, stars, level and coins; closing it credits the coins and the star. With an
// animator on the panel its close stays non-interactable until the opening animation raises
// "completed" or its state ends; without one it is live at once.
class GameWinPanel : public GameEndPanel {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/GameWinPanel";
    static constexpr const char* OpenState = "GameWinPanel_open";
    int score = 0, stars = 0, level = 0, coins = 0;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    bool CloseBound() const { return m_bound; }

    LV_FIELDS_DERIVED(GameWinPanel, GameEndPanel)

protected:
    bool AcceptClose() override { return m_bound; }
    void OnClosePressed() override;

private:
    void OnOpened();

    bool m_bound = false;
    int m_opening = 0;
};

// The fail panel: the extra-moves offer is bought (Use) or the panel is closed (UnUse). The offer is
// bundle row 301 for the first purchase in a level, 302 after one, and so on.
class GameFailPanel : public GameEndPanel {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/GameFailPanel";
    static constexpr int32_t FirstOfferBundle = 301;
    // How a purchase reaches the backend; `done` runs only when it succeeded. Empty: the RPC layer.
    using Purchase = std::function<void(int32_t bundleId, std::function<void()> done)>;
    static inline Purchase purchase;

    Engine::Handle<Engine::UI::Button> extraMovesButton;
    // The goal tip, and the streak gift shown in its place by a first close while a streak is held.
    Engine::Handle<Engine::GameObject> _goalTip;
    Engine::Handle<Engine::GameObject> _levelWinGift;
    // The bundle row offered at this opening (0 when the table has no such row) and its price.
    int32_t boosterBundle = 0;
    int32_t price = 0;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnResume() override { m_pending = false; }
    // Buys the offer: one purchase per opening, taken until it is answered or the panel resumes.
    void buyAddMoves();
    // Queues the boosters of the offered bundle's goods on the session.
    void AddItem();
    bool PurchasePending() const { return m_pending; }

    bool StreakWarned() const { return m_warned; }

    LV_FIELDS_DERIVED(GameFailPanel, GameEndPanel, extraMovesButton, _goalTip, _levelWinGift)

protected:
    // A close waits on a pending purchase, so a purchase and a refusal never both answer. With a win
    // streak in play the first close only warns that the streak will be lost.
    bool AcceptClose() override;
    void OnClosePressed() override;

private:
    void OnPurchased();

    bool m_answered = false;
    bool m_pending = false;
    bool m_warned = false;
    int32_t _quitClickCount = 0;
};

// The panel shown when every goal is complete, for the time it answers.
class AllGoalCompletePanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/AllGoalCompletePanel";
    float duration = 1.f;
    // The opening clip's length, held at least 1 s and at most 8 s.
    float getDuration() const;

    LV_FIELDS_DERIVED(AllGoalCompletePanel, BaseUI, duration)
};
