#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace Engine {
class GameObject;
class LaunchOptions;
} // namespace Engine

namespace Match3 {
class LevelRule;
}

// Plays the game through its screens as a player would, for end-to-end runs (`--autoplay N`). Every
// press is a click through the input queue at the centre of what a player would touch: the buttons of
// the first-run screens, the lobby, the start, end and quit panels, and on the board the slot the
// autopilot would choose. The board's control stays with the player's input, so nothing reaches the
// board while a panel covers it. It logs "autoplay: press <path>" for each press and
// "autoplay: level <n> <win|lose|quit>" for each level, and ends the run once N levels are decided and
// the home screen is back. With nothing to press for a long while it logs an error and ends the run as
// failed.
class AutoPlay : public Engine::Component {
public:
    struct Options {
        int levels = 0;
        // At a loss, buy the extra moves once per level instead of declining them.
        bool buyMoves = false;
        // Leave each level through its home button after this many board taps (never when negative).
        int quitAfterTaps = -1;
    };

    // What a run's flags ask for: `--autoplay N` (N at least 1), `--autoplay-buy-moves`,
    // `--autoplay-quit M`. Nullopt when `--autoplay` is absent or refused (with a warning naming it).
    static std::optional<Options> Parse(const Engine::LaunchOptions& launch);
    // Puts the driver on an object of its own, kept across scenes, as soon as the first scene exists.
    static void Install(const Options& options);

    // A button the driver presses: an active object whose path ends with `tail` below an object named
    // `panel`.
    struct ButtonRef {
        const char* panel;
        const char* tail;
    };
    enum class Kind {
        Agreement,
        GuestSignIn,
        PreStorySkip,
        StorySkip,
        TutorialClose,
        RewardCollect,
        WinClose,
        FailBuy,
        FailClose,
        QuitConfirm,
        StartPlay,
        StartClose,
        LobbyStart,
        LevelHome,
        SettingsOpen,
        NetworkRetry,
        Count
    };
    static const std::vector<ButtonRef>& Buttons(Kind kind);

    Options options;
    // Full scene paths of every press so far, in order.
    std::vector<std::string> presses;
    int levelsDecided = 0;
    // Seconds of the unscaled clock without a press after which the run is given up.
    static constexpr double kStallSeconds = 90;
    // The exit status of a run given up that way.
    static constexpr int kStallStatus = 4;
    // How long the board must rest in its waiting mode before the next tap.
    static constexpr double kBoardRest = 0.4;

    void Update() override;

private:
    struct Seen {
        Engine::GameObject* object = nullptr; // tappable now
        Engine::Vector2 point;
        bool present = false; // shown, tappable or not
        std::string why;      // what keeps a shown one from being pressed
    };
    struct Screen {
        std::vector<Seen> seen; // by kind
        bool winShown = false, failShown = false, quitShown = false;
    };
    // What this frame shows: the first tappable object of each kind and the end panels.
    void Look(Screen& screen) const;
    std::optional<Kind> Choose(const std::vector<Seen>& seen);
    void Press(Engine::Vector2 point, const std::string& path);
    // Notices a level starting and how it ends.
    void FollowLevel(const Screen& screen);
    void Decide(const char* outcome);
    bool TapBoard();
    // An open tutorial overlay is answered as a player would: a tap through its hole (the open cell, the
    // highlighted button or character). The level overlay's continue mask and a simple overlay whose
    // hole was tapped already are left to the tutorial close. True when it tapped or waits for the board.
    bool TapThroughTutorialHole();
    // The board waits for a move and has rested a moment (a player's pace).
    bool BoardResting();
    // The run asks to leave the level now.
    bool WantsToLeave() const;
    void Finish();

    bool m_releasePending = false;
    Engine::Vector2 m_pressPoint;
    double m_lastPress = -1;
    // What stood ready last frame: a press waits until the same object stands still two frames running.
    Engine::Handle<Engine::GameObject> m_lastCandidate;
    Engine::Handle<Engine::GameObject> m_lastPressed;
    Engine::Vector2 m_lastCandidatePoint;
    // The simple overlay whose hole was tapped, and where: a second look at the same hole presses its
    // mask instead (a reused overlay with a new hole is tapped again).
    Engine::Handle<Engine::Component> m_holeTapped;
    Engine::Vector2 m_holeTappedAt;

    // The level being played.
    const void* m_session = nullptr;
    Engine::Handle<Match3::LevelRule> m_rule;
    bool m_inLevel = false;
    int m_level = 0;
    bool m_decided = false;
    int m_taps = 0;
    bool m_bought = false;
    bool m_failShown = false;
    bool m_declined = false;
    bool m_homePressed = false;
    bool m_quitPressed = false;
    bool m_quitShown = false;
    bool m_settingsOpened = false;
    // A lost or abandoned level leads to the start panel in its retry form, which is closed.
    bool m_retryForm = false;
    double m_restSince = -1;
    bool m_finished = false;
    bool m_quitting = false;
};
