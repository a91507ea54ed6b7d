/*
 * Runs the explosion and colour-bomb mixes on small drawn boards under a stepped clock and checks
 * what they hit, when, and what state they leave behind. A typical test builds a MixBoard, makes a
 * mix, hands it bombs through Prepare where they matter, then calls Activate and steps the
 * runtime. Clock chips on the cells record hits in static lists, which HitTimes turns back into a
 * picture. Live content, gravity locks, slots, hooks and config are global, so the fixture clears
 * them after each test, and some loops also clear between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/TestPieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "src/app/GameConfig.h"
#include "src/board/BoardHooks.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/pieces/BigExplosionMix.h"
#include "src/pieces/CrossExplosionMix.h"
#include "src/pieces/FullScreenExplosionMix.h"
#include "src/pieces/IMixableChipMix.h"

using namespace Match3;

namespace {

// A chip that notes when its slot was hit and by whom.
class ClockChip : public SlotTest::TestChip {
public:
    // Static, so that hits on different chips form one list in time order; entries stay from case
    // to case until cleared by hand.
    static inline std::vector<std::pair<int2, double>> hits;
    static inline std::vector<ILiveContent*> hitters;
    int Hit(HitReason reason, ILiveContent* from, bool) override {
        EXPECT_EQ(reason, HitReason::BombExplosion);
        // The chip is left in its slot, so a second hit on the same cell is recorded too and
        // HitTimes can report it.
        hits.emplace_back(slot->position, Engine::Time::GameTime());
        hitters.push_back(from);
        return 0;
    }
};

// A piece that fails when it is hit.
class FailingChip : public SlotTest::TestChip {
public:
    // Throws from the middle of a running mix, to show that the mix's cleanup does not depend on
    // its hits succeeding.
    int Hit(HitReason, ILiveContent*, bool) override { throw std::runtime_error("the piece broke"); }
};

// A bomb as the mixes see one: destroyable with a reward, coloured or not, mixable or not.
class PlainBomb : public SlotTest::TestChip, public IDestroyable {
public:
    // The mix's score adds up both bombs: a first bomb changed to 5 and a second with this default
    // of 3 give the 8 expected in the score test.
    int bombReward = 3;
    Engine::Routine Destroying() override { co_return; }
    int destroyReward() const override { return bombReward; }
};
class ColouredBomb : public PlainBomb, public IColored {
public:
    ItemColor c = ItemColor::Red;
    ItemColor color() const override { return c; }
    void SetColor(ItemColor value) override { c = value; }
};
class MixingBomb : public PlainBomb, public IMixable {
public:
    static inline std::vector<std::string> journal;
    int priority = 0;
    int GetMixingLogicPriority() override { return priority; }
    Engine::Routine Mixing(IChip* second, IChip* click, std::vector<Slot*> slots) override {
        // The two entries bracket the wait below: this one tells who led, with which partner and
        // how many slots, the later one that the routine was run to its end.
        journal.push_back(tag + " leads, with " + (second ? dynamic_cast<SlotTest::TestChip*>(second)->tag : "none") +
                          ", " + std::to_string(slots.size()) + " slots");
        co_await Engine::WaitForSeconds(0.3f);
        journal.push_back(tag + " done");
    }
};

// Rows from the top: '.' a cell with a clock chip, '#' a hole, 'o' the centre.
struct MixBoard {
    // The board member is built from Cells before the constructor body runs, which is why Cells is
    // static and the rows are walked a second time here to place the chips.
    explicit MixBoard(const std::vector<std::string>& rows) : board(Cells(rows)) {
        const int h = static_cast<int>(rows.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
                const char c = rows[y][x];
                if (c == '#') continue;
                if (c == 'o') centre = int2(x, h - 1 - y);
                // The centre gets a chip as well, so the pictures tell whether a mix hits its own
                // cell: the square and cross mixes do, the full-screen one does not.
                board(x, h - 1 - y)->SetChip(SlotTest::MakePiece<ClockChip>("chip"));
            }
        width = static_cast<int>(rows[0].size());
        height = h;
    }
    static std::vector<int2> Cells(const std::vector<std::string>& rows) {
        std::vector<int2> cells;
        const int h = static_cast<int>(rows.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
                if (rows[y][x] != '#') cells.push_back(int2(x, h - 1 - y));
        return cells;
    }
    SlotTest::Board board;
    int2 centre;
    int width = 0, height = 0;
};

class MixTest : public ::testing::Test {
protected:
    // The recording lists outlive a test, so each test starts by emptying them. The config is
    // moved into a global instance that TearDown resets.
    void SetUp() override {
        ClockChip::hits.clear();
        ClockChip::hitters.clear();
        MixingBomb::journal.clear();
        auto config = std::make_unique<GameConfig>();
        config->DebugEnable = true;
        GameConfig::internal_SetInstance(std::move(config));
    }
    // The runtime is still alive here, as the fixture's members are destroyed only afterwards. The
    // content lists are emptied before the slots are released, and resetting the hooks drops
    // lambdas that refer to a test's locals.
    void TearDown() override {
        ILiveContent::Clear();
        ISlotContent::Clear();
        Slot::ReleaseAll();
        BoardHooks::Reset();
        GameConfig::internal_Reset();
    }

public:
    // Public: the case tables build mixes from lambdas that only see the fixture's base type.
    template <class T> T* MakeMix() {
        // The mix is put on the live list by hand, so that Listed can later show that it has left
        // the list at its end.
        T* mix = Engine::GameObject::Create("mix")->AddComponent<T>();
        ILiveContent::Add(mix);
        return mix;
    }
    static bool Listed(ILiveContent* c) {
        const auto& all = ILiveContent::all();
        return std::find(all.begin(), all.end(), c) != all.end();
    }
    static bool Locked(ILiveContent* c) {
        const auto& lockers = ISlotContent::gravityLockers();
        return std::find(lockers.begin(), lockers.end(), c) != lockers.end();
    }
    // Each cell marked with the number of `unit`s after the first hit at which it was hit; '-' never.
    static std::vector<std::string> HitTimes(const MixBoard& b, double unit) {
        std::vector<std::string> rows(b.height, std::string(b.width, '-'));
        if (ClockChip::hits.empty()) return rows;
        // Times count from the first hit, so a pause before the first strike does not show in the
        // picture. This relies on hits being appended in time order.
        const double t0 = ClockChip::hits.front().second;
        for (const auto& [cell, t] : ClockChip::hits) {
            char& mark = rows[b.height - 1 - cell.y][cell.x];
            EXPECT_EQ(mark, '-') << cell.ToString() << " hit twice";
            // Rounds to the nearest unit, so a hit that is a frame early or late keeps its mark:
            // with a unit of 0.02 s, 0.038 s gives 1.9, plus 0.5 makes 2.4, floored to 2. One
            // digit a cell limits the picture to nine units.
            mark = static_cast<char>('0' + static_cast<int>(std::floor((t - t0) / unit + 0.5)));
        }
        return rows;
    }

    Engine::Runtime rt;
    Engine::LogCapture log;
    // Fine enough to separate the steps: a cross step of 0.02 s spans 10 frames and a wave gap of
    // 0.1 s spans 50, while the square rings follow each other frame by frame.
    static constexpr double kFrame = 0.002;
};

TEST_F(MixTest, EachMixStrikesItsShapeInItsTime) {
    struct Case {
        const char* name;
        std::function<IChipMix*(MixTest&, int2)> make;
        std::vector<std::string> board;
        double unit;
        std::vector<std::string> times;
    };
    auto big = [](MixTest& t, int2 at) {
        auto* mix = t.MakeMix<BigExplosionMix>();
        mix->position = at;
        return mix;
    };
    // Returns a maker bound to one beam width. The offset is captured by value because the outer
    // call is over by the time the maker runs.
    auto cross = [](int offset) {
        return [offset](MixTest& t, int2 at) {
            auto* mix = t.MakeMix<CrossExplosionMix>();
            mix->offset = offset;
            mix->position = at;
            return mix;
        };
    };
    auto full = [](MixTest& t, int2 at) {
        auto* mix = t.MakeMix<FullScreenExplosionMix>();
        mix->position = at;
        return mix;
    };
    // In the full-screen pictures the first wave is '0', because the centre is not hit and the
    // clock starts with the first hit. With cross(1) the bottom right cell stays '-': it lies two
    // columns and two rows from the centre, outside both beams.
    const Case cases[] = {
        {"bombs: rings one frame apart, four rings out", big, {"...o......"}, kFrame, {"32101234--"}},
        {"bombs at a corner, around a hole", big, {"o..", ".#.", "..."}, kFrame, {"012", "1-2", "222"}},
        {"rockets: a row and a column, 0.02 s a cell", cross(0), {".....", "..o..", ".....", "#...."}, 0.02,
         {"--1--", "21012", "--1--", "--2--"}},
        {"a rocket and a bomb: three wide", cross(1), {"....", ".o..", "....", "...."}, 0.02,
         {"1012", "0002", "1012", "222-"}},
        {"full screen: waves 0.1 s apart", full, {".....", "..o..", "....."}, 0.1,
         {"10001", "10-01", "10001"}},
        {"the waves stop at the first empty ring", full, {"o.##..."}, 0.1, {"-0-----"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockChip::hits.clear();
        ClockChip::hitters.clear();
        MixBoard b(c.board);
        IChipMix* mix = c.make(*this, b.centre);
        Engine::Handle<IChipMix> handle = mix;
        mix->Activate();
        EXPECT_TRUE(Locked(mix)) << "gravity waits for the mix";
        rt.StepFrames(1000, kFrame);
        // The handle may be empty by now, so its pointer is looked up in the live list only if it
        // still refers to an object.
        EXPECT_FALSE(handle && Listed(handle.Get())) << "the mix is over and gone";
        EXPECT_TRUE(ISlotContent::gravityLockers().empty());
        EXPECT_EQ(HitTimes(b, c.unit), c.times);
        // Only addresses are compared, so it does not matter that the mix has already ended.
        for (ILiveContent* from : ClockChip::hitters) EXPECT_EQ(from, mix) << "the mix is the hitter";
        ILiveContent::Clear();
    }
}

TEST_F(MixTest, LineMixesKeepTheRefillOffEveryActiveSlotUntilTheyEnd) {
    struct Case {
        const char* name;
        std::function<IChipMix*(MixTest&)> make;
        double lastsAtLeast;
    };
    const Case cases[] = {
        {"cross", [](MixTest& t) { return static_cast<IChipMix*>(t.MakeMix<CrossExplosionMix>()); }, 0.5},
        {"full screen", [](MixTest& t) { return static_cast<IChipMix*>(t.MakeMix<FullScreenExplosionMix>()); }, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixBoard b({"...", "...", "..."});
        IChipMix* mix = c.make(*this);
        mix->Activate();
        // Looks just before the stated time is up: 0.5 / 0.002 = 250 frames, less 5, is 0.49 s
        // into the mix.
        rt.StepFrames(static_cast<int>(c.lastsAtLeast / kFrame) - 5, kFrame);
        for (Slot* s : Slot::allActive.Slots()) EXPECT_TRUE(Slot::IsForceOccupy(s)) << s->position.ToString();
        rt.StepFrames(1000, kFrame);
        // Covers the active slots whether or not they were hit, since a single one left occupied
        // would stay closed to the refill.
        for (Slot* s : Slot::allActive.Slots()) EXPECT_FALSE(Slot::IsForceOccupy(s)) << s->position.ToString();
        ILiveContent::Clear();
    }
}

TEST_F(MixTest, AMixWhoseHitFailsLogsItAndStillHandsTheBoardBack) {
    struct Case {
        const char* name;
        std::function<IChipMix*(MixTest&)> make;
    };
    const Case cases[] = {
        {"cross", [](MixTest& t) { return static_cast<IChipMix*>(t.MakeMix<CrossExplosionMix>()); }},
        {"full screen", [](MixTest& t) { return static_cast<IChipMix*>(t.MakeMix<FullScreenExplosionMix>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log lasts for the whole test, so without this the message from the first case would
        // satisfy the check in the second.
        log.Clear();
        MixBoard b({"...", "...", "..."});
        // The mixes centre on (0, 0): both reach (1, 0) first.
        b.board(1, 0)->SetChip(nullptr);
        b.board(1, 0)->SetChip(SlotTest::MakePiece<FailingChip>("broken"));
        IChipMix* mix = c.make(*this);
        Engine::Handle<IChipMix> handle = mix;
        mix->Activate();
        rt.StepFrames(1000, kFrame);
        EXPECT_TRUE(log.Contains("Destroying Error:the piece broke"));
        EXPECT_FALSE(handle && Listed(handle.Get()));
        EXPECT_TRUE(ISlotContent::gravityLockers().empty());
        for (Slot* s : Slot::allActive.Slots()) EXPECT_FALSE(Slot::IsForceOccupy(s)) << s->position.ToString();
        ILiveContent::Clear();
    }
}

TEST_F(MixTest, ARecycledMixStartsClean) {
    MixBoard b({"o.."});
    auto* mix = MakeMix<FullScreenExplosionMix>();
    auto* first = SlotTest::MakePiece<ColouredBomb>("first");
    first->c = ItemColor::Blue;
    // One bomb in both places is enough to give the mix a score and a colour to lose. Reset must
    // bring these and the position back to the values of a new mix, or the next use would start
    // from them.
    mix->Prepare(first, first, {b.board(0, 0)}, nullptr);
    mix->Reset();
    EXPECT_EQ(mix->score, 0);
    EXPECT_EQ(mix->color, ItemColor::Unknown);
    EXPECT_EQ(mix->position, int2());
}

TEST_F(MixTest, ExplosionMixesShowTheBombsScoreAtTheirCentreOnce) {
    struct Shown {
        Engine::Vector3 at;
        int score;
        ItemColor color;
        float scale;
    };
    std::vector<Shown> shown;
    MixBoard b({"...", ".o.", "..."});
    for (Slot* s : Slot::allActive.Slots())
        s->transform()->SetPosition({static_cast<float>(s->x()), static_cast<float>(s->y()), 0});
    // The hook refers to the local list, so it must not fire once the test body has returned;
    // TearDown removes it.
    BoardHooks::Get().showScore = [&](Engine::Vector3 at, int score, ItemColor color, float scale) {
        shown.push_back({at, score, color, scale});
    };
    for (IChipMix* mix : std::vector<IChipMix*>{MakeMix<BigExplosionMix>(), MakeMix<FullScreenExplosionMix>()}) {
        shown.clear();
        // Bombs out of their slots, as the tap rule hands them over; they end with the mix.
        auto* first = SlotTest::MakePiece<ColouredBomb>("first");
        first->c = ItemColor::Green;
        first->bombReward = 5;
        auto* second = SlotTest::MakePiece<PlainBomb>("second");
        // No tapped bomb is given, so the mix centres on the first slot of the area, (1, 1), whose
        // transform was moved to those same coordinates above.
        mix->Prepare(first, second, {b.board(1, 1), b.board(2, 1)}, nullptr);
        mix->Activate();
        rt.StepFrames(1000, kFrame);
        // Stops the test on a wrong count, because the checks below read shown[0].
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].at, Engine::Vector3(1, 1, 0));
        EXPECT_EQ(shown[0].score, 8);
        EXPECT_EQ(shown[0].color, ItemColor::Green);
        EXPECT_EQ(shown[0].scale, 2.f);
    }
}

TEST_F(MixTest, PrepareCentresOnTheTappedBombAndTakesTheColourOfTheFirst) {
    MixBoard b({"....", "...."});
    struct Case {
        const char* name;
        std::optional<ItemColor> first, second;
        bool clickInSlot;
        int2 centre;
        ItemColor big, cross;
    };
    // The two mixes differ in one case: a Universal first bomb with an uncoloured partner leaves
    // the big mix Universal but the cross mix Unknown. The partner's own colour is not taken over:
    // an uncoloured first bomb beside a blue one still gives Unknown.
    const Case cases[] = {
        {"the tapped bomb still in its slot", std::nullopt, std::nullopt, true, int2(3, 1), ItemColor::Unknown,
         ItemColor::Unknown},
        {"the tapped bomb taken out: the first slot of the area", ItemColor::Red, std::nullopt, false, int2(1, 0),
         ItemColor::Red, ItemColor::Red},
        {"a first bomb of no physical colour beside a coloured one", ItemColor::Universal, ItemColor::Blue, false,
         int2(1, 0), ItemColor::Universal, ItemColor::Universal},
        {"a first bomb of no physical colour alone: the cross keeps none", ItemColor::Universal, std::nullopt, false,
         int2(1, 0), ItemColor::Universal, ItemColor::Unknown},
        {"an uncoloured first bomb beside a coloured one", std::nullopt, ItemColor::Blue, false, int2(1, 0),
         ItemColor::Unknown, ItemColor::Unknown},
    };
    // An empty value makes a bomb that does not implement IColored at all, which is a different
    // case from a coloured bomb whose colour is Universal.
    auto bomb = [](std::optional<ItemColor> colour) -> IChip* {
        if (!colour) return SlotTest::MakePiece<PlainBomb>("bomb");
        auto* b = SlotTest::MakePiece<ColouredBomb>("bomb");
        b->c = *colour;
        return b;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IChip* first = bomb(c.first);
        IChip* second = bomb(c.second);
        IChip* click = SlotTest::MakePiece<PlainBomb>("tapped");
        if (c.clickInSlot) b.board(3, 1)->SetChip(click);
        const std::vector<Slot*> area{b.board(1, 0), b.board(2, 0)};
        auto* big = MakeMix<BigExplosionMix>();
        big->Prepare(first, second, area, click);
        auto* cross = MakeMix<CrossExplosionMix>();
        cross->Prepare(first, second, area, click);
        EXPECT_EQ(big->position, c.centre);
        EXPECT_EQ(cross->position, c.centre);
        EXPECT_EQ(big->color, c.big);
        EXPECT_EQ(cross->color, c.cross);
        // The board is shared by the cases, so the tapped bomb is taken out of its slot again
        // before the next one.
        if (c.clickInSlot) b.board(3, 1)->SetChip(nullptr);
    }
}

TEST_F(MixTest, TheBombThatCanMixLeads) {
    struct Case {
        const char* name;
        int first, second; // mixing priority, or -1 for a bomb that cannot mix
        const char* leader;
    };
    // Zero is a real priority: a bomb with 0 leads against one that cannot mix. On a tie the
    // argument order decides, so 1 against 1 gives the second bomb.
    const Case cases[] = {
        {"only the first can mix", 0, -1, "first"},
        {"only the second can mix", -1, 0, "second"},
        {"both: the higher priority", 2, 1, "first"},
        {"both: the higher priority, second", 1, 2, "second"},
        {"both on a tie: the second", 1, 1, "second"},
        {"neither", -1, -1, "none"},
    };
    auto bomb = [](int priority, const char* tag) -> IChip* {
        if (priority < 0) return SlotTest::MakePiece<PlainBomb>(tag);
        auto* b = SlotTest::MakePiece<MixingBomb>(tag);
        b->priority = priority;
        return b;
    };
    for (const Case& c : cases) {
        IChip* leader = IMixableChipMix::Leader(bomb(c.first, "first"), bomb(c.second, "second"));
        EXPECT_EQ(leader ? dynamic_cast<SlotTest::TestChip*>(leader)->tag : std::string("none"), c.leader)
            << c.name;
    }
}

TEST_F(MixTest, AColourBombMixRunsItsLeadersRoutineToTheEndBeforeItEnds) {
    MixBoard b({"..."});
    auto* disco = SlotTest::MakePiece<MixingBomb>("disco");
    auto* rocket = SlotTest::MakePiece<PlainBomb>("rocket");
    // Drawn in by the tap rule and out of their slots: held until the mix is over.
    disco->otherMoving = rocket->otherMoving = true;
    auto* mix = MakeMix<IMixableChipMix>();
    Engine::Handle<IChipMix> handle = mix;
    // The mixing bomb is passed second, so the leader has to be chosen by its ability to mix and
    // not by its place; the rocket then appears as its partner in the journal.
    mix->Prepare(rocket, disco, {b.board(0, 0), b.board(1, 0)}, disco);
    EXPECT_TRUE(MixingBomb::journal.empty()) << "nothing runs before the mix is set off";
    mix->Activate();
    // 100 frames are 0.2 s, still inside the leader's wait of 0.3 s, so its routine has started
    // but not finished.
    rt.StepFrames(100, kFrame);
    EXPECT_EQ(MixingBomb::journal, std::vector<std::string>{"disco leads, with rocket, 2 slots"});
    EXPECT_TRUE(Locked(mix)) << "gravity waits while the colour bomb works";
    // Brings the total to 300 frames or 0.6 s, past the end of the wait, so the routine is done
    // and the mix must have released gravity.
    rt.StepFrames(200, kFrame);
    EXPECT_EQ(MixingBomb::journal, (std::vector<std::string>{"disco leads, with rocket, 2 slots", "disco done"}));
    EXPECT_FALSE(handle && Listed(handle.Get()));
    EXPECT_TRUE(ISlotContent::gravityLockers().empty());
}

TEST_F(MixTest, AMixOfTwoBombsThatCannotMixLogsAndEnds) {
    MixBoard b({".."});
    auto* mix = MakeMix<IMixableChipMix>();
    Engine::Handle<IChipMix> handle = mix;
    // With neither bomb able to lead, Prepare logs one error and leaves the mix unprepared; it
    // takes an empty slot list and a null tapped bomb here.
    mix->Prepare(SlotTest::MakePiece<PlainBomb>("a"), SlotTest::MakePiece<PlainBomb>("b"), {}, nullptr);
    EXPECT_TRUE(log.Contains(IMixableChipMix::kNotMixable));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_FALSE(mix->prepared());
    // Setting off an unprepared mix must still bring it to its end, or it would stay on the live
    // list and keep gravity locked.
    mix->Activate();
    rt.StepFrames(2, kFrame);
    EXPECT_FALSE(handle && Listed(handle.Get())) << "the mix ends at once";
    EXPECT_TRUE(ISlotContent::gravityLockers().empty());
}

} // namespace
