#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BoosterBoard.h"
#include "board/TestPieces.h"
#include "src/boosters/Anchor.h"
#include "src/boosters/BombBooster.h"
#include "src/boosters/BoosterSupport.h"
#include "src/boosters/Cannon.h"
#include "src/boosters/GloveBooster.h"
#include "src/boosters/TornadoBooster.h"

using namespace Match3;
using BoosterTest::BoosterBoard;
using Mode = ControlAssistant::ControlMode;

namespace {

const std::vector<std::string> kFull = {
    "r g b y p",
    "g b y p r",
    "b y p r g",
    "y p r g b",
    "p r g b y",
};
// Column 1 misses (1,1) and (1,3); row 2 misses (3,2).
const std::vector<std::string> kHoles = {
    "r g b y p",
    "g # y p r",
    "b y p # g",
    "y # r g b",
    "p r g b y",
};

enum class Timing { Column, Row, Together };

struct StrikeCase {
    const char* what;
    std::function<IBooster*(BoosterBoard&)> make;
    const std::vector<std::string>* rows;
    int2 pick;
    std::vector<int2> cells;  // in hit order
    Timing timing;
    float firstHit;  // seconds from the launch
    const char* counter;
    std::vector<std::pair<int, int>> guides;
};

template <class T> std::function<IBooster*(BoosterBoard&)> Make() {
    return [](BoosterBoard& b) -> IBooster* { return b.Booster<T>(); };
}

constexpr float kFrame = 1.f / 60.f;

// Each targeted booster at the board's centre, at an edge and on a line with holes: which slots it
// hits, in which order and at which game times; what it counts and which guide step it moves on.
// Every case runs with its effect shown and with the effect missing: the hits must not change.
TEST(TargetedBoosters, HitTraces) {
    const std::vector<StrikeCase> cases = {
        {"column at the centre", Make<Anchor>(), &kFull, {2, 2}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}},
         Timing::Column, 0.95f, nullptr, {{17, 1}}},
        {"column at the top edge", Make<Anchor>(), &kFull, {0, 4}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
         Timing::Column, 0.95f, nullptr, {{17, 1}}},
        {"column with holes, only the slots that exist", Make<Anchor>(), &kHoles, {1, 2}, {{1, 0}, {1, 2}, {1, 4}},
         Timing::Column, 0.95f, nullptr, {{17, 1}}},
        {"row at the centre", Make<Cannon>(), &kFull, {2, 2}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}, Timing::Row,
         0.2f, "boostCropper", {{13, 1}}},
        {"row at the right edge", Make<Cannon>(), &kFull, {4, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
         Timing::Row, 0.2f, "boostCropper", {{13, 1}}},
        {"row with a hole still waits at its column", Make<Cannon>(), &kHoles, {0, 2}, {{0, 2}, {1, 2}, {2, 2}, {4, 2}},
         Timing::Row, 0.2f, "boostCropper", {{13, 1}}},
        {"3x3 at the centre", Make<BombBooster>(), &kFull, {2, 2},
         {{2, 2}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}}, Timing::Together, 0.8f, "boostTnt",
         {{20, 1}}},
        {"3x3 in a corner", Make<BombBooster>(), &kFull, {0, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Timing::Together,
         0.8f, "boostTnt", {{20, 1}}},
        {"3x3 next to holes", Make<BombBooster>(), &kHoles, {2, 2},
         {{2, 2}, {3, 3}, {2, 3}, {1, 2}, {2, 1}, {3, 1}}, Timing::Together, 0.8f, "boostTnt", {{20, 1}}},
        {"hammer at the centre", Make<GloveBooster>(), &kFull, {2, 2}, {{2, 2}}, Timing::Together, 1.1f,
         "boostHammer", {}},
        {"hammer at an edge", Make<GloveBooster>(), &kFull, {4, 4}, {{4, 4}}, Timing::Together, 1.1f, "boostHammer",
         {}},
        {"hammer beside holes", Make<GloveBooster>(), &kHoles, {1, 2}, {{1, 2}}, Timing::Together, 1.1f,
         "boostHammer", {}},
    };
    for (const StrikeCase& c : cases) {
        for (const bool effects : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (effects ? "" : ", effect missing"));
            BoosterBoard board;
            ASSERT_TRUE(board.Make(*c.rows));
            if (!effects)
                EffectManager::SetSource({[](const std::string&, bool) -> Engine::GameObject* { return nullptr; },
                                          [](Engine::GameObject* go) { Engine::Object::DestroyImmediate(go); }});
            IBooster* booster = c.make(board);
            ASSERT_TRUE(board.Run(booster, board.At(c.pick.x, c.pick.y)));
            EXPECT_EQ(board.launches.size(), 1u);
            EXPECT_EQ(board.Cells(), c.cells);
            ASSERT_EQ(board.hits.size(), c.cells.size());
            const std::vector<float> times = board.TimesFromLaunch();
            EXPECT_GE(times.front(), c.firstHit - kFrame);
            EXPECT_LE(times.front(), c.firstHit + 3 * kFrame);
            const int step = board.hits.size() > 1 ? board.hits[1].frame - board.hits[0].frame : 0;
            for (size_t i = 1; i < board.hits.size(); ++i) {
                const int since = board.hits[i].frame - board.hits[0].frame;
                switch (c.timing) {
                    case Timing::Together: EXPECT_EQ(since, 0) << i; break;
                    case Timing::Column: EXPECT_EQ(since, static_cast<int>(i) * step) << i; break;
                    case Timing::Row: {
                        const int columns = c.cells[i].x - c.cells[0].x;
                        EXPECT_EQ(since * (c.cells[1].x - c.cells[0].x), columns * step) << i;
                        break;
                    }
                }
            }
            if (c.timing != Timing::Together) {
                // One 0.04 s wait per slot (column) or per column index (row), on the 60 Hz clock.
                const int spanned = c.timing == Timing::Row ? c.cells[1].x - c.cells[0].x : 1;
                const float gap = static_cast<float>(step) / static_cast<float>(spanned) * kFrame;
                EXPECT_GE(gap, 0.04f - 1e-4f);
                EXPECT_LT(gap, 0.04f + kFrame + 1e-4f);
            }
            std::map<std::string, int> counted;
            if (c.counter) counted[c.counter] = 1;
            EXPECT_EQ(board.counters, counted);
            EXPECT_EQ(board.guides, c.guides);
            EXPECT_EQ(board.cancels, 0);
            EXPECT_EQ(board.control->GetMode(), Mode::Regular);
            for (Slot* s : Slot::all.Slots()) EXPECT_FALSE(Slot::IsOccupied(s)) << s->position.ToString();
            // A missing effect is said once per effect, and that is all that goes wrong.
            for (const std::string& e : board.errors) EXPECT_FALSE(effects) << e;
            for (const std::string& e : board.errors) EXPECT_NE(e.find("Can't find prafab:"), std::string::npos) << e;
        }
    }
}

// A cancel during the wait for a target leaves the board as it was and counts nothing; the column,
// row, 3x3 and hammer announce it, the shuffle does not. A tap beside the targets before the cancel
// (an empty slot) is ignored. The control mode goes back to the one the booster found.
TEST(TargetedBoosters, CancelChangesNothing) {
    struct Case {
        const char* what;
        std::function<IBooster*(BoosterBoard&)> make;
        int cancels;
    };
    const Case cases[] = {
        {"column", Make<Anchor>(), 1},         {"row", Make<Cannon>(), 1},
        {"3x3", Make<BombBooster>(), 1},       {"hammer", Make<GloveBooster>(), 1},
        {"shuffle", Make<TornadoBooster>(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoosterBoard board;
        ASSERT_TRUE(board.Make({"r g b", "g . y", "b y p"}));
        board.control->ChangeMode(Mode::Autopilot);
        const int listeners = board.control->onClick.ListenerCount();
        auto* booster = dynamic_cast<IMultipleUseBooster*>(c.make(board));
        ASSERT_NE(booster, nullptr);
        board.Start(booster);
        board.Seconds(0.3f);
        EXPECT_EQ(board.control->GetMode(), Mode::Click);
        board.control->onClick.Invoke(board.At(1, 1));
        board.Seconds(0.3f);
        EXPECT_TRUE(board.Running());
        booster->Cancel();
        board.Seconds(0.5f);
        EXPECT_FALSE(board.Running());
        EXPECT_TRUE(board.hits.empty());
        EXPECT_TRUE(board.launches.empty());
        EXPECT_EQ(board.cancels, c.cancels);
        EXPECT_TRUE(board.counters.empty());
        EXPECT_EQ(board.control->GetMode(), Mode::Autopilot);
        EXPECT_EQ(board.control->onClick.ListenerCount(), listeners);
        for (Slot* s : Slot::all.Slots()) EXPECT_FALSE(Slot::IsOccupied(s));
    }
}

// A booster routine ended from outside (a level quit) while it waits or while it strikes gives back
// what it took: the control mode it found (an autopilot run stays with the autopilot), the tap
// listener and the locked cells.
TEST(TargetedBoosters, EndedFromOutsideRestoresWhatItTook) {
    struct Case {
        const char* what;
        std::function<IBooster*(BoosterBoard&)> make;
        bool pick;
        float stopAfter;
    };
    const Case cases[] = {
        {"column while it waits", Make<Anchor>(), false, 0.5f},
        {"column while it strikes", Make<Anchor>(), true, 1.1f},
        {"row while it strikes", Make<Cannon>(), true, 0.25f},
        {"3x3 before its blast", Make<BombBooster>(), true, 0.4f},
        {"hammer in its swing", Make<GloveBooster>(), true, 0.5f},
        {"shuffle while it waits", Make<TornadoBooster>(), false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoosterBoard board;
        ASSERT_TRUE(board.Make(kFull));
        board.control->ChangeMode(Mode::Autopilot);
        const int listeners = board.control->onClick.ListenerCount();
        IBooster* booster = c.make(board);
        board.Start(booster);
        board.Seconds(0.05f);
        if (c.pick) board.control->onClick.Invoke(board.At(2, 2));
        board.Seconds(c.stopAfter);
        ASSERT_TRUE(board.Running());
        board.Stop();
        board.Seconds(0.1f);
        EXPECT_EQ(board.control->GetMode(), Mode::Autopilot);
        EXPECT_EQ(board.control->onClick.ListenerCount(), listeners);
        for (Slot* s : Slot::all.Slots()) EXPECT_FALSE(Slot::IsOccupied(s)) << s->position.ToString();
    }
}

// The boosters pick slots whose piece has a colour or can be destroyed, never a bomb; the hammer also
// refuses ingredients. A tap on a refused slot keeps the booster waiting.
TEST(TargetedBoosters, HammerRefusesBombsAndIngredients) {
    BoosterBoard board;
    ASSERT_TRUE(board.Make({"I r . .", "g G . .", "b . . ."}));
    auto* bomb = SlotTest::MakePiece<SlotTest::TestBomb>("bomb");
    bomb->Setup(board.At(2, 2), nullptr);
    struct Case {
        const char* what;
        int2 cell;
        bool strike;
        bool hammer;
    };
    const Case cases[] = {
        {"a plain chip", {1, 2}, true, true},     {"an ingredient", {0, 2}, true, false},
        {"a big ingredient", {1, 1}, true, false}, {"a bomb", {2, 2}, false, false},
        {"an empty slot", {3, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BoosterSupport::IsStrikeTarget(board.At(c.cell.x, c.cell.y), false), c.strike);
        EXPECT_EQ(BoosterSupport::IsStrikeTarget(board.At(c.cell.x, c.cell.y), true), c.hammer);
    }

    auto* hammer = board.Booster<GloveBooster>();
    board.Start(hammer);
    board.Seconds(0.05f);
    for (int2 refused : {int2(0, 2), int2(1, 1), int2(2, 2)}) {
        board.control->onClick.Invoke(board.At(refused.x, refused.y));
        board.Seconds(0.3f);
    }
    EXPECT_TRUE(board.launches.empty());
    EXPECT_TRUE(board.Running());
    board.control->onClick.Invoke(board.At(1, 2));
    board.Seconds(2.f);
    EXPECT_FALSE(board.Running());
    EXPECT_EQ(board.Cells(), std::vector<int2>{int2(1, 2)});
}

} // namespace

namespace {

// A bomb cannot be picked, but a strike whose area holds one sets it off.
TEST(TargetedBoosters, StrikesSetOffBombsInTheirArea) {
    struct Case {
        const char* what;
        std::function<IBooster*(BoosterBoard&)> make;
        int2 pick;
    };
    const Case cases[] = {
        {"column", Make<Anchor>(), {1, 0}},
        {"row", Make<Cannon>(), {0, 2}},
        {"3x3", Make<BombBooster>(), {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoosterBoard board;
        ASSERT_TRUE(board.Make({"r g b y", "g b y p", "b y p r", "y p r g"}));
        ISlotContent* bomb = BoosterSupport::AddPiece(38, board.At(1, 2));
        ASSERT_NE(bomb, nullptr);
        EXPECT_FALSE(BoosterSupport::IsStrikeTarget(board.At(1, 2), false));
        board.hits.clear();  // the plain chip the bomb replaced
        ASSERT_TRUE(board.Run(c.make(board), board.At(c.pick.x, c.pick.y)));
        board.Seconds(2.f);
        EXPECT_FALSE(PieceTest::PieceBoard::Alive(bomb));
        const std::vector<int2> cells = board.Cells();
        EXPECT_NE(std::find(cells.begin(), cells.end(), int2(1, 2)), cells.end());
    }
}

} // namespace
