#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/anim/Animator.h"
#include "src/rules/RuleSeams.h"
#include "src/ui/AnimatorPlus.h"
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
    void MarkClosed() { m_closed = true; }

private:
    bool m_closed = false;
};

// The win panel: score, stars, level and coins. Its close stays non-interactable until the opening
// animation raises "completed" (or, for a clip without the event, its open state ends): a press before
// that would land on an unbound button. Then below the streak gift's unlock level the coin image shows
// the coins, from that level on the gift shows instead. Closing credits the coins and the stars once,
// however the panel closes; the level's end takes the game home.
class GameWinPanel : public GameEndPanel {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/GameWinPanel";
    static constexpr const char* OpenState = "GameWinPanel_open";
    static constexpr const char* CompletedEvent = "completed";
    static constexpr const char* PanelSound = "Audio/Sound/level_win/level_win_panel";
    static constexpr const char* ContinueSound = "Audio/Sound/button_normal";

    int score = 0, stars = 0, level = 0, coins = 0;
    Engine::Handle<Engine::UI::Text> CoinNumText;
    Engine::Handle<Engine::GameObject> _coinImage;
    Engine::Handle<Engine::GameObject> _levelWinGift;

    void OnAwake() override;
    // (score, stars, level, coins); a missing or mistyped element reads as 0 with an error line.
    void SetData(const UIArgs& args) override;
    void OnClose() override;
    bool CloseBound() const { return m_bound; }
    bool GiftShown() const;

    LV_FIELDS_DERIVED(GameWinPanel, GameEndPanel, CoinNumText, _coinImage, _levelWinGift)

protected:
    bool AcceptClose() override { return m_bound; }
    void OnClosePressed() override;

private:
    void OnOpened();
    void ShowCoins(bool shown);
    void Credit();

    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _animator;
    Engine::AudioSource _starSound;
    bool m_bound = false;
    bool m_credited = true;
    int m_opening = 0;
};

// The banner shown when every goal is complete: it plays its opening clip, and the rule holds it for
// that clip's length, at least 1 s and at most 8 s.
class AllGoalCompletePanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/PlayUI/Panel/AllGoalCompletePanel";
    static constexpr const char* OpenState = "open";
    static constexpr const char* Sound = "Audio/Sound/goal_end";

    Engine::Handle<Engine::UI::Text> targetCompleteText;
    // The clip of the opening, by name in the panel's animator.
    std::string openAnimClip = OpenState;

    void OnAwake() override;
    void OnResume() override;
    float getDuration() const;

    LV_FIELDS_DERIVED(AllGoalCompletePanel, BaseUI, targetCompleteText, openAnimClip)

private:
    Engine::Handle<Engine::Animator> _animator;
};
