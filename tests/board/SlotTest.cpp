/*
 * Checks Slot on small boards: which layer takes a hit, how pieces attach and detach, how the
 * cells under a 2x2 chip answer, drawing order, linking and gravity. A test builds a Board, places
 * pieces with MakePiece and Setup, calls the Slot function and then reads the slots, the journal
 * of hits or the captured log. Hooks and slot lists are shared by the whole process, and building
 * a Board resets the hooks, so a test sets its own hooks after that.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/board/TestPieces.h"

using namespace SlotTest;
using Journal_t = std::vector<std::string>;

namespace {

class SlotFixture : public ::testing::Test {
protected:
    Engine::Runtime rt;
};

// --- the hit order of a slot's layers ---------------------------------------------------------

struct HitCase {
    const char* name;
    // condemnedCage has an effect only together with cage.
    bool mask, cage, condemnedCage, block;
    // Number of modifiers; they get rewards of 10, 20 and so on.
    int modifiers;
    bool chip;
    bool active;
    // The names of the pieces hit, in order; reward is the sum they return.
    Journal_t hits;
    int reward;
};

class SlotHitOrder : public SlotFixture, public ::testing::WithParamInterface<HitCase> {};

// The rewards are chosen so that the sum tells which layers were hit: chip 1, modifiers 10 and 20,
// block 100, cage 1000, mask 10000. Two modifiers and the chip give 10 + 20 + 1 = 31.
TEST_P(SlotHitOrder, TheTopmostLayerTakesTheHit) {
    const HitCase& c = GetParam();
    Board board({int2(0, 0)});
    Slot* slot = board(0, 0);
    if (c.chip) MakePiece<TestChip>("chip", 1)->Setup(slot, nullptr);
    for (int i = 0; i < c.modifiers; ++i)
        MakePiece<TestModifier>("mod" + std::to_string(i), 10 * (i + 1))->Setup(slot, nullptr);
    if (c.block) MakePiece<TestBlock>("block", 100)->Setup(slot, nullptr);
    if (c.cage) {
        auto* cage = MakePiece<TestCage>("cage", 1000);
        cage->Setup(slot, nullptr);
        cage->willbeDestroyed = c.condemnedCage;
    }
    if (c.mask) MakePiece<TestMask>("mask", 10000)->Setup(slot, nullptr);
    // Written last, so that it replaces whatever linking the board gave the slot.
    slot->isActiveSlot = c.active;

    EXPECT_EQ(slot->Hit(HitReason::Matching, nullptr), c.reward);
    EXPECT_EQ(Journal(), c.hits);
}

// A mask, cage or block takes the hit alone, while modifiers let it through to the chip. A
// condemned cage still shields the chip although it takes nothing itself, hence the empty list and
// 0.
INSTANTIATE_TEST_SUITE_P(
    Layers, SlotHitOrder,
    ::testing::Values(
        HitCase{"MaskShieldsChip", true, false, false, false, 0, true, true, {"mask"}, 10000},
        HitCase{"MaskOverCage", true, true, false, false, 0, true, true, {"mask"}, 10000},
        HitCase{"CageShieldsChip", false, true, false, false, 0, true, true, {"cage"}, 1000},
        HitCase{"CondemnedCageTakesNothing", false, true, true, false, 0, true, true, {}, 0},
        HitCase{"BlockShieldsModifiersAndChip", false, false, false, true, 2, true, true, {"block"}, 100},
        HitCase{"ModifiersThenChipSum", false, false, false, false, 2, true, true, {"mod0", "mod1", "chip"}, 31},
        HitCase{"ModifiersWithoutChip", false, false, false, false, 2, false, true, {"mod0", "mod1"}, 30},
        HitCase{"InactiveSlotIgnoresHits", true, false, false, false, 1, true, false, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotFixture, CondemnedCageGoneLetsTheChipBeHit) {
    Board board({int2(0, 0)});
    Slot* slot = board(0, 0);
    MakePiece<TestChip>("chip", 1)->Setup(slot, nullptr);
    auto* cage = MakePiece<TestCage>("cage", 5);
    cage->Setup(slot, nullptr);
    cage->willbeDestroyed = true;
    // The cage is condemned but still attached, so neither it nor the chip is hit.
    EXPECT_EQ(slot->Hit(HitReason::Matching, nullptr), 0);
    // Shielding ends when the cage leaves the slot, not when it is condemned.
    slot->DetachContent(cage);
    EXPECT_EQ(slot->Hit(HitReason::Matching, nullptr), 1);
    EXPECT_EQ(Journal(), Journal_t{"chip"});
}

TEST_F(SlotFixture, BombHitsAreCountedForTheLevelRecord) {
    Board board({int2(0, 0)});
    std::vector<std::string> counted;
    // The amount is joined to the name, so the expected "TotalBoostEffect1" stands for one call
    // with 1; the Matching hit must add no entry.
    BoardHooks::Get().addLevelCounter = [&](const std::string& name, int n) { counted.push_back(name + std::to_string(n)); };
    MakePiece<TestChip>("chip")->Setup(board(0, 0), nullptr);
    board(0, 0)->Hit(HitReason::Matching, nullptr);
    board(0, 0)->Hit(HitReason::BombExplosion, nullptr);
    EXPECT_EQ(counted, Journal_t{"TotalBoostEffect1"});
}

TEST_F(SlotFixture, ScoreShowsTheRewardInTheSlotColourAtTheSlot) {
    Board board({int2(0, 0), int2(1, 0)});
    // Moved away from where cell (1, 0) would suggest, so the test shows that the score appears at
    // the slot's transform.
    board(1, 0)->transform()->SetPosition(Engine::Vector3(2, 3, 0));
    // Not a possible reward here, so a hook that was never called can be told from a score of 0.
    int shown = -1;
    Engine::Vector3 where;
    BoardHooks::Get().showScore = [&](Engine::Vector3 at, int score, ItemColor, float scale) {
        shown = score;
        where = at;
        EXPECT_EQ(scale, 1.0f);
    };
    MakePiece<TestChip>("chip", 7)->Setup(board(1, 0), nullptr);
    board(1, 0)->HitAndScore(HitReason::Matching, nullptr);
    EXPECT_EQ(shown, 7);
    EXPECT_EQ(where, Engine::Vector3(2, 3, 0));
}

// --- 2x2 pieces -------------------------------------------------------------------------------

TEST_F(SlotFixture, ColoniesAnswerAsTheirAnchor) {
    Board board(Rect(2, 2));
    // The anchor is the top-left cell of the square; the other three become its colonies.
    Slot* anchor = board(0, 1);
    auto* big = MakePiece<TestBigChip>("big", 4);
    big->Setup(anchor, nullptr);
    for (Slot* colony : {board(1, 1), board(0, 0), board(1, 0)}) colony->SetColonizer(anchor);
    ASSERT_EQ(anchor->Colonies.size(), 3u);
    board(1, 0)->SetColonizer(anchor); // listed once
    EXPECT_EQ(anchor->Colonies.size(), 3u);

    for (Slot* colony : {board(1, 1), board(0, 0), board(1, 0)}) {
        // The colonies hold no chip of their own and pass the question on to the anchor.
        EXPECT_EQ(colony->chip(), big);
        EXPECT_EQ(colony->block(), nullptr);
        EXPECT_EQ(colony->GetCurrentContent(), big);
    }
    // A hit on any of the four cells reaches the one chip and pays its reward once.
    EXPECT_EQ(board(1, 0)->Hit(HitReason::Matching, nullptr), 4);
    auto* mask = MakePiece<TestMask>("mask", 9);
    board(0, 0)->SetMask(mask); // lands on the anchor
    EXPECT_EQ(anchor->mask(), mask);
    // The hit enters through another colony and still meets the mask, because the mask now belongs
    // to the anchor.
    EXPECT_EQ(board(1, 1)->Hit(HitReason::Matching, nullptr), 9);
    EXPECT_EQ(Journal(), (Journal_t{"big", "mask"}));

    // Detaching the big chip also dissolves the colonies: the anchor's list empties and each cell
    // answers for itself again.
    anchor->DetachContent(big);
    EXPECT_TRUE(anchor->Colonies.empty());
    EXPECT_EQ(board(1, 0)->Colonizer(), nullptr);
    EXPECT_EQ(board(1, 0)->chip(), nullptr);
}

// --- placement --------------------------------------------------------------------------------

TEST_F(SlotFixture, ABlockThatHoldsNoChipEmptiesTheChipLayerWithoutKillingIt) {
    Board board({int2(0, 0)});
    auto* chip = MakePiece<TestChip>("chip");
    chip->Setup(board(0, 0), nullptr);
    auto* block = MakePiece<TestBlock>("block");
    // Has to be set before Setup, which is the step that empties the chip layer.
    block->holdsChip = false;
    block->Setup(board(0, 0), nullptr);
    EXPECT_EQ(board(0, 0)->chip(), nullptr);
    // The chip loses its slot but stays registered, so whoever placed the block still has to deal
    // with it.
    EXPECT_EQ(chip->slot.Get(), nullptr);
    EXPECT_TRUE(std::count(ILiveContent::all().begin(), ILiveContent::all().end(), chip)) << "not killed";
}

TEST_F(SlotFixture, WritingAChipTakesItFromItsOldSlot) {
    Board board(Column(2));
    auto* chip = MakePiece<TestChip>("chip");
    chip->Setup(board(0, 1), nullptr);
    // The first Setup may have raised this static flag; clearing it shows that SetChip raises it
    // by itself.
    Slot::dirty = false;
    board(0, 0)->SetChip(chip);
    EXPECT_TRUE(Slot::dirty);
    EXPECT_EQ(board(0, 1)->chip(), nullptr);
    EXPECT_EQ(board(0, 0)->chip(), chip);
    EXPECT_EQ(chip->slot.Get(), board(0, 0));
    // The chip's object is moved under the new slot as well, so the hierarchy agrees with the
    // layers.
    EXPECT_EQ(chip->gameObject()->Parent(), board(0, 0)->gameObject());
}

TEST_F(SlotFixture, ContentListsBlockChipThenModifiersAndModifiersOnce) {
    Board board({int2(0, 0)});
    Slot* slot = board(0, 0);
    auto* mod = MakePiece<TestModifier>("mod");
    mod->Setup(slot, nullptr);
    // Setup has already attached the modifier; attaching it again must not list it twice.
    slot->AttachContent(mod);
    auto* chip = MakePiece<TestChip>("chip");
    chip->Setup(slot, nullptr);
    auto* block = MakePiece<TestBlock>("block");
    block->Setup(slot, nullptr);
    MakePiece<TestCage>("cage")->Setup(slot, nullptr);
    // The order does not depend on placement: the modifier came first and is listed last. The cage
    // is not part of the list.
    EXPECT_EQ(slot->Content(), (std::vector<ISlotContent*>{block, chip, mod}));
    EXPECT_TRUE(slot->CheckModifier([&](ISlotModifier* m) { return m == mod; }));
    slot->DetachContent(mod);
    // With no modifier left, even a condition that accepts anything finds nothing.
    EXPECT_FALSE(slot->CheckModifier([](ISlotModifier*) { return true; }));
}

TEST_F(SlotFixture, AKilledPieceLeavesItsSlot) {
    Board board({int2(0, 0)});
    auto* chip = MakePiece<TestChip>("chip");
    chip->Setup(board(0, 0), nullptr);
    auto* mod = MakePiece<TestModifier>("mod");
    mod->Setup(board(0, 0), nullptr);
    // Hide and Kill are both tried, since either way the slot must drop its pointer.
    chip->Hide();
    mod->Kill();
    EXPECT_EQ(board(0, 0)->chip(), nullptr) << "no slot may point at a pooled piece";
    EXPECT_TRUE(board(0, 0)->modifiers.empty());
    EXPECT_EQ(chip->slot.Get(), nullptr);
}

// --- drawing order ----------------------------------------------------------------------------

std::vector<int> Orders(ISlotContent* piece) {
    std::vector<int> out;
    // The argument true includes inactive children, so hidden sprites are checked as well.
    for (auto* r : piece->gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
        out.push_back(r->SortingOrder());
    return out;
}

TEST_F(SlotFixture, DrawingOrderFollowsTheRow) {
    Board board(Rect(3, 4));
    auto* plain = MakePiece<TestChip>("plain", 1, 2);
    plain->Setup(board(0, 3), nullptr);
    auto* bomb = MakePiece<TestBomb>("bomb", 1, 2);
    bomb->Setup(board(1, 3), nullptr);
    auto* cage = MakePiece<TestCage>("cage", 1, 2);
    cage->Setup(board(2, 3), nullptr);
    auto* mod = MakePiece<TestModifier>("mod", 1, 1);
    mod->Setup(board(2, 3), nullptr);
    // An inactive sprite is ordered too.
    auto* hidden = MakePiece<TestChip>("hidden", 1, 2);
    // Switched off before Setup, so the order it ends up with was given while it was inactive.
    hidden->gameObject()->GetChild(0)->SetActive(false);
    hidden->Setup(board(0, 1), nullptr);

    // A chip's sprites start at 30 times the row and count up, so row 3 gives 90 and 91. In the
    // same row the bomb starts 60 higher, the cage 6 higher and the modifier 300 higher.
    EXPECT_EQ(Orders(plain), (std::vector<int>{90, 91}));
    EXPECT_EQ(Orders(bomb), (std::vector<int>{150, 151}));
    EXPECT_EQ(Orders(cage), (std::vector<int>{96, 97}));
    EXPECT_EQ(Orders(mod), (std::vector<int>{390}));
    EXPECT_EQ(Orders(hidden), (std::vector<int>{30, 31}));
    // Moving down re-sorts.
    board(0, 2)->SetChip(plain);
    // From row 3 to row 2 the base drops from 90 to 60.
    EXPECT_EQ(Orders(plain), (std::vector<int>{60, 61}));
}

// --- orderings --------------------------------------------------------------------------------

std::vector<int2> Cells(const std::vector<Slot*>& slots) {
    std::vector<int2> out;
    for (Slot* s : slots) out.push_back(s->position);
    return out;
}

TEST_F(SlotFixture, OrderSlotReadsRowsTopDownAndColumnsLeftToRight) {
    Board board({int2(1, 2), int2(0, 5), int2(3, 5), int2(2, 0), int2(0, 0)});
    struct Case {
        std::vector<int2> in, out;
    };
    // Higher rows come first, and within a row the smaller x: (0, 5) and (3, 5) share a row and
    // both precede (1, 2). An empty list stays empty.
    for (const Case& c : {Case{{int2(1, 2), int2(0, 5), int2(3, 5)}, {int2(0, 5), int2(3, 5), int2(1, 2)}},
                          Case{{int2(2, 0), int2(0, 0), int2(3, 5)}, {int2(3, 5), int2(0, 0), int2(2, 0)}},
                          Case{{}, {}}}) {
        std::vector<Slot*> list;
        for (int2 p : c.in) list.push_back(board(p.x, p.y));
        EXPECT_EQ(Cells(Slot::OrderSlot(list)), c.out);
    }
}

TEST_F(SlotFixture, DisruptTheOrderNeverMovesTheLastEntry) {
    Board board(Column(6));
    // With one entry there is nothing to swap, and with two the first could only trade with the
    // last, which must not move.
    for (int n : {1, 2}) {
        std::vector<Slot*> list;
        for (int y = 0; y < n; ++y) list.push_back(board(0, y));
        const auto before = list;
        EXPECT_EQ(Slot::DisruptTheOrder(list), before) << n << " entries";
    }
    // A fixed seed gives the same twenty shuffles on each run.
    Engine::Random::InitState(7);
    for (int round = 0; round < 20; ++round) {
        // A copy of the board's slots, so shuffling it leaves the board's own order alone.
        std::vector<Slot*> list = Slot::all.Slots();
        Slot::DisruptTheOrder(list);
        EXPECT_EQ(list.back(), board(0, 5));
        EXPECT_EQ(list.size(), 6u);
    }
}

// --- linking ----------------------------------------------------------------------------------

TEST_F(SlotFixture, LinkingFindsNeighboursAndTheActiveArea) {
    BoardHooks::Get().activeArea = [] { return std::optional<area>(area(int2(0, 0), int2(2, 1))); };
    Board board(Rect(3, 2));
    // Board's constructor reset the hooks; link again under the area.
    BoardHooks::Get().activeArea = [] { return std::optional<area>(area(int2(0, 0), int2(2, 1))); };
    // Neighbours and the active flags are worked out here, so a change of area counts only after
    // linking again.
    Slot::InitializeAll();
    EXPECT_EQ((*board(1, 1))[Side::Right], board(2, 1));
    EXPECT_EQ((*board(1, 1))[Side::BottomLeft], board(0, 0));
    // After linking, a side without a neighbour has an entry holding null; Side::Null answers null
    // too.
    EXPECT_EQ((*board(2, 1))[Side::Right], nullptr);
    EXPECT_EQ((*board(2, 1))[Side::Null], nullptr);
    // The area is two cells wide and one high, so just (0, 0) and (1, 0) are active.
    EXPECT_EQ(Slot::allActive.size(), 2u);
    EXPECT_TRUE(board(1, 0)->isActiveSlot);
    EXPECT_FALSE(board(1, 1)->isActiveSlot);
    // A slot with no directions of its own falls down, and its landing is linked to the cell
    // below.
    EXPECT_EQ(board(0, 1)->falling.front().second.Get(), board(0, 0));
}

TEST_F(SlotFixture, LandingSlotsJumpHolesInsideTheLevelArea) {
    Board board({int2(0, 5), int2(0, 4), int2(0, 1), int2(0, 0), int2(1, 4)});
    // Rows 3 and 2 are holes in this column, so the landing below row 4 is row 1.
    EXPECT_EQ(board(0, 4)->falling.front().second.Get(), board(0, 1));
    EXPECT_EQ(board(1, 4)->falling.front().second.Get(), nullptr) << "only holes below it";
    // A smaller level area keeps the fall from reaching past its edge.
    BoardHooks::Get().levelArea = [] { return std::optional<area>(area(int2(0, 3), int2(2, 3))); };
    // The landing is stored in the slot, so a changed area takes effect only when it is calculated
    // again. The new area covers rows 3 to 5, and row 1 lies below it.
    board(0, 4)->CulculateFallingSlot();
    EXPECT_EQ(board(0, 4)->falling.front().second.Get(), nullptr);
    // Two directions, in the order given.
    BoardHooks::Get().levelArea = [] { return std::optional<area>(); };
    // The repeated Left is dropped, which leaves two entries in the order given, and their
    // landings are found by the same call.
    board(1, 4)->SetFallingSides({Side::Left, Side::Bottom, Side::Left});
    ASSERT_EQ(board(1, 4)->falling.size(), 2u);
    EXPECT_EQ(board(1, 4)->falling[0].second.Get(), board(0, 4));
    EXPECT_EQ(board(1, 4)->falling[1].second.Get(), nullptr);
}

// Linking is what fills the neighbour entries, with null at an edge. This slot was never linked,
// so it has no entry at all and the lookup throws.
TEST_F(SlotFixture, ANeighbourEntryMissingBeforeLinkingIsTheCallersError) {
    Engine::GameObject* go = Engine::GameObject::Create("Loose");
    Slot* loose = go->AddComponent<Slot>();
    EXPECT_THROW((*loose)[Side::Top], std::out_of_range);
}

TEST_F(SlotFixture, FallingDirectionsThatFormACycleFallBackToFallingDown) {
    Board board(Rect(2, 2));
    // The two slots point at each other with no landing stored yet; InitializeAll fills in the
    // landings and then finds the cycle.
    board(0, 0)->falling = {{Side::Right, nullptr}};
    board(1, 0)->falling = {{Side::Left, nullptr}};
    Engine::LogCapture log;
    Slot::InitializeAll();
    EXPECT_TRUE(log.Contains("lead back to it")) << "an error line names the slots";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
    for (Slot* s : {board(0, 0), board(1, 0)}) {
        ASSERT_EQ(s->falling.size(), 1u);
        // Both slots lose their own direction and keep a single one, straight down.
        EXPECT_EQ(s->falling.front().first, Side::Bottom);
    }
    // And a chip there now stays put instead of going round.
    auto* chip = MakePiece<TestChip>("chip");
    chip->Setup(board(0, 0), nullptr);
    // The slot is in the bottom row, so falling down leads nowhere.
    EXPECT_FALSE(Slot::GravityReaction2(board(0, 0)));
}

TEST_F(SlotFixture, DirectionsTurnedIntoACycleAfterLinkingStopEachFallWithOneLinePerCell) {
    Board board({int2(0, 0), int2(1, 0)});
    // Written by hand after the board was linked, so the check made while linking does not see
    // this cycle and the fall itself has to stop.
    board(0, 0)->falling = {{Side::Right, board(1, 0)}};
    board(1, 0)->falling = {{Side::Left, board(0, 0)}};
    auto* chip = MakePiece<TestChip>("chip");
    chip->Setup(board(0, 0), nullptr);
    Engine::LogCapture log;
    // The slot is read from the chip again each time, so each call starts where the last one
    // ended. Every call reports a move, but four calls log two lines, one for each cell and not
    // one for each call.
    for (int call = 0; call < 4; ++call) EXPECT_TRUE(Slot::GravityReaction2(chip->slot.Get())) << call;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
}

// --- gravity ----------------------------------------------------------------------------------

TEST_F(SlotFixture, GravityWaitsForTheSessionAndSkipsLockedSlots) {
    Board board(Column(3));
    auto* chip = MakePiece<TestChip>("chip");
    chip->Setup(board(0, 2), nullptr);
    // While this hook answers false no chip may fall, however free the cell below is.
    BoardHooks::Get().beginGravity = [] { return false; };
    EXPECT_FALSE(Slot::GravityReaction2(board(0, 2)));
    EXPECT_EQ(board(0, 2)->chip(), chip);
    BoardHooks::Get().beginGravity = [] { return true; };
    // Locks the bottom cell, so the chip can come down only one row, from 2 to 1.
    Slot::forceOccupy("effect", board(0, 0));
    EXPECT_TRUE(Slot::GravityReaction2(board(0, 2)));
    EXPECT_EQ(board(0, 1)->chip(), chip) << "stops over the locked slot";
    // The flag is raised although the chip stopped above a lock and not at the bottom.
    EXPECT_TRUE(chip->toLand);
    Slot::release("effect");
    // Once the lock is released the same chip falls on from where it stopped.
    EXPECT_TRUE(Slot::GravityReaction2(board(0, 1)));
    EXPECT_EQ(board(0, 0)->chip(), chip);
    EXPECT_FALSE(Slot::GravityReaction2(board(0, 2))) << "an empty slot has nothing to let fall";
}

// A chip at (1, 1) over a row of three cells, falling down first and then down-left. Gravity asks
// this of every resting chip on every frame, so a "no" is answered early; each case shows the early
// answer agrees with the falling rule, down to whether a landing was drawn from the random stream.
struct RestCase {
    const char* name;
    // The cells of the lower row that are filled with chips before the call.
    std::vector<int2> chipsBelow;
    // blockBelow and lockBelow act on both landing cells, (1, 0) and (0, 0), so neither direction
    // is left open.
    bool blockBelow, cageOnChip, noGravity, lockBelow;
    bool moved;
    int2 chipAt;
    // Whether the call used the shared random stream. An answer that draws when the rule would
    // not, or the reverse, shifts every later draw.
    bool drawsRandom;
};

class SlotRestingChip : public SlotFixture, public ::testing::WithParamInterface<RestCase> {};

TEST_P(SlotRestingChip, AnswersAsTheFallingRule) {
    const RestCase& c = GetParam();
    Board board(Rect(3, 2));
    // Down comes first and down-left second, so the landings are (1, 0) and (0, 0).
    board(1, 1)->SetFallingSides({Side::Bottom, Side::BottomLeft});
    auto* chip = MakePiece<TestChip>("chip");
    chip->Setup(board(1, 1), nullptr);
    for (int2 cell : c.chipsBelow) MakePiece<TestChip>("below")->Setup(board(cell.x, cell.y), nullptr);
    if (c.blockBelow) {
        MakePiece<TestBlock>("block")->Setup(board(1, 0), nullptr);
        MakePiece<TestBlock>("block")->Setup(board(0, 0), nullptr);
    }
    if (c.cageOnChip) MakePiece<TestCage>("cage")->Setup(board(1, 1), nullptr);
    board(1, 1)->gravity = !c.noGravity;
    if (c.lockBelow) {
        Slot::forceOccupy("effect", board(1, 0));
        Slot::forceOccupy("effect", board(0, 0));
    }
    // Seeded after the pieces are placed, so the comparison below sees only draws made by the fall
    // itself.
    Engine::Random::InitState(7);
    const Engine::Random::State before = Engine::Random::GetState();

    EXPECT_EQ(Slot::GravityReaction2(board(1, 1)), c.moved);
    EXPECT_EQ(chip->slot.Get(), board(c.chipAt.x, c.chipAt.y));
    EXPECT_EQ(Engine::Random::GetState() != before, c.drawsRandom);
    // The locks are reached through static functions and are not tied to this board, so the case
    // takes its own away. For a case that locked nothing there is no such lock to remove.
    Slot::release("effect");
}

// With both landings taken there is nothing to choose and no draw. One free landing is enough for
// a draw, which is why OnlyTheDiagonalFree uses the random stream.
INSTANTIATE_TEST_SUITE_P(
    Gravity, SlotRestingChip,
    ::testing::Values(RestCase{"BothLandingsTaken", {int2(1, 0), int2(0, 0)}, false, false, false, false, false, int2(1, 1), false},
                      RestCase{"OnlyTheDiagonalFree", {int2(1, 0)}, false, false, false, false, true, int2(0, 0), true},
                      RestCase{"BlocksBelow", {}, true, false, false, false, false, int2(1, 1), false},
                      RestCase{"CagedChip", {}, false, true, false, false, false, int2(1, 1), false},
                      RestCase{"GravityOff", {}, false, false, true, false, false, int2(1, 1), false},
                      // The landing is chosen before the lock is looked at: the draw happens anyway.
                      RestCase{"FreeButLocked", {}, false, false, false, true, false, int2(1, 1), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotFixture, ABigChipFallsARowAndMovesItsColonies) {
    Board board(Rect(2, 4));
    Slot* anchor = board(0, 3);
    auto* big = MakePiece<TestBigChip>("big");
    big->Setup(anchor, nullptr);
    for (Slot* colony : {board(1, 3), board(0, 2), board(1, 2)}) colony->SetColonizer(anchor);
    // The chip needs both cells below it. From rows 3 and 2 it can move to rows 2 and 1, but the
    // next step needs (0, 0) and (1, 0), and this lock stops it there.
    Slot::occupy(int2(1, 0));
    EXPECT_TRUE(Slot::GravityReaction2(anchor));
    Slot* now = board(0, 2);
    EXPECT_EQ(now->chip(), big);
    EXPECT_EQ(big->slot.Get(), now);
    // (1, 2) was a colony before the move and is one after it, now of the new anchor; (0, 2) has
    // turned from a colony into the anchor.
    for (Slot* colony : {board(0, 1), board(1, 1), board(1, 2)}) EXPECT_EQ(colony->Colonizer(), now);
    EXPECT_EQ(board(0, 3)->chip(), nullptr);
    EXPECT_EQ(board(1, 3)->chip(), nullptr);
    // The top row is released completely, so (1, 3) no longer answers for the chip that left it.
    EXPECT_EQ(board(1, 3)->Colonizer(), nullptr);
}

} // namespace
