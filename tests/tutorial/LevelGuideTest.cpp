/*
 * Drives the level guide of GuideManager with a made-up tutorial table and scripted level events.
 * Rows are served as JSON through the table text source, Start begins a guide, and Play fires the
 * events the level would send. A recording overlay, the analytics sink and the finish callback all
 * write to one trace, so each test can compare the exact order of effects. Several hooks are
 * static and capture the fixture, so TearDown has to undo what SetUp installs. No guide row is
 * shown before the goal panel is reported closed.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/TestPieces.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "level_ui/IdleRule.h"
#include "src/app/EventManager.h"
#include "src/app/GameConfig.h"
#include "src/board/Project.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"
#include "src/tables/Table.h"
#include "src/tables/TableBI.h"
#include "src/tables/TableTool.h"
#include "src/tables/TutorialTables.h"
#include "src/tutorial/GuideManager.h"
#include "src/tutorial/GuideRowCheck.h"

namespace {

using Framework::Tables::TableLevelTutorial;
using Trace = std::vector<std::string>;

// Null entries are left out, so the text holds only real cells, as in "(3,3)(4,3)". Expected
// traces are written in this form.
std::string CellsText(const Framework::Tables::TriangleList& cells) {
    std::string text;
    for (const auto& cell : cells)
        if (cell) text += "(" + std::to_string(cell->V1) + "," + std::to_string(cell->V2) + ")";
    return text;
}

// The overlay as the machines drive it: every row shown and every close, in one trace with the
// analytics and the finish callback.
class RecordingOverlay : public GuideOverlay {
public:
    explicit RecordingOverlay(Trace& trace, std::set<std::string>& missingNodes)
        : m_trace(trace), m_missing(missingNodes) {}
    // Records the cells as they are when the row is shown, which is how a trace reveals that a
    // machine moved a row to another cell.
    void Show(TableLevelTutorial& row) override {
        std::string line = "show " + std::to_string(row.Id);
        if (!row.ClickCells.empty()) line += " " + CellsText(row.ClickCells);
        m_trace.push_back(line);
    }
    void Close() override { m_trace.push_back("close"); }
    // Each node exists unless a test names it as missing.
    bool HasNode(const std::string& path) const override { return !m_missing.count(path); }

private:
    // Both are references into the fixture, so the overlay must be dropped before the fixture's
    // members are destroyed.
    Trace& m_trace;
    std::set<std::string>& m_missing;
};

// One row of the level tutorial table as the shipped file writes it.
struct RowSpec {
    int id;
    int level;
    // Rows run by ascending index, whatever their place in the table or their id.
    int index;
    std::string logic = "";
    // Cells as "x:y:z" entries parted by commas; "3:3:0,4:3:0" gives (3,3) and (4,3).
    std::string click = "";
    bool cont = false;
    // 0 means no booster button; the row check accepts 1 to 4.
    int booster = 0;
    std::string msg = "";
    bool goals = false;
};

// Writes `click` as both the highlighted and the clickable cells, and `booster` as both the
// highlight and the arrow, so a test cannot set them apart. Flags are written as the strings "1"
// and "0", while the booster stays a number.
Engine::Json RowJson(const RowSpec& r) {
    return Engine::Json{{"Id", r.id},
                        {"Level", r.level},
                        {"Msg", r.msg},
                        {"TutorialLogic", r.logic},
                        {"index", r.index},
                        {"HLCells", r.click},
                        {"ClickCells", r.click},
                        {"Text", "t"},
                        {"TextYOffset", 0},
                        {"HasContiueBtn", r.cont ? "1" : "0"},
                        {"HLGoals", r.goals ? "1" : "0"},
                        {"HLPet", "0"},
                        {"ArrowAtGoals", "0"},
                        {"TipDrop", "0"},
                        {"HLBooster", r.booster},
                        {"ArrowAtBooster", r.booster}};
}

// What happens to the level, in order.
enum class Ev { GoalPanelClosed, Tap, Combine, Arrive, Select, Launch, Cancel, TargetTap, Continue, Wait };

// `cell` matters only for Combine, where the special piece appears; the other events ignore it.
struct Step {
    Ev ev;
    Match3::int2 cell{0, 0};
};

class LevelGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source reads `table` each time it is asked, so a test can change the rows after
        // SetUp. Other table paths yield nothing.
        Framework::Tables::TableTool::SetTextSource(
            [this](const std::string& path) -> std::optional<std::string> {
                if (path.find("LevelTutorial") != std::string::npos) return table.dump();
                return std::nullopt;
            });
        ::Table::Inited = true;
        ::Table::Clear();
        // Keeps only the event that reports a finished row and writes its id as "bi 101". Other
        // analytics never reach the trace.
        Framework::Tables::TableBI::SetSink(
            [this](const std::string& name, const Framework::Tables::TableBI::Params& p) {
                if (name == "Guild_succeed")
                    if (const std::string* id = p.Find("StepId")) trace.push_back("bi " + *id);
            });
        auto config = std::make_unique<GameConfig>();
        GameConfig::internal_SetInstance(std::move(config));
        // An idle rule takes the place of a real one, so the level itself does nothing while
        // events are fired by hand.
        Match3::RuleLoader::load = [] {
            return Engine::GameObject::Create("rule")->AddComponent<LevelUiTest::IdleRule>();
        };
        // The board is 7 by 7, so x and y run from 0 to 6, the same range isActiveCell accepts
        // below.
        Match3::LevelDesign design;
        design.SetWidth(7);
        design.SetHeight(7);
        Match3::SessionInfo::current = std::make_unique<Match3::SessionInfo>(design);
        GuideManager::isActiveCell = [](Match3::int2 c) {
            return c.x >= 0 && c.x < 7 && c.y >= 0 && c.y < 7;
        };
        Manager().SetOverlay(std::make_unique<RecordingOverlay>(trace, missingNodes));
        control = Engine::GameObject::Create("control")->AddComponent<Match3::ControlAssistant>();
    }
    // The running guide is cancelled first, while the overlay it closes is still there. After that
    // the hooks that capture this fixture are cleared, as they would otherwise point to a
    // destroyed object.
    void TearDown() override {
        Manager().CancelLevelGuide();
        Manager().SetOverlay(nullptr);
        GuideManager::isActiveCell = nullptr;
        Match3::SessionInfo::current.reset();
        Match3::ILiveContent::Clear();
        Match3::RuleLoader::load = nullptr;
        Framework::Tables::TableBI::SetSink(nullptr);
        ::Table::Clear();
        Framework::Tables::TableTool::SetTextSource({});
        GameConfig::internal_Reset();
    }

    GuideManager& Manager() { return *GuideManager::Inst(); }
    // Clearing the cached tables makes the next read parse the new JSON; without it a second call
    // in one test could still see the old rows.
    void Rows(const std::vector<RowSpec>& rows) {
        table = Engine::Json::array();
        for (const RowSpec& r : rows)
            table.push_back(RowJson(r));
        ::Table::Clear();
    }
    // The callback writes its level to the trace, so a late or doubled call from an older guide
    // can be told from the current one.
    void Start(int level) {
        Manager().StartLevelGuide(level,
                                  [this, level] { trace.push_back("callback " + std::to_string(level)); });
    }
    // Fires the steps strictly in order and steps no frames between them. Anything a machine puts
    // off to a later frame needs an explicit Wait.
    void Play(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            switch (s.ev) {
            case Ev::GoalPanelClosed:
                EventManager::Fire(EventManagerType::PopShowTargetViewClose);
                break;
            case Ev::Tap:
                // The cast gives the null its type, so that the event carries a Slot pointer and
                // not a bare nullptr.
                EventManager::Fire(EventManagerType::ClickSlot, static_cast<Match3::Slot*>(nullptr));
                break;
            case Ev::Combine:
                Combine(s.cell);
                break;
            case Ev::Arrive:
                EventManager::Fire(EventManagerType::ColorCollectionGoalArrive);
                break;
            case Ev::Select:
                // The same booster id goes with every row, whether its button is 1, 2 or 4.
                EventManager::Fire(EventManagerType::BoosterSelected, 201);
                break;
            case Ev::Launch:
                EventManager::Fire(EventManagerType::BoosterLaunch);
                break;
            case Ev::Cancel:
                EventManager::Fire(EventManagerType::BoosterCancle);
                break;
            case Ev::TargetTap:
                control->onClick.Invoke(nullptr);
                break;
            case Ev::Continue:
                Manager().OnTutorialContinue();
                break;
            case Ev::Wait:
                // A third of a second at 60 frames a second, enough for the second step of the
                // special piece guide to show.
                rt.StepFrames(20);
                break;
            }
        }
    }
    // A special piece appears at `cell` (a board of slots around it).
    void Combine(Match3::int2 cell) {
        // The board is kept in the fixture, because the piece's slot belongs to it and must
        // outlive this call. A second call replaces the board, so slots of the earlier one are
        // gone.
        board = std::make_unique<SlotTest::Board>(SlotTest::Rect(7, 7));
        piece = SlotTest::MakePiece<SlotTest::TestChip>("rocket");
        piece->slot = (*board)(cell.x, cell.y);
        // Passed as the interface pointer, so the event's argument type is IChip and not the test
        // class.
        EventManager::Fire(EventManagerType::CombineBomb, static_cast<Match3::IChip*>(piece));
    }
    Match3::LevelRule* Rule() { return Match3::SessionInfo::current->rule.Get(); }

    // Declared first and so destroyed last, after the trace and the board. Objects that live in
    // the runtime must therefore have let go of the trace by the end of TearDown.
    Engine::Runtime rt;
    Engine::LogCapture log;
    Engine::Json table = Engine::Json::array();
    Trace trace;
    std::set<std::string> missingNodes;
    Match3::ControlAssistant* control = nullptr;
    std::unique_ptr<SlotTest::Board> board;
    // Not owned here. One test destroys its game object on purpose, after which the pointer must
    // not be used.
    SlotTest::TestChip* piece = nullptr;
};

// `expected` is the whole trace, so an extra close or a second callback fails a case just as a
// missing one does.
struct TraceCase {
    const char* name;
    std::vector<RowSpec> rows;
    int level;
    std::vector<Step> steps;
    Trace expected;
};

// Each case mixes in events at the wrong moment, such as a tap before the goal panel has closed or
// a second tap after the end, and its trace shows that they have no effect.
const std::vector<TraceCase>& TraceCases() {
    using E = Ev;
    // In the third case row 31 comes first by index and picks the special piece machine. The piece
    // appears at (5, 3), so row 32 is shown there and not at its own (0, 0), and row 33 is never
    // used. Booster rows follow one another without a close between them. Skipping by continue or
    // giving up the booster ends the guide without a "bi" line for the open row. In the last case
    // the lower-case name matches no machine, so the common one runs and ends after row 21.
    static const std::vector<TraceCase> cases = {
        {"CommonTapEndsTheGuide",
         {{101, 1, 1, "", "3:3:0,4:3:0"}},
         1,
         {{E::Tap}, {E::GoalPanelClosed}, {E::Tap}, {E::Tap}},
         {"show 101 (3,3)(4,3)", "close", "bi 101", "callback 1"}},
        {"CommonWithContinueIgnoresTaps",
         {{501, 5, 1, "", "", true}},
         5,
         {{E::GoalPanelClosed}, {E::Tap}, {E::Tap}, {E::Continue}, {E::Continue}},
         {"show 501", "close", "callback 5"}},
        {"RowsRunInIndexOrderAndTheFirstPicksTheMachine",
         {{33, 3, 3, "", "1:1:0"}, {31, 3, 1, "CombineBomb", "4:2:0"}, {32, 3, 2, "CollectTarget", "0:0:0"}},
         3,
         {{E::GoalPanelClosed}, {E::Tap}, {E::Combine, {5, 3}}, {E::Wait}, {E::Tap}},
         {"show 31 (4,2)", "close", "bi 31", "show 32 (5,3)", "close", "bi 32", "callback 3"}},
        {"CombineBombWaitsForThePieceBeforeItsSecondStep",
         {{301, 3, 1, "CombineBomb", "4:2:0"}, {302, 3, 2, "", "4:2:0"}},
         3,
         {{E::GoalPanelClosed}, {E::Tap}, {E::Tap}, {E::Combine, {2, 6}}, {E::Tap}, {E::Wait}, {E::Tap}},
         {"show 301 (4,2)", "close", "bi 301", "show 302 (2,6)", "close", "bi 302", "callback 3"}},
        {"CollectGoalShowsItsSecondRowAtTheFirstArrival",
         {{201, 2, 1, "CollectTarget", "2:4:0,3:4:0"}, {202, 2, 2, "", "", true}},
         2,
         {{E::GoalPanelClosed},
          {E::Continue},
          {E::Tap},
          {E::Tap},
          {E::Arrive},
          {E::Arrive},
          {E::Tap},
          {E::Continue}},
         {"show 201 (2,4)(3,4)", "close", "bi 201", "show 202", "close", "bi 202", "callback 2"}},
        {"BoosterTwoRowsEndAtTheTargetTap",
         {{801, 8, 1, "BoosterTutorial", "", false, 1, "hammer"},
          {802, 8, 2, "", "4:4:0", false, 0, "hammer"}},
         8,
         {{E::GoalPanelClosed}, {E::TargetTap}, {E::Select}, {E::Select}, {E::TargetTap}, {E::TargetTap}},
         {"show 801", "bi 801", "show 802 (4,4)", "bi 802", "close", "callback 8"}},
        {"BoosterOneRowEndsAtTheSelection",
         {{1401, 14, 1, "BoosterTutorial", "", false, 2}},
         14,
         {{E::GoalPanelClosed}, {E::Select}},
         {"show 1401", "bi 1401", "close", "callback 14"}},
        {"BoosterContinueSkipsTheGuide",
         {{801, 8, 1, "BoosterTutorial", "", false, 1}, {802, 8, 2, "", "4:4:0"}},
         8,
         {{E::GoalPanelClosed}, {E::Continue}, {E::Select}, {E::TargetTap}},
         {"show 801", "close", "callback 8"}},
        {"BoosterGivenUpWhileItWaitsForItsTargetEndsTheGuide",
         {{801, 8, 1, "BoosterTutorial", "", false, 1}, {802, 8, 2, "", "4:4:0"}},
         8,
         {{E::GoalPanelClosed}, {E::Select}, {E::Cancel}, {E::TargetTap}},
         {"show 801", "bi 801", "show 802 (4,4)", "close", "callback 8"}},
        {"ShuffleContinueIsInertAndTheLaunchEndsTheGuide",
         {{1901, 19, 1, "BoosterShuffleTutorial", "", false, 4}},
         19,
         {{E::GoalPanelClosed},
          {E::Continue},
          {E::Launch},
          {E::Select},
          {E::Continue},
          {E::Launch},
          {E::Launch}},
         {"show 1901", "close", "callback 19"}},
        {"LogicNamesAreExactCase",
         {{21, 2, 1, "collecttarget", "2:4:0"}, {22, 2, 2, "", "", true}},
         2,
         {{E::GoalPanelClosed}, {E::Tap}, {E::Arrive}},
         {"show 21 (2,4)", "close", "bi 21", "callback 2"}},
    };
    return cases;
}

// Each parameter is a separate test with its own SetUp, so no trace carries over from one case to
// the next.
class LevelGuideTraces : public LevelGuideTest, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(LevelGuideTraces, RowsShownAnalyticsAndCallback) {
    const TraceCase& c = GetParam();
    Rows(c.rows);
    Start(c.level);
    Play(c.steps);
    EXPECT_EQ(trace, c.expected);
    // An ended machine must also be released by the manager, which the trace alone would not show.
    EXPECT_EQ(Manager().tutorialLogic, nullptr) << "the machine has ended";
}

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Machines, LevelGuideTraces, ::testing::ValuesIn(TraceCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelGuideTest, TheLogNamesTheMachineItsRowsAndEveryStepEnd) {
    // The rows are given in reverse, and the first log line must still list them as 301,302.
    Rows({{302, 3, 2, "", "4:2:0"}, {301, 3, 1, "CombineBomb", "4:2:0"}});
    Start(3);
    Play({{Ev::GoalPanelClosed}, {Ev::Tap}, {Ev::Combine, {4, 2}}, {Ev::Wait}, {Ev::Tap}});
    std::vector<std::string> lines;
    // Keeps only lines that begin with the prefix, so unrelated logging cannot upset the exact
    // comparison.
    for (const auto& line : log.Lines())
        if (line.text.rfind("Level guide", 0) == 0) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Level guide 3: CombineBombTutorial rows 301,302",
                                               "Level guide row 301 shown", "Level guide row 301 done",
                                               "Level guide row 302 shown", "Level guide row 302 done",
                                               "Level guide 3 finished"}));
}

// The callback must come even when there is nothing to show, or whoever waits for the guide's end
// would wait forever.
TEST_F(LevelGuideTest, WithoutRowsOrWithGuidesHiddenTheCallbackRunsAtOnce) {
    Rows({{101, 1, 1, "", "3:3:0"}});
    Start(4);
    EXPECT_EQ(trace, Trace{"callback 4"}) << "a level without rows";
    trace.clear();
    // Set on this test's own config, which SetUp creates anew and TearDown resets.
    GameConfig::TryInst()->HideGuide = true;
    Start(1);
    EXPECT_EQ(trace, Trace{"callback 1"}) << "guides switched off, before the goal panel closes";
    // Events that would normally show the row add nothing, so no machine was left listening.
    Play({{Ev::GoalPanelClosed}, {Ev::Tap}});
    EXPECT_EQ(trace, Trace{"callback 1"});
}

TEST_F(LevelGuideTest, ANewLevelCancelsAStaleMachineAndDropsItsCallback) {
    Rows({{201, 2, 1, "CollectTarget", "2:4:0"}, {202, 2, 2, "", "", true}, {101, 1, 1, "", "3:3:0"}});
    Start(2);
    // Leaves the guide of level 2 between its two rows, waiting for the first arrival.
    Play({{Ev::GoalPanelClosed}, {Ev::Tap}});
    Start(1);
    EXPECT_TRUE(log.Contains("Level guide 2 cancelled"));
    // The old machine's handlers are off: the arrival shows nothing, the new guide runs alone.
    Play({{Ev::Arrive}, {Ev::GoalPanelClosed}, {Ev::Tap}});
    // The second "close" comes from the cancelling, and there is no "callback 2".
    EXPECT_EQ(trace, (Trace{"show 201 (2,4)", "close", "bi 201", "close", "show 101 (3,3)", "close", "bi 101",
                            "callback 1"}));
}

TEST_F(LevelGuideTest, LeavingTheLevelCancelsTheMachine) {
    Rows({{501, 5, 1, "", "", true}});
    Start(5);
    Play({{Ev::GoalPanelClosed}});
    // Ends the level while the row is open: the overlay closes, but the callback does not run, and
    // the later continue finds no machine.
    Match3::Project::onLevelEnd.Invoke();
    Play({{Ev::Continue}});
    EXPECT_EQ(trace, (Trace{"show 501", "close"}));
    EXPECT_TRUE(log.Contains("Level guide 5 cancelled"));
}

TEST_F(LevelGuideTest, TheShuffleGuideHoldsTheRuleUntilItEndsHoweverItEnds) {
    Rows({{1901, 19, 1, "BoosterShuffleTutorial", "", false, 4}});
    Start(19);
    // The flag is up right after Start, before the goal panel closes and any row is shown.
    EXPECT_TRUE(Rule()->guidingShuffle) << "set before the level's first stuck-board check";
    Play({{Ev::GoalPanelClosed}, {Ev::Select}, {Ev::Launch}});
    EXPECT_FALSE(Rule()->guidingShuffle);

    // The same guide starts again after it has finished, this time to be cut off before its first
    // row.
    Start(19);
    EXPECT_TRUE(Rule()->guidingShuffle);
    Match3::Project::onLevelEnd.Invoke();
    EXPECT_FALSE(Rule()->guidingShuffle) << "a cancelled guide would leave a stuck board unshuffled";
}

TEST_F(LevelGuideTest, TheTutorialMessageIsTheFirstRowsWhileTheGuideRuns) {
    Rows({{802, 8, 2, "", "4:4:0", false, 0, "other"},
          {801, 8, 1, "BoosterTutorial", "", false, 1, "hammer"}});
    // Having rows in the table is not enough; the message exists only while a guide runs.
    EXPECT_EQ(Manager().GetTutorialMsg(), std::nullopt);
    Start(8);
    // Row 801 comes second in the table but first by index, so its text wins over "other".
    EXPECT_EQ(Manager().GetTutorialMsg(), std::optional<std::string>("hammer"));
    Play({{Ev::GoalPanelClosed}, {Ev::Select}, {Ev::TargetTap}});
    EXPECT_EQ(Manager().GetTutorialMsg(), std::nullopt);
}

// `cause` is the text expected after "skipped: " in the log. It has to match the wording there
// exactly, since it is looked up as a substring.
struct BadRows {
    const char* name;
    std::vector<RowSpec> rows;
    int level;
    std::string cause;
};

class LevelGuideBadRows : public LevelGuideTest, public ::testing::WithParamInterface<BadRows> {};

// Bad rows are found before anything is shown: the trace has neither a show nor a close, only the
// callback. The events played afterwards would trigger a machine left running or a second
// callback.
TEST_P(LevelGuideBadRows, AreSkippedWithOneCallback) {
    const BadRows& c = GetParam();
    // The overlay holds a reference to this set, so the change takes effect although the overlay
    // was made in SetUp. It matters only for the one case whose row highlights the goals.
    missingNodes.insert(GuideRowCheck::kGoalBorderPath);
    Rows(c.rows);
    Start(c.level);
    Play({{Ev::GoalPanelClosed}, {Ev::Tap}, {Ev::Select}, {Ev::TargetTap}, {Ev::Arrive}, {Ev::Continue}});
    EXPECT_EQ(trace, Trace{"callback " + std::to_string(c.level)});
    EXPECT_TRUE(log.Contains("Level guide " + std::to_string(c.level) + " skipped: " + c.cause)) << c.cause;
}

// The cell case uses x = 7, one past the last column of the 7 by 7 board. In cases with two rows
// the fault may sit in the second, so both are checked before the first is shown.
INSTANTIATE_TEST_SUITE_P(
    Checks, LevelGuideBadRows,
    ::testing::ValuesIn(std::vector<BadRows>{
        {"CellOffTheBoard", {{101, 1, 1, "", "3:3:0,7:3:0"}}, 1, "row 101: cell (7, 3) is no active slot"},
        {"EmptyCellEntry", {{101, 1, 1, "", "3:3:0,,4:3:0"}}, 1, "row 101: an empty entry in its cells"},
        {"TapRowWithoutCell",
         {{101, 1, 1, "", ""}},
         1,
         "row 101: waits for a tap on the board but opens no cell"},
        {"CombineBombWithOneRow",
         {{301, 3, 1, "CombineBomb", "4:2:0"}},
         3,
         "the CombineBombTutorial needs two rows"},
        {"CollectGoalWithOneRow",
         {{201, 2, 1, "CollectTarget", "2:4:0"}},
         2,
         "the CollectGoalTutorial needs two rows"},
        {"CollectGoalSecondRowWithoutMask",
         {{201, 2, 1, "CollectTarget", "2:4:0"}, {202, 2, 2, "", ""}},
         2,
         "row 202: ends by the continue mask but has none"},
        {"BoosterRowWithoutButton",
         {{801, 8, 1, "BoosterTutorial", "", false, 0}},
         8,
         "row 801: no booster button (1 to 4) to press"},
        {"BoosterTargetRowWithoutCell",
         {{801, 8, 1, "BoosterTutorial", "", false, 1}, {802, 8, 2, "", ""}},
         8,
         "row 802: waits for the booster's target but opens no cell"},
        {"HighlightedNodeMissing",
         {{501, 5, 1, "", "", true, 0, "", true}},
         5,
         std::string("row 501: no node ") + GuideRowCheck::kGoalBorderPath},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelGuideTest, ASpecialPieceGoneBeforeItsStepSkipsTheGuideOnce) {
    Rows({{301, 3, 1, "CombineBomb", "4:2:0"}, {302, 3, 2, "", "4:2:0"}});
    Start(3);
    // No Wait yet, so the piece has been announced but the second row is still to come.
    Play({{Ev::GoalPanelClosed}, {Ev::Tap}, {Ev::Combine, {4, 2}}});
    // Destroys the piece at once, inside the gap between its appearance and the row that would
    // point at it.
    Engine::Object::DestroyImmediate(piece->gameObject());
    Play({{Ev::Wait}, {Ev::Tap}, {Ev::Wait}});
    // Row 301 has already been reported and stays so. Then the overlay is closed once more and the
    // callback runs a single time, even though a tap and another wait follow.
    EXPECT_EQ(trace, (Trace{"show 301 (4,2)", "close", "bi 301", "close", "callback 3"}));
    EXPECT_TRUE(log.Contains("Level guide 3 skipped: the special piece is gone before its step"));
}

} // namespace
