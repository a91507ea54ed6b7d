/*
 * Checks two things about end-of-move reactions: how Reaction::ByPriority orders a list, and which
 * reactions Reaction::GetReactions returns. The ordering half feeds stand-alone Named reactions
 * through a parameterised test, so it does not depend on the game's own pieces. The list half
 * reads the real reactions and compares their dynamic types with a table of places. The halves
 * support each other: the real reactions share one priority, so their running order rests on ties
 * keeping place order.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include <memory>
#include <string>
#include <vector>

#include "src/pieces/Box.h"
#include "src/pieces/Bulb.h"
#include "src/pieces/DiscolorElement.h"
#include "src/pieces/Egg.h"
#include "src/pieces/IceReaction.h"
#include "src/pieces/PearlChip.h"
#include "src/pieces/RainbowSheep.h"
#include "src/pieces/Reaction.h"
#include "src/pieces/Shell.h"
#include "src/pieces/SodaBottle.h"
#include "src/pieces/SodaBottleSameColor.h"
#include "src/pieces/TriggerChip.h"
#include "src/pieces/Slime.h"
#include "src/pieces/Watermelon.h"

using namespace Match3;

namespace {

// A reaction that only answers a name and a priority.
class Named : public Reaction {
public:
    Named(std::string n, int32_t p) : name(std::move(n)), priority(p) {}
    std::string name;
    int32_t priority;
    int32_t GetPriority() const override { return priority; }
    // Being a coroutine with nothing but co_return, it would finish without doing work; the
    // sorting test never runs it.
    Engine::Routine React() override { co_return; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
};

// One input order with the order it must come out in. `placed` lists name and priority as handed
// to ByPriority, `expected` the names afterwards.
struct OrderCase {
    const char* what;
    std::vector<std::pair<std::string, int32_t>> placed;
    std::vector<std::string> expected;
};

class ReactionOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReactionOrder, SortsByPriorityKeepingPlaceOrderOnTies) {
    const OrderCase& c = GetParam();
    // ByPriority is given raw pointers, so something must own the objects until the names are
    // read. When this vector grows it moves the unique_ptrs, not the reactions, so addresses
    // already stored in `placed` stay valid.
    std::vector<std::unique_ptr<Named>> owned;
    std::vector<Reaction*> placed;
    for (const auto& [name, priority] : c.placed) {
        owned.push_back(std::make_unique<Named>(name, priority));
        placed.push_back(owned.back().get());
    }
    std::vector<std::string> got;
    // The static_cast holds because `placed` was filled from Named objects alone.
    for (Reaction* r : Reaction::ByPriority(placed)) got.push_back(static_cast<Named*>(r)->name);
    EXPECT_EQ(got, c.expected) << c.what;
}

// In "negative and max" a comparison done by subtraction would overflow: -5 - INT32_MAX lies below
// the int32 range. "none" checks that an empty list comes back empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReactionOrder,
    ::testing::Values(
        OrderCase{"all tie", {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}, {"a", "b", "c", "d"}},
        OrderCase{"lower first", {{"a", 3}, {"b", 1}, {"c", 2}}, {"b", "c", "a"}},
        // Many equal keys around a different one: an unstable sort would mix the tied ones up.
        OrderCase{"ties around one earlier",
                  {{"a", 2}, {"b", 2}, {"c", 2}, {"d", 1}, {"e", 2}, {"f", 2}, {"g", 2}, {"h", 2}, {"i", 2},
                   {"j", 2}, {"k", 2}, {"l", 2}, {"m", 2}, {"n", 2}, {"o", 2}, {"p", 2}, {"q", 2}, {"r", 2}},
                  {"d", "a", "b", "c", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r"}},
        OrderCase{"negative and max", {{"a", INT32_MAX}, {"b", -5}, {"c", 0}}, {"b", "c", "a"}},
        OrderCase{"none", {}, {}}));

TEST(ReactionList, EveryReactionIsAMoveReactionAtPriorityOneAndTheListIsStable) {
    // A copy of the list, so the comparison at the end is between pointers: it fails if a later
    // call returns other objects or another order.
    const std::vector<IReaction*> first = Reaction::GetReactions();
    for (IReaction* r : first) {
        auto* reaction = dynamic_cast<Reaction*>(r);
        ASSERT_NE(reaction, nullptr);
        EXPECT_EQ(reaction->GetPriority(), 1);
        EXPECT_EQ(reaction->GetReactionType(), ReactionType::Move);
        EXPECT_TRUE(reaction->IsSuitable());
    }
    // The rule keeps the list for a level; asking again (the next level) leaves the first one valid.
    EXPECT_EQ(Reaction::GetReactions(), first);
}

// The fixed running order: each reaction this build has, at its place; the others stay empty.
TEST(ReactionList, EachReactionRunsAtItsFixedPlace) {
    using P = Reaction::Place;
    // Rows must stand in running order, because `expected` is built by walking them from top to
    // bottom. A null type would mean that the place is empty.
    const std::vector<std::pair<P, const std::type_info*>> places = {
        {P::Ice, &typeid(IceReaction)},
        {P::Slime, &typeid(SlimeReaction)},
        {P::Shell, &typeid(ShellReaction)},
        {P::Pearl, &typeid(PearlReaction)},
        {P::RainbowSheep, &typeid(RainbowSheepReaction)},
        {P::Soda, &typeid(SodaReaction)},
        {P::SodaSameColor, &typeid(SodaSameColorReaction)},
        {P::Egg, &typeid(EggReaction)},
        {P::TriggerChip, &typeid(TriggerChipReaction)},
        {P::Box, &typeid(BoxReaction)},
        {P::Bulb, &typeid(BulbReaction)},
        {P::Watermelon, &typeid(WatermelonReaction)},
        {P::DiscolorElement, &typeid(DiscolorElementReaction)},
    };
    // Guards the table itself: a place added to Reaction::kPlaces without a row here stops the
    // test at once.
    ASSERT_EQ(static_cast<int>(places.size()), Reaction::kPlaces);
    std::vector<const std::type_info*> expected;
    for (const auto& [place, type] : places) {
        Reaction* at = Reaction::AtPlace(place);
        // Place and row must agree on being empty or filled; a mismatch is reported here and the
        // row is then skipped, so neither null is dereferenced below.
        EXPECT_EQ(at != nullptr, type != nullptr) << static_cast<int>(place);
        if (!at || !type) continue;
        EXPECT_EQ(typeid(*at), *type) << static_cast<int>(place);
        expected.push_back(type);
    }
    std::vector<const std::type_info*> running;
    for (IReaction* r : Reaction::GetReactions()) running.push_back(&typeid(*r));
    // Must stop the test on a mismatch, since the loop below indexes `expected` with positions of
    // `running`.
    ASSERT_EQ(running.size(), expected.size());
    // Compares type_info objects by value, as the language does not promise a single type_info
    // address per type.
    for (size_t i = 0; i < running.size(); ++i) EXPECT_EQ(*running[i], *expected[i]) << "position " << i;
}

} // namespace
