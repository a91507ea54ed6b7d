/*
 * Drives the tap rule on small boards: accepting a tap, combining a group into a special piece,
 * mixing bombs, shuffling a stuck board, choosing colours and showing hints. A test fills the
 * slots, puts the rule into Wait and starts one of its coroutines. StartCoroutine runs it at once
 * up to its first wait, so results can be checked before a frame is stepped, and StepFrames then
 * plays the animations. An accepted move ends with the rule in Matching. Slots, live content,
 * hooks, effect source and tables are global state shared between tests, which is why the fixtures
 * set up and tear down so much.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board/TestPieces.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/anim/Tween.h"
#include "src/app/GameConfig.h"
#include "src/board/Content.h"
#include "src/board/IChipMix.h"
#include "src/board/Project.h"
#include "src/board/effects/EffectManager.h"
#include "src/board/field/FieldSource.h"
#include "src/rules/BIMatch.h"
#include "src/rules/MatchClickRule.h"
#include "src/rules/SessionInfo.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using namespace Match3;
using SlotTest::Board;

// A plain chip of one colour, as the shuffle and the group rule see one.
class ColorChip : public SlotTest::TestChip, public IColored, public IDefaultSlotContent, public IShuffled {
public:
    ItemColor c = ItemColor::Red;
    ItemColor color() const override { return c; }
    void SetColor(ItemColor value) override { c = value; }
    bool CanBeSetInNewSlot(const LevelDesign*, const SlotSettings*) override { return true; }
};

// Rows of colour letters from the top (r g b y); '#' a cell whose chip is not shuffled.
class RuleBoard {
public:
    // Text rows run from the top while board y runs upwards, so row y lands at height - 1 - y.
    // With {"rr", "gb"} the upper left red chip is at (0, 1) and the green one at (0, 0).
    explicit RuleBoard(const std::vector<std::string>& rows) : board(Cells(rows)) {
        const int height = static_cast<int>(rows.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
                Slot* slot = board(x, height - 1 - y);
                slot->transform()->SetPosition(
                    {static_cast<float>(x), static_cast<float>(height - 1 - y), 0});
                auto* chip = SlotTest::MakePiece<ColorChip>("SimpleChip");
                chip->c = Letter(rows[y][x]);
                slot->SetChip(chip);
                // SetChip links the chip to the slot; its drawn position is set separately. The
                // shuffle and combination tests compare the two, so they have to agree at the
                // start.
                chip->transform()->SetPosition(slot->transform()->Position());
            }
        Engine::GameObject* go = Engine::GameObject::Create("MatchClick");
        rule = go->AddComponent<MatchClickRule>();
        // A tap is accepted in this mode and refused in Matching, so tests that need another mode
        // change it afterwards.
        rule->mode = PlayingMode::Wait;
    }
    static ItemColor Letter(char c) {
        switch (c) {
        case 'g':
            return ItemColor::Green;
        case 'b':
            return ItemColor::Blue;
        case 'y':
            return ItemColor::Yellow;
        default:
            return ItemColor::Red;
        }
    }
    static char Of(ItemColor c) {
        switch (c) {
        case ItemColor::Green:
            return 'g';
        case ItemColor::Blue:
            return 'b';
        case ItemColor::Yellow:
            return 'y';
        default:
            return 'r';
        }
    }
    static std::vector<int2> Cells(const std::vector<std::string>& rows) {
        std::vector<int2> cells;
        const int height = static_cast<int>(rows.size());
        // Uses the same flip as the constructor, which looks these slots up again by the flipped
        // coordinates.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
                cells.push_back(int2(x, height - 1 - y));
        return cells;
    }
    // Each chip's slot, and whether it is drawn where its slot is.
    std::map<ColorChip*, Slot*> Places() const {
        // The cast yields null for an empty slot and for a piece of another type, so neither
        // appears in the map. Comparing two of these maps tells whether any chip changed its slot.
        std::map<ColorChip*, Slot*> out;
        for (Slot* slot : Slot::all.Slots())
            if (auto* chip = dynamic_cast<ColorChip*>(slot->chip())) out[chip] = slot;
        return out;
    }
    Board board;
    MatchClickRule* rule = nullptr;
};

class MatchClickRuleTest : public TableTest {
protected:
    void SetUp() override {
        // Has to be read before the base SetUp, and is written back after the base TearDown, so
        // that the value from before the test is the one that survives.
        m_tablesWereOpen = Table::Inited;
        TableTest::SetUp();
        // No effect templates: every effect is missing, which the rule must live with.
        EffectManager::SetSource({[](const std::string&, bool) -> Engine::GameObject* { return nullptr; },
                                  [](Engine::GameObject* go) { Engine::GameObject::Destroy(go); }});
        texts["Table/EffectAndSound"] = "[]";
        texts["Table/Sounds"] = "[]";
        texts["Table/MatchElement"] = R"([{"Id":21,"name":"SimpleChip","destroyScore":10}])";
        // The combination tests refer to the special pieces by these ids, 37 to 39.
        texts["Table/MatchElementId"] = R"({"SimpleChip":21,"HorVGrayBomb":37,"GrayBomb":38,"DiscoBomb":39})";
        // A fixed seed makes the shuffles draw the same way on each run.
        Engine::Random::InitState(11);
        auto config = std::make_unique<GameConfig>();
        config->DebugEnable = true;
        GameConfig::internal_SetInstance(std::move(config));
    }
    void TearDown() override {
        GameConfig::internal_Reset();
        ILiveContent::Clear();
        SessionInfo::current.reset();
        EffectManager::SetSource({});
        TableTest::TearDown();
        // Later tests of this program run without tables, as the board does on its own.
        Table::Inited = m_tablesWereOpen;
    }
    Engine::Runtime rt;
    bool m_tablesWereOpen = false;
};

TEST_F(MatchClickRuleTest, TapsOfOneFrame) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y;
        PlayingMode mode;
        bool accepted;
        const char* logged;
    };
    const Case cases[] = {
        {"a lone chip spends no move", {"rg", "gr"}, 0, 0, PlayingMode::Wait, false, ""},
        {"a diagonal pair is no group", {"rg", "gr"}, 1, 1, PlayingMode::Wait, false, ""},
        {"a straight pair is a move",
         {"rr", "gb"},
         0,
         1,
         PlayingMode::Wait,
         true,
         "Start SimpleChip Destroy or Combine"},
        {"a tap outside Wait is only logged",
         {"rr"},
         0,
         0,
         PlayingMode::Matching,
         false,
         "Match Fail,PlayingMode:"},
    };
    for (const Case& c : cases) {
        RuleBoard b(c.rows);
        b.rule->mode = c.mode;
        b.rule->StartCoroutine(b.rule->Match(b.board(c.x, c.y)));
        // Matching alone does not prove acceptance, because the last case starts in that mode. The
        // tap counts as accepted when the rule went from Wait to Matching.
        EXPECT_EQ(b.rule->mode == PlayingMode::Matching && c.mode == PlayingMode::Wait, c.accepted) << c.name;
        EXPECT_FALSE(b.rule->matching) << c.name << ": an empty combination list ends the tap at once";
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        }
        // The chips of this board must not still be listed as live when the next case builds its
        // own.
        ILiveContent::Clear();
    }
}

TEST_F(MatchClickRuleTest, ARuleSeesAMoveExactlyWhereATapIsAccepted) {
    RuleBoard stuck({"rg", "gr"});
    EXPECT_FALSE(stuck.rule->IsThereAnyMoves());
    EXPECT_FALSE(stuck.rule->IsThereAnySolutions());
    ILiveContent::Clear();
    RuleBoard pair({"rr", "gb"});
    EXPECT_TRUE(pair.rule->IsThereAnyMoves());
}

// With five red and four green chips on 3x3, the checkerboard with red corners is the one stuck
// layout among the 126 possible colourings, so nearly any draw gives a move. An immediate shuffle
// finishes inside StartCoroutine, without a frame being stepped.
TEST_F(MatchClickRuleTest, AStuckBoardShufflesIntoAMove) {
    RuleBoard b({"rgr", "grg", "rgr"});
    ASSERT_FALSE(b.rule->IsThereAnyMoves());
    b.rule->StartCoroutine(b.rule->Shuffle(true));
    EXPECT_TRUE(b.rule->IsThereAnyMoves());
    EXPECT_FALSE(b.rule->shuffling);
    // The text has to match the rule's own log line letter for letter, spelling included.
    EXPECT_TRUE(log.Contains("Shuffle Function OVer,immediate ,Sucess"));
    for (auto [chip, slot] : b.Places()) {
        // Places goes from slot to chip, and this checks the link back. A shuffle that updated one
        // side alone would fail here.
        EXPECT_EQ(chip->slot.Get(), slot);
        EXPECT_EQ(chip->transform()->Position(), slot->transform()->Position()) << "placed at its new slot";
    }
}

TEST_F(MatchClickRuleTest, AFailedShuffleLeavesEveryChipWhereItIsDrawn) {
    // Two red chips with an empty cell between them never touch, whatever the draw.
    RuleBoard b({"rrr"});
    Slot* middle = b.board(1, 0);
    IChip* gone = middle->chip();
    // The chip is taken out of its slot before it is killed, so the slot is really empty and the
    // two remaining reds stand at x = 0 and x = 2.
    middle->DetachContent(gone);
    gone->Kill();
    const auto before = b.Places();
    ASSERT_EQ(before.size(), 2u);
    b.rule->StartCoroutine(b.rule->Shuffle(false));
    // Even the animated variant ends at once when no layout is found: no frame has been stepped,
    // yet the flag is already down.
    EXPECT_FALSE(b.rule->shuffling);
    EXPECT_TRUE(log.Contains("Shuffle Function OVer ,Fail "));
    EXPECT_EQ(b.Places(), before) << "every chip back in the slot it is drawn at";
    for (auto [chip, slot] : b.Places())
        EXPECT_EQ(chip->transform()->Position(), slot->transform()->Position());
}

// The answer is optional. For AllUnkonwn it holds the colours that no straight neighbour has: with
// red on the right, {Red, Blue} shrinks to {Blue}. For EvenFinal the rule gives no answer at all,
// which is not the same as an empty list.
TEST_F(MatchClickRuleTest, ColourChoiceForUnknownSlots) {
    RuleBoard b({"r"});
    auto answer = b.rule->ColorGeneration({ItemColor::Red, ItemColor::Blue}, {{Side::Right, ItemColor::Red}},
                                          LevelRule::GenerationType::AllUnkonwn);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, (std::vector<ItemColor>{ItemColor::Blue}));
    auto diagonal =
        b.rule->ColorGeneration({ItemColor::Red, ItemColor::Blue}, {{Side::TopRight, ItemColor::Red}},
                                LevelRule::GenerationType::AllUnkonwn);
    ASSERT_TRUE(diagonal);
    EXPECT_EQ(diagonal->size(), 2u) << "a diagonal neighbour removes no colour";
    EXPECT_FALSE(b.rule->ColorGeneration({ItemColor::Red}, {}, LevelRule::GenerationType::EvenFinal));
}

} // namespace

namespace {

TEST_F(MatchClickRuleTest, ABigGroupIsDrawnInAndTheMoveEndsEvenWhenItsSpecialCannotBeMade) {
    RuleBoard b({"rrrr", "gbgb"});
    // The last number is the least group size for the row, and the four reds of the upper row just
    // reach it.
    b.rule->combinations = {{38, {}, 4}};
    // The session's rule flag, as the level installs it: gravity holds while the rule combines.
    MatchClickRule* rule = b.rule;
    BoardHooks::Get().combinating = [rule] { return rule->combinating; };
    b.rule->StartCoroutine(b.rule->Match(b.board(0, 1)));
    EXPECT_TRUE(b.rule->matching) << "the converge animation runs";
    EXPECT_TRUE(b.rule->combinating);
    // The mode stays at Wait for as long as the chips converge and changes when the combination is
    // over. Code that must not interrupt a move therefore has to look at matching, not at the mode
    // alone.
    EXPECT_EQ(b.rule->mode, PlayingMode::Wait);
    rt.StepFrames(60);
    EXPECT_FALSE(b.rule->matching);
    EXPECT_FALSE(b.rule->combinating);
    EXPECT_EQ(b.rule->mode, PlayingMode::Matching);
    EXPECT_TRUE(log.Contains("start combination effect:38"));
    EXPECT_TRUE(log.Contains("no piece for combination 38"));
    const Engine::Vector3 tapped = b.board(0, 1)->transform()->Position();
    for (int x = 0; x < 4; ++x) {
        // Nothing replaced the chips, so they are still found through their own slots although
        // they are drawn elsewhere. The one at x = 3 has travelled the whole way to x = 0.
        IChip* chip = b.board(x, 1)->chip();
        ASSERT_TRUE(chip);
        EXPECT_TRUE(chip->otherMoving);
        EXPECT_TRUE(chip->combinating);
        EXPECT_LT(std::abs(chip->transform()->Position().x - tapped.x), 1e-3f)
            << "drawn into the tapped slot";
    }
}

TEST_F(MatchClickRuleTest, AChipKilledWhileTheGroupIsDrawnInIsLeftAloneAndTheMoveStillEnds) {
    RuleBoard b({"rrrr", "gbgb"});
    b.rule->combinations = {{38, {}, 4}};
    MatchClickRule* rule = b.rule;
    BoardHooks::Get().combinating = [rule] { return rule->combinating; };
    b.rule->StartCoroutine(b.rule->Match(b.board(0, 1)));
    rt.StepFrames(2);
    ASSERT_TRUE(b.rule->combinating) << "still spreading out before the draw";
    IChip* killed = b.board(3, 1)->chip();
    ASSERT_TRUE(killed);
    // Taken before the kill, because the piece must not be used afterwards. The handle tests false
    // once the transform is gone, so the check further down can skip it.
    Engine::Handle<Engine::Transform> killedTransform = killed->transform();
    ASSERT_TRUE(Engine::Tween::IsTweening(killedTransform.Get()));
    // This leaves three chips, fewer than the four the row asks for. The choice was made when the
    // tap was accepted, so the move carries on and ends as usual.
    killed->Kill();
    // The animation never reaches the killed piece again: its tweens stop, it gets no new one, and
    // (under the sanitizers) nothing touches the freed content.
    rt.StepFrames(1);
    if (killedTransform) {
        EXPECT_FALSE(Engine::Tween::IsTweening(killedTransform.Get()));
    }
    rt.StepFrames(60);
    EXPECT_FALSE(b.rule->combinating);
    EXPECT_EQ(b.rule->mode, PlayingMode::Matching);
    const Engine::Vector3 tapped = b.board(0, 1)->transform()->Position();
    // The loop stops before x = 3, where the chip was killed.
    for (int x = 0; x < 3; ++x) {
        IChip* chip = b.board(x, 1)->chip();
        ASSERT_TRUE(chip);
        EXPECT_LT(std::abs(chip->transform()->Position().x - tapped.x), 1e-3f) << "the others drawn in";
    }
}

// Rows are tried in order and the first whose size is not above the number of candidates wins, so
// larger sizes have to come first. With sizes 9, 7 and 5, six candidates pass over 9 and 7 and
// take row 2, and four candidates fit nothing and give -1. If the row of size 5 stood first, it
// would win for 20 candidates too.
TEST_F(MatchClickRuleTest, TheCombinationIsTheFirstSuitableRow) {
    const std::vector<Combination> rows{{39, {}, 9}, {38, {}, 7}, {37, {}, 5}};
    struct Case {
        int candidates;
        int row;
    };
    for (auto [candidates, row] : {Case{4, -1}, Case{5, 2}, Case{6, 2}, Case{7, 1}, Case{9, 0}, Case{20, 0}})
        EXPECT_EQ(ChooseCombination(rows, candidates), row) << candidates;
    EXPECT_EQ(ChooseCombination({}, 20), -1);
}

} // namespace

namespace {

// A mix piece that notes what it was given and how the bombs stood, then ends itself a few frames
// after it is set off, as a mix returns to its pool once its work is done.
class RecordingMix : public IChipMix {
public:
    // Static because the rule creates the mix itself and the mix is gone before the test reads the
    // notes. It therefore has to be cleared for each test.
    static inline std::vector<std::string> journal;
    IChip* first = nullptr;
    IChip* second = nullptr;
    int activeFrames = -1;
    // Compares addresses without touching the piece, so it can also be asked about one that has
    // already left the list.
    static bool Listed(ILiveContent* c) {
        const auto& all = ILiveContent::all();
        return std::find(all.begin(), all.end(), c) != all.end();
    }
    void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots, IChip*) override {
        first = firstChip;
        second = secondChip;
        // The truth values are written as 1 or 0. The first is 1 if both bombs are listed, while
        // the second is 1 if even one of them still has a slot, so "in slots 0" means both have
        // left theirs.
        journal.push_back("prepare " + std::to_string(combineSlots.size()) + " slots, bombs listed " +
                          std::to_string(Listed(first) && Listed(second)) + ", in slots " +
                          std::to_string(first->slot.Get() != nullptr || second->slot.Get() != nullptr));
    }
    void Activate() override {
        journal.push_back(std::string("activate, bombs listed ") +
                          std::to_string(Listed(first) && Listed(second)));
        activeFrames = 0;
    }
    void Update() override {
        // The counter stays at -1 until Activate sets it to 0, since the first condition then
        // stops the increment. After that, the third Update ends the piece.
        if (activeFrames >= 0 && ++activeFrames == 3) Kill();
    }
};

class BombMixTest : public MatchClickRuleTest {
protected:
    void SetUp() override {
        MatchClickRuleTest::SetUp();
        RecordingMix::journal.clear();
        FieldSource source;
        source.load = [](const std::string& path, bool) -> Engine::GameObject* {
            // Any other path gives null, which is how a mix that cannot be made, such as
            // NoSuchMix, comes about.
            if (path != Content::GetAssetPath("BigExplosionMix", ContentType::Mix)) return nullptr;
            Engine::GameObject* go = Engine::GameObject::Create("mix copy");
            go->AddComponent<RecordingMix>();
            return go;
        };
        source.recycle = [](Engine::GameObject* go) { Engine::Object::Destroy(go); };
        FieldSource::Set(source);
    }
    void TearDown() override {
        // Undone in reverse order: this fixture's source goes first, then what the base fixture
        // set up.
        FieldSource::Set({});
        MatchClickRuleTest::TearDown();
    }
};

TEST_F(BombMixTest, TouchingBombsBecomeOneMixAndLeaveTheBoardAtOnceButTheirPoolsOnlyAfterIt) {
    SlotTest::Board board({int2(0, 0), int2(1, 0), int2(2, 0)});
    auto* a = SlotTest::MakePiece<SlotTest::TestBomb>("GrayBomb");
    auto* b = SlotTest::MakePiece<SlotTest::TestBomb>("GrayBomb");
    auto* chip = SlotTest::MakePiece<ColorChip>("SimpleChip");
    board(0, 0)->SetChip(a);
    board(1, 0)->SetChip(b);
    board(2, 0)->SetChip(chip);
    auto* rule = Engine::GameObject::Create("MatchClick")->AddComponent<MatchClickRule>();
    rule->mode = PlayingMode::Wait;
    rule->bombMixes = {{"GrayBomb", "GrayBomb", "BigExplosionMix"}};
    // Gravity holds while the rule combines, as the level installs it: the unplaced mix waits.
    BoardHooks::Get().combinating = [rule] { return rule->combinating; };
    std::map<ISlotContent*, int> announced;
    // Counts per piece instead of noting a flag, so a second announcement of the same bomb would
    // show up as 2.
    auto counter = [&](ISlotContent* c) { ++announced[c]; };
    Project::onSlotContentPrepareToDestroy.Add(counter);

    rule->StartCoroutine(rule->Match(board(0, 0)));
    EXPECT_TRUE(rule->matching);
    EXPECT_TRUE(rule->combinating);
    rt.StepFrames(30);
    // Drawn together and announced once each; no longer in their slots, not yet pooled.
    EXPECT_EQ(board(0, 0)->chip(), nullptr);
    EXPECT_EQ(board(1, 0)->chip(), nullptr);
    EXPECT_EQ(board(2, 0)->chip(), chip) << "only bombs join a bomb area";
    EXPECT_EQ(announced[a], 1);
    EXPECT_EQ(announced[b], 1);
    rt.StepFrames(200);
    // Shows the order the mix relies on: Prepare gets both bombs after they have left their slots,
    // Activate follows, and the bombs are still listed each time. They must not be returned to
    // their pools before the mix is over.
    EXPECT_EQ(RecordingMix::journal, (std::vector<std::string>{"prepare 2 slots, bombs listed 1, in slots 0",
                                                               "activate, bombs listed 1"}));
    EXPECT_FALSE(rule->matching);
    EXPECT_FALSE(rule->combinating);
    EXPECT_EQ(rule->mode, PlayingMode::Matching);
    EXPECT_TRUE(log.Contains("Finish Mix:BigExplosionMix"));
    EXPECT_FALSE(RecordingMix::Listed(a)) << "back to its pool once the mix is over";
    EXPECT_FALSE(RecordingMix::Listed(b));
    EXPECT_EQ(announced[a], 1) << "counted once";
    // The counter refers to locals of this test, so it has to be removed before they go out of
    // scope. The checks above are EXPECTs, which do not leave the test early.
    Project::ClearDelegates();
}

// Without a mix piece there is nothing to wait for, so both flags have to fall by themselves
// within a few frames. If they stayed up, gravity would be held for good through the hook set from
// combinating.
TEST_F(BombMixTest, AMixThatCannotBeMadeStillEndsTheMove) {
    SlotTest::Board board({int2(0, 0), int2(1, 0)});
    auto* a = SlotTest::MakePiece<SlotTest::TestBomb>("GrayBomb");
    auto* b = SlotTest::MakePiece<SlotTest::TestBomb>("GrayBomb");
    board(0, 0)->SetChip(a);
    board(1, 0)->SetChip(b);
    auto* rule = Engine::GameObject::Create("MatchClick")->AddComponent<MatchClickRule>();
    rule->mode = PlayingMode::Wait;
    rule->bombMixes = {{"GrayBomb", "GrayBomb", "NoSuchMix"}};
    rule->StartCoroutine(rule->Match(board(0, 0)));
    rt.StepFrames(5);
    EXPECT_FALSE(rule->matching);
    EXPECT_FALSE(rule->combinating);
    EXPECT_EQ(rule->mode, PlayingMode::Matching);
    EXPECT_EQ(board(0, 0)->chip(), a) << "the bombs stay as they were";
}

} // namespace

namespace {

TEST_F(MatchClickRuleTest, HintsFollowTheBoardAndTheBestMoveIsTheFirstLargestGroup) {
    // Two groups of three and a pair: the hint shows the first group of three in board order.
    RuleBoard b({"rrrg", "bbbg"});
    b.rule->mode = PlayingMode::Wait;
    Slot::dirty = true;
    b.rule->StartCoroutine(b.rule->_StatusCheck());
    EXPECT_FALSE(Slot::dirty) << "a refresh clears the flag";
    // The groups are the three reds, the three blues and the two greens, one above the other at x
    // = 3.
    ASSERT_EQ(b.rule->moves.size(), 3u);
    b.rule->showTheBestHelper();
    ASSERT_EQ(b.rule->biggestmove.size(), 3u);
    // The board lists the red row first, so its group of three wins the tie.
    for (ISlotContent* piece : b.rule->biggestmove)
        EXPECT_EQ(piece->colored()->color(), ItemColor::Red);
    b.rule->HideTheBestHelper();
    EXPECT_TRUE(b.rule->biggestmove.empty());
    // Once the goals are reached the refresh stops.
    b.rule->targetIsReached = true;
    Slot::dirty = true;
    rt.StepFrames(2);
    EXPECT_TRUE(Slot::dirty);
}

} // namespace

namespace {

TEST_F(MatchClickRuleTest, TheIdleHintSkipsPiecesDestroyedSinceTheSearchAndWaitsOutARunningMove) {
    RuleBoard b({"rrrg", "bbbg"});
    Slot::dirty = true;
    b.rule->StartCoroutine(b.rule->_StatusCheck());
    ASSERT_EQ(b.rule->moves.size(), 3u);
    // A move still running when the idle timer fires shows nothing.
    b.rule->matching = true;
    b.rule->showTheBestHelper();
    EXPECT_TRUE(b.rule->biggestmove.empty());
    b.rule->matching = false;
    // One red chip of the best group is destroyed after the search (the board is not searched
    // again before the timer fires): the hint shows the two that are left and never the freed one.
    ISlotContent* gone = b.rule->moves.front().front();
    // The found groups are not updated by this, so moves still lists three pieces for the red
    // group, one of them destroyed.
    Engine::Object::DestroyImmediate(gone->gameObject());
    b.rule->showTheBestHelper();
    // The best group is chosen by its size at the time of the search. Counted by living pieces,
    // the three blues would now beat the two reds.
    ASSERT_EQ(b.rule->biggestmove.size(), 2u);
    for (ISlotContent* piece : b.rule->biggestmove)
        EXPECT_NE(piece, gone);
    b.rule->HideTheBestHelper();
}

} // namespace

namespace {

TEST_F(MatchClickRuleTest, AnAnimatedShuffleTakesHalfASecondAndCountsOnce) {
    RuleBoard b({"rgr", "grg", "rgr"});
    // The rule counts its shuffles in this object, which the board helper does not create.
    b.rule->bIMatch = std::make_unique<BIMatch>();
    b.rule->StartCoroutine(b.rule->Shuffle(false));
    EXPECT_TRUE(b.rule->shuffling);
    // The slots change first and the drawing follows. Rules that read the slots already see the
    // new layout while the chips are still moving, so shuffling is what tells whether the
    // animation is over.
    EXPECT_TRUE(b.rule->IsThereAnyMoves()) << "the chips are in their new slots at once";
    rt.StepFrames(20);
    EXPECT_TRUE(b.rule->shuffling) << "the chips are still on their way";
    // The two steps enclose the end of the animation: it is still running after 20 frames and
    // finished after 40.
    rt.StepFrames(20);
    EXPECT_FALSE(b.rule->shuffling);
    EXPECT_EQ(b.rule->bIMatch->ShuffleTime, 1);
    for (auto [chip, slot] : b.Places())
        EXPECT_LT((chip->transform()->Position() - slot->transform()->Position()).Magnitude(), 1e-3f);
}

} // namespace
