#pragma once
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/rules/PlayingMode.h"

// The level HUD's top bar: moves left, score with its three-star bar, and the goal counters. The
// display rules are kept as small value functions so the bar's behaviour can be checked without a
// scene; the component applies them to the children it is bound to.
class LevelTop : public Engine::Component {
public:
    // The moves background steps right by this much while the count is at 9 or below.
    static constexpr float kMovesShift = 20.0f;

    // What the star bar shows for one score.
    struct StarBarView {
        float fill = 0.0f;
        bool star1Reached = false;
        bool star2Reached = false;
        bool star3Reached = false;
    };
    // The bar for score `s` against the design's star scores: s / f3 below the third star, full from
    // it (which also covers a third star score of 0 or less).
    static StarBarView StarBar(int s, int f1, int f2, int f3);

    // The x of a star marker on a bar background `width` wide: `starScore` / `thirdStarScore` of the
    // width. Empty, with an error line, when the third star score is 0 or less.
    static std::optional<float> StarMarkerX(int starScore, int thirdStarScore, float width);

    // How the goal counters are laid out for `n` counters.
    struct GoalLayout {
        float paddingTopBottom = 0.0f;
        bool zeroSpacing = false;
        float scale = 1.0f;
    };
    static GoalLayout LayoutFor(int n);

    // Tracks the moves count: whether the moves background is shifted, and the last count seen.
    class MovesTracker {
    public:
        // Takes the count now shown; the background shifts on arriving at 9 when not yet shifted and
        // goes back at 10 or more.
        void Show(int moves);
        float Offset() const { return m_shifted ? kMovesShift : 0.0f; }
        bool Shifted() const { return m_shifted; }
        // True right after a step from 6 to 5 moves.
        bool EnteredLastFive() const { return m_enteredLastFive; }
        int LastMove() const { return m_lastMove; }
        void Reset();

    private:
        bool m_shifted = false;
        bool m_enteredLastFive = false;
        int m_lastMove = -1;
    };

    // Where a quit request goes.
    static constexpr const char* QuitPanelPath = "Prefab/PlayUI/Panel/GameQuitPanel";
    // A quit request is refused in the bonus phase, once the level is won or lost, and with all goals met.
    static bool QuitAllowed(Match3::PlayingMode mode, bool allGoalsComplete);
    // The quit request of the bar (no sound, no guide check): opens the quit panel for the level being
    // played when `QuitAllowed`; true when it asked for the panel.
    static bool GotoLabby();

    // The rocket-direction toggle's turn for each direction (0, 1, 2), in degrees about the view axis.
    static float RocketAngle(int direction);
    // A press on the rocket toggle: the next of the three directions, and the button turned to it.
    void OnRocketClick();

    // Bus handlers of the bonus phase: the counters go, the bonus group and the moves show, and the
    // bonus count follows the level-clear reward.
    void showLevelBonus(const std::any&);
    void bonusStep(const std::any&);

    // The coin that flies from a bonus bomb on the board to the bonus coin icon.
    static constexpr const char* SpinCoinPath = "Prefab/Common/SpinCoin";
    static constexpr float kCoinFlightSeconds = 0.6f;
    // Flies one coin from a board position to `bonusTarget`; the copy goes back to the loader when it
    // lands. Null (nothing flies) without a target or coin template.
    Engine::GameObject* FlyCoin(Engine::Vector3 startPos);
    void bonusStepFly(const std::any& from);

    // Children the bar drives; any may be empty.
    Engine::Handle<Engine::Transform> moveBg;
    Engine::Handle<Engine::UI::Text> moveCount;
    Engine::Handle<Engine::UI::Text> scoreText;
    Engine::Handle<Engine::UI::Text> levelText;
    Engine::Handle<Engine::UI::Image> progress;
    Engine::Handle<Engine::UI::RectTransform> progressBG, star1, star2;
    Engine::Handle<Engine::GameObject> star11, star22, star33;
    Engine::Handle<Engine::Transform> GoalContainer;
    Engine::Handle<Engine::UI::VerticalLayoutGroup> verticalLayout;
    Engine::Handle<Engine::UI::Button> rocketBtn;
    Engine::Handle<Engine::Transform> Last5MovesTip;
    Engine::Handle<Engine::GameObject> LevelBonus;
    Engine::Handle<Engine::UI::Text> BonusCoinCount;
    Engine::Handle<Engine::Transform> bonusTarget;

    // Binds the bar to the level being played: its children, the moves and score events of the board's
    // bus, the goal counters, the design's moves and the level number. The level menu calls it after
    // `Clear` whenever a level is created.
    void Init();
    // Bus handlers: the session's moves left and its score against the design's star scores.
    void MoveCountChange(const std::any&);
    void ScoreChange(const std::any&);
    void OnDestroy() override;

    // The mascot: a skeletal figure under the bar; when none was set, the one on a node whose name
    // begins with kMascotName (the mascot template's root, placed or copied), else the first found.
    static constexpr const char* kMascotName = "LevelMascot";
    Engine::Handle<Engine::SkeletonAnimation> skeletonGraphic;
    // Plays `animName` on the mascot's first track, looping or once; its first completion (the end of a
    // one-shot, a loop's first round) runs `finishCallback` once. A later call replaces a callback still
    // waiting. Without a mascot nothing plays and nothing is called.
    void PlayDogAnim(const std::string& animName, bool loop, std::function<void()> finishCallback);
    // Queues each name once on the first track, each `duration` seconds after the one before, and adds
    // `finishCallback` to the one waiting; an empty list drops the waiting callback.
    void AddDogAnim(const std::vector<std::string>& animNames, std::function<void()> finishCallback, float duration);
    // The mascot finished an animation: runs the waiting callback once and forgets it.
    void onAnimFinishCallback(Engine::TrackEntry& trackEntry);
    // Plays every animation of the mascot in turn, each for its duration, round and round; ends when
    // the mascot has no named animation (or is gone).
    Engine::Routine PlayDogAnim_old();
    // The mascot, bound on first use, with its finish notice going to the bar.
    Engine::SkeletonAnimation* Mascot();

    // Finds the children by their paths under this bar and remembers the moves background position.
    void Bind();
    // Places the first two star markers along the bar background for the design's star scores; the
    // third keeps its template place at the bar's end.
    void PlaceStars(int f1, int f2, int f3);
    // Shows `moves` left and shifts the moves background as the tracker says.
    void ShowMoves(int moves);
    // Shows score `s` against the star scores.
    void ShowScore(int s, int f1, int f2, int f3);
    // Builds the counters of the level being played: each goal's counters, subscribed to it, in goal
    // order, then the goal's first values; then places them.
    void GenerateGoals();
    // Parents the counters under the goal container in order and lays them out by their number.
    void PlaceCounters(const std::vector<Engine::Transform*>& counters);
    // Removes every counter under the goal container.
    void ClearGoals();
    // Back to the bound state: off the bus, background in place, empty bar, "Score:0", every star
    // unreached, no counters.
    void Clear();

    const MovesTracker& Moves() const { return m_moves; }

private:
    MovesTracker m_moves;
    bool m_subscribed = false;
    Engine::Vector3 m_moveBgOrigin{};
    Engine::Vector3 _oldLastMovesTipPostion{};
    bool m_rocketBound = false;
    std::vector<std::function<void()>> _animFinishCallback;
    Engine::SkeletonAnimationState* m_mascotState = nullptr;
};
