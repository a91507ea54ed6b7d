#include <gtest/gtest.h>

#include "BoosterBoard.h"
#include "src/boosters/AddBombBooster.h"
#include "src/boosters/AddMoveBooster.h"
#include "src/boosters/ExtraMovesBooster.h"
#include "src/boosters/FireworkBooster.h"

using namespace Match3;
using BoosterTest::BoosterBoard;

namespace {

class MoveCounts {
public:
    std::vector<int> frames;
    MoveCounts() { EventManager::Subscribe(EventManagerType::MoveCountChange, this, &MoveCounts::On); }
    ~MoveCounts() { EventManager::Unsubscribe(EventManagerType::MoveCountChange, this, &MoveCounts::On); }
    void On(const std::any&) { frames.push_back(Engine::Time::FrameCount()); }
};

// With the defaults the five moves arrive 0.04 s apart after a 0.1 s start, each with its move-count
// event; the listed pieces follow 0.2 s after the last move, one after another (each replaces the
// chip of the slot it lands on). Missing effects change nothing of this.
TEST(AddMoveBoosterCases, MovesThenPieces) {
    for (const bool effects : {true, false}) {
        SCOPED_TRACE(effects ? "effects shown" : "effects missing");
        BoosterBoard board;
        ASSERT_TRUE(board.Make({"r g b", "g b y", "b y p"}));
        board.BeginSession(3);
        if (!effects)
            EffectManager::SetSource({[](const std::string&, bool) -> Engine::GameObject* { return nullptr; },
                                      [](Engine::GameObject* go) { Engine::Object::DestroyImmediate(go); }});
        MoveCounts moves;
        auto* booster = board.Booster<AddMoveBooster>();
        booster->bombIds = {21, 21};
        const int start = Engine::Time::FrameCount();
        board.Start(booster);
        board.Seconds(2.f);
        EXPECT_FALSE(board.Running());
        EXPECT_FLOAT_EQ(booster->intervalTime, 0.04f);
        EXPECT_EQ(board.Moves(), 8);
        ASSERT_EQ(moves.frames.size(), 5u);
        EXPECT_GE(moves.frames[0] - start, 6);  // 0.1 s
        EXPECT_LE(moves.frames[0] - start, 7);
        for (size_t i = 1; i < moves.frames.size(); ++i) {
            const int gap = moves.frames[i] - moves.frames[i - 1];
            EXPECT_GE(gap, 2) << i;  // 0.04 s on the 60 Hz clock: the first frame at or past it
            EXPECT_LE(gap, 3) << i;
        }
        ASSERT_EQ(board.hits.size(), 2u);
        EXPECT_GE(board.hits[0].frame - moves.frames.back(), 12);  // 0.2 s
        EXPECT_LE(board.hits[0].frame - moves.frames.back(), 16);
        EXPECT_GE(board.hits[1].frame, board.hits[0].frame);
    }
}

// The pieces stop at the first id the field cannot place, and a bad move count is refused.
TEST(AddMoveBoosterCases, StopsAtThePieceThatCannotBePlaced) {
    BoosterBoard board;
    ASSERT_TRUE(board.Make({"r g", "b y"}));
    board.BeginSession(1);
    auto* booster = board.Booster<AddMoveBooster>();
    booster->bombIds = {4242, 21};
    ASSERT_TRUE(board.Run(booster, nullptr));
    EXPECT_EQ(board.Moves(), 6);
    EXPECT_TRUE(board.hits.empty());

    auto* negative = board.Booster<AddMoveBooster>();
    negative->movesCount = -3;
    ASSERT_TRUE(board.Run(negative, nullptr));
    EXPECT_EQ(board.Moves(), 6);
    EXPECT_TRUE(board.Logged("negative move count"));
}

// A piece booster whose element is none of the three special pieces adds nothing and says which
// template is wrong; on a board without plain chips it does nothing at all.
TEST(AddBombBoosterCases, OnlyTheThreeSpecialPiecesAndOnlyOnPlainChips) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int element;
        const char* error;
    };
    const Case cases[] = {
        {"a plain chip's id", {"r g", "b y"}, 21, "is not a rocket, bomb or colour bomb"},
        {"no id at all", {"r g", "b y"}, -1, "is not a rocket, bomb or colour bomb"},
        {"no plain chip on the board", {"S S", "S S"}, 37, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoosterBoard board;
        ASSERT_TRUE(board.Make(c.rows));
        auto* booster = board.Booster<AddBombBooster>();
        booster->matchElementId = c.element;
        const size_t before = ILiveContent::all().size();
        ASSERT_TRUE(board.Run(booster, nullptr, 0.1f));
        EXPECT_EQ(ILiveContent::all().size(), before);
        EXPECT_TRUE(board.counters.empty());
        if (c.error) {
            EXPECT_TRUE(board.Logged(c.error));
        } else {
            EXPECT_TRUE(board.errors.empty());
        }
    }
}

TEST(AddBombBoosterCases, CountersAndSoundsBySpecialPieceAndSource) {
    using Source = IBooster::Source;
    EXPECT_STREQ(AddBombBooster::CounterOf(37), "boostRocket");
    EXPECT_STREQ(AddBombBooster::CounterOf(38), "boostBomb");
    EXPECT_STREQ(AddBombBooster::CounterOf(39), "bootsDisco");
    EXPECT_EQ(AddBombBooster::CounterOf(21), nullptr);
    const std::string combine = "Match3Submodule/Export/Audio/Sound/combine/";
    EXPECT_EQ(AddBombBooster::SoundOf(37, Source::FrontBooster), combine + "combine_rocket");
    EXPECT_EQ(AddBombBooster::SoundOf(38, Source::BuyFiveMoves), combine + "combine_bomb");
    EXPECT_EQ(AddBombBooster::SoundOf(39, Source::FrontBooster), combine + "combine_disco");
    EXPECT_EQ(AddBombBooster::SoundOf(37, Source::ContinueWin), "");
    EXPECT_EQ(AddBombBooster::SoundOf(37, Source::None), "");
}

// The two boosters that do nothing end on their first step and leave board and moves alone.
TEST(DoNothingBoosters, EndAtOnce) {
    BoosterBoard board;
    ASSERT_TRUE(board.Make({"r g", "b y"}));
    board.BeginSession(4);
    IBooster* boosters[] = {board.Booster<ExtraMovesBooster>(), board.Booster<FireworkBooster>()};
    for (IBooster* booster : boosters) {
        board.Start(booster);
        EXPECT_FALSE(board.Running());
    }
    board.Seconds(0.5f);
    EXPECT_EQ(board.Moves(), 4);
    EXPECT_TRUE(board.hits.empty());
    EXPECT_EQ(board.control->GetMode(), ControlAssistant::ControlMode::Regular);
}

} // namespace

namespace {

// Each of the three special pieces lands on a plain chip of the board, is counted once in the level
// record under its own name, and the booster ends 0.3 s later.
TEST(AddBombBoosterCases, EachSpecialPieceLandsAndIsCountedOnce) {
    struct Case {
        int element;
        const char* counter;
    };
    const Case cases[] = {{37, "boostRocket"}, {38, "boostBomb"}, {39, "bootsDisco"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        BoosterBoard board;
        ASSERT_TRUE(board.Make({"r g b", "g b y", "b y p"}));
        auto* booster = board.Booster<AddBombBooster>();
        booster->matchElementId = c.element;
        booster->source = IBooster::Source::FrontBooster;
        board.Start(booster);
        board.Seconds(0.25f);
        EXPECT_TRUE(board.Running());
        board.Seconds(0.1f);
        EXPECT_FALSE(board.Running());
        const std::vector<ISlotContent*> placed =
            ILiveContent::GetAll<ISlotContent>([&](ISlotContent* p) { return p->elementId == c.element; });
        ASSERT_EQ(placed.size(), 1u);
        ASSERT_TRUE(placed.front()->slot);
        EXPECT_EQ(board.hits.size(), 1u) << "the plain chip it replaced";
        EXPECT_EQ(board.counters, (std::map<std::string, int>{{c.counter, 1}}));
    }
}

} // namespace
