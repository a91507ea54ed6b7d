#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "src/app/D_MonoSingleton.h"
#include "src/board/kit/int2.h"
#include "src/tutorial/BaseTutorial.h"
#include "src/tutorial/GuideOverlay.h"

namespace Match3 {
class Slot;
}
class GuideView;

// The level guides and the guide views. When a level starts, its rows of the level tutorial table
// (sorted by their index) pick a step machine by the first row; the machine shows the rows on the
// tutorial overlay and, when it is done, the level's finish callback runs (the front boosters go on
// the board). A level left or a next level started cancels a machine that still runs: its callback is
// dropped. Rows that cannot work on the level's board skip the guide and run the callback at once.
//
// It also answers the board's and the level interface's questions about input while a guide view is
// open (the views' half, in GuideManagerViews.cpp).
class GuideManager : public D_MonoSingleton<GuideManager> {
public:
    using Row = Framework::Tables::TableLevelTutorial;

    // --- level guides ----------------------------------------------------------------------------
    int finishLevel = 0;
    std::function<void()> _guideFinishCallback;
    std::vector<Row*> levelTutorials;
    std::unique_ptr<BaseTutorial> tutorialLogic;
    int curIndex = -1;

    // Runs the guide of `level`, then `finishCallback` (at once when the level has none or guides are
    // switched off).
    void StartLevelGuide(int level, std::function<void()> finishCallback);
    // The running machine's steps are done.
    void OnTutorialFinish();
    // The overlay's continue mask.
    void OnTutorialContinue();
    // The first row's tag while a guide has rows.
    std::optional<std::string> GetTutorialMsg() const;
    // Ends a running machine without its callback (the level went away).
    void CancelLevelGuide();
    // Levels below this one play without their guide: the guide views finished up to it
    // (`finishLevel`, or the player's stored value).
    int FinishedBefore() const;
    // The level whose guide runs, 0 for none.
    int GuideLevel() const { return tutorialLogic ? m_level : 0; }

    // Where the machines show their rows; the overlay panel unless a test gives another.
    void SetOverlay(std::unique_ptr<GuideOverlay> overlay);
    GuideOverlay& Overlay();
    // Whether a cell is an active slot of the running board; the live board unless a test says.
    static inline std::function<bool(Match3::int2)> isActiveCell;

    // --- guide views (GuideManagerViews.cpp) -------------------------------------------------------
    bool IsGuiding = false;
    Engine::Handle<Engine::GameObject> guideElementContainer;
    Engine::Handle<Engine::GameObject> guideUiContainer;
    int currentGuideID = 0;
    int guideStep = 0;
    std::string guidePrefabNamePrefix = "Guide";
    Match3::int2 clickSlotPosition;
    int currType = 0;
    Engine::Handle<GuideView> guideView;

    void ShowGuide(int type, int level);
    void NextGuide();
    void NextGuideAfterClickSlot(Match3::Slot* slot);
    // A booster's action ended: the open view moves on when it stands at this guide and step.
    void AdvanceGuideAt(int guideId, int step);
    bool CanInteractive(Match3::int2 cell) const;
    bool CanInteractive(int boosterId) const;
    bool CanInteractive() const;
    bool isBeenOccupied(Match3::int2 position) const;
    bool Back();

    // Hands the rule, the board and the level interface the guides' answers.
    static void Install();

protected:
    void OnAwake() override;

private:
    std::unique_ptr<BaseTutorial> MakeMachine(int level, const std::string& logic);
    void OnTutorialSkip(const std::string& reason);
    void OnLevelLeft();
    void EndLevelGuide();
    void RetireMachine();
    void HoldAutopilot(bool hold);
    void After(float seconds, std::function<void()> then);
    static Engine::Routine Delay(float seconds, std::function<void()> then);

    int m_level = 0;
    std::unique_ptr<GuideOverlay> m_overlay;
    // A machine that ended inside one of its own handlers is deleted at the next start.
    std::unique_ptr<BaseTutorial> m_retired;
    bool m_holdsAutopilot = false;
};
