#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/board/kit/int2.h"

namespace Framework::Tables {
class TableLevelTutorial;
}
class GuideOverlay;

// Base of the level guides' step machines. A machine waits for the level's goal panel to close,
// shows its rows on the tutorial overlay one after the other and ends when the player has done what
// they ask. It ends in one of three ways: Finish (its steps are done: the finish callback runs),
// Abort (a step cannot go on: the skip callback runs) or Cancel (the level went away: nothing runs).
class BaseTutorial {
public:
    using Row = Framework::Tables::TableLevelTutorial;
    using Rows = std::vector<Row*>;

    // What the machine waits for now, so an autopilot can answer it as a player would.
    struct Wait {
        enum class Kind { Nothing, Cell, Mask, Booster, TargetCell, ShuffleButton };
        Kind kind = Kind::Nothing;
        Match3::int2 cell;
        int booster = 0; // button number 1 to 4
    };

    BaseTutorial(int level, Rows& rows);
    virtual ~BaseTutorial() = default;
    BaseTutorial(const BaseTutorial&) = delete;
    BaseTutorial& operator=(const BaseTutorial&) = delete;

    // Subscribes to the goal panel's close.
    virtual void Init();
    // The steps are done: every handler off, then the finish callback.
    virtual void Finish();
    // The level went away: every handler off, the overlay closed; no callback runs.
    void Cancel();
    // A step cannot go on: every handler off, the overlay closed, then the skip callback.
    void Abort(const std::string& reason);

    bool Ended() const { return m_ended; }
    const Wait& Waiting() const { return m_wait; }
    // The class name the guide logs.
    virtual const char* Name() const = 0;

    int level = 0;
    Rows& levelTutorials;
    std::function<void()> OnTutorialFinishCallBack;
    std::function<void(const std::string& reason)> OnTutorialSkipCallBack;
    std::function<void()> OnNext;
    // Set by the guide manager before Init.
    GuideOverlay* overlay = nullptr;
    std::function<void(int rowId)> reportStep;
    // Runs `then` after `seconds` of game time (the manager's routine).
    std::function<void(float seconds, std::function<void()> then)> after;

protected:
    // Drops every handler the machine holds.
    virtual void Unsubscribe() = 0;
    // Shuffle guides put the rule's flag back when they stop early.
    virtual void OnStopped() {}
    // Opens the overlay with row `i`.
    virtual void OnTargetViewClose(const std::any&);
    void ShowRow(size_t i);
    void ClosePanel();
    void RowDone(size_t i);
    void Report(size_t i);
    Row* RowAt(size_t i) const { return i < levelTutorials.size() ? levelTutorials[i] : nullptr; }
    int RowId(size_t i) const;
    // What the autopilot answers for row `i` waiting for a board tap on its first open cell.
    void WaitForCell(size_t i, Wait::Kind kind = Wait::Kind::Cell);
    void WaitFor(Wait::Kind kind, int booster = 0);

    Wait m_wait;
    bool m_ended = false;
    // Expires with the machine: a delayed step tests it before touching the machine.
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};
