#pragma once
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
    // Before Closed is raised.
    virtual void OnClosePressed() {}

private:
    bool m_closed = false;
};

// The win panel: score, stars, level and coins; closing it credits the coins and the star.
class GameWinPanel : public GameEndPanel {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/GameWinPanel";
    int score = 0, stars = 0, level = 0, coins = 0;

    void SetData(const UIArgs& args) override;

    LV_FIELDS_DERIVED(GameWinPanel, GameEndPanel)

protected:
    void OnClosePressed() override;
};

// The fail panel: the extra-moves offer is taken (Use) or the panel is closed (UnUse).
class GameFailPanel : public GameEndPanel {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/GameFailPanel";
    Engine::Handle<Engine::UI::Button> extraMovesButton;

    void OnAwake() override;
    void SetData(const UIArgs& args) override {
        GameEndPanel::SetData(args);
        m_answered = false;
    }
    // Takes the extra moves: queues them on the session and answers Use.
    void TakeExtraMoves();

    LV_FIELDS_DERIVED(GameFailPanel, GameEndPanel, extraMovesButton)

protected:
    void OnClosePressed() override;

private:
    bool m_answered = false;
};

// The panel shown when every goal is complete, for the time it answers.
class AllGoalCompletePanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/AllGoalCompletePanel";
    float duration = 1.f;
    float getDuration() const { return duration; }

    LV_FIELDS_DERIVED(AllGoalCompletePanel, BaseUI, duration)
};
