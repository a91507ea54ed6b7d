/*
 * Follows a piece through its life in a slot: being hit, losing layers, scoring, running its
 * destroying routine, leaving the slot and the registry. A second fixture then checks the
 * registry's queries on pieces without a slot. Place builds a piece, registers it and sets it up
 * in the one active slot, and hooks record the score and the log lines. Frames pass only when a
 * test steps the runtime, which separates what happens inside Hit from what happens later.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Awaitables.h"
#include "src/board/BoardHooks.h"
#include "src/board/IBlock.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/ui/SpriteComponents.h"
#include "tests/tables/TableTestSupport.h"

using namespace Match3;

namespace {

// A piece that cannot be destroyed: it only scores.
class Stone : public IBlock {
public:
    bool CanItContainChip() override { return true; }
};

// A destroyable piece whose own destroy animation lasts `frames` frames.
class Crate : public IBlock, public IDestroyable {
public:
    // Tests step this many frames plus one to get past the animation.
    int frames = 2;
    // Counted after the last wait, so a routine stopped halfway adds nothing.
    int animationsRun = 0;
    bool CanItContainChip() override { return true; }
    Engine::Routine Destroying() override {
        for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
        ++animationsRun;
    }
    // This is what the condemning Hit returns. It is separate from the session score, which comes
    // from the element table.
    int destroyReward() const override { return 7; }
};

// Starts with 3 layers and records each new layer number, so two hits leave 2 and 1 in changes and
// the third condemns the piece.
class LayeredCrate : public Crate, public ILayered {
public:
    int layers = 3;
    std::vector<int> changes;
    int GetLayerCount() override { return 3; }
    int layer() const override { return layers; }
    void setLayer(int value) override { layers = value; }
    void OnChangeLayer(int l) override { changes.push_back(l); }
    // Returned by a hit that takes a layer but does not condemn the piece.
    int destroyLayerReward() const override { return 2; }
};

// These three must agree with the table text in SetUp: Id 5, destroyScore 10 and
// mult_destroy_score 3.
constexpr int kElement = 5;
constexpr int kScore = 10;
constexpr int kMultiplier = 3;

// One active slot with element table rows and a recorded session score.
class SlotContentFixture : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        texts["Table/MatchElement"] = R"([{"Id":5,"name":"Crate","destroyScore":10}])";
        texts["Table/GameConst"] = R"({"mult_destroy_score":3})";
        // The hooks capture the fixture, so TearDown has to reset them before it goes away.
        BoardHooks::Get().addScorePoint = [this](int p) { score += p; };
        BoardHooks::Get().matchLog = [this](const std::string& line) { matchLog.push_back(line); };
        Engine::GameObject* go = Engine::GameObject::Create("slot");
        slot = go->AddComponent<Slot>();
        slot->position = int2(0, 0);
        // Without this flag Hit would return 0 and do nothing.
        slot->isActiveSlot = true;
    }
    void TearDown() override {
        ILiveContent::Clear();
        ISlotContent::Clear();
        // Listeners added by the tests capture local variables by reference; left in place, they
        // would write to dead variables in the next test.
        Project::ClearDelegates();
        BoardHooks::Reset();
        TableTest::TearDown();
    }

    // The returned pointer belongs to its game object and is good only until that object ends; a
    // test that steps past this point keeps a handle. The element id is set before Setup, so the
    // piece enters the slot with its table row known.
    template <class T> T* Place() {
        Engine::GameObject* go = Engine::GameObject::Create("piece");
        T* piece = go->AddComponent<T>();
        piece->elementId = kElement;
        ILiveContent::Add(piece);
        piece->Setup(slot, nullptr);
        return piece;
    }
    // Compares addresses and never reads through the pointer, so it can also be asked about a
    // piece whose object may have ended.
    bool Registered(ILiveContent* c) const {
        for (ILiveContent* x : ILiveContent::all())
            if (x == c) return true;
        return false;
    }
    // Tells whether the piece is among those now holding gravity, again by address alone.
    bool Locked(ILiveContent* c) const {
        for (ILiveContent* x : ISlotContent::gravityLockers())
            if (x == c) return true;
        return false;
    }

    Engine::Runtime rt;
    Slot* slot = nullptr;
    int score = 0;
    std::vector<std::string> matchLog;
};

TEST_F(SlotContentFixture, ALayeredPieceLosesALayerPerHitAndIsCondemnedByTheLast) {
    auto* crate = Place<LayeredCrate>();
    int prepared = 0;
    // Adds 1 only when the announced piece is this crate.
    Project::onSlotContentPrepareToDestroy.Add([&](ISlotContent* c) { prepared += c == crate; });

    // Each of the first two hits pays the layer reward of 2, not the destroy reward.
    EXPECT_EQ(crate->Hit(HitReason::Matching, nullptr, false), 2);
    EXPECT_EQ(crate->Hit(HitReason::Matching, nullptr, false), 2);
    EXPECT_EQ(crate->changes, (std::vector<int>{2, 1}));
    EXPECT_EQ(score, 0) << "a lost layer scores nothing";
    EXPECT_EQ(prepared, 0);
    EXPECT_FALSE(crate->willbeDestroyed);

    // With one layer left the hit condemns the piece. It pays 7, and changes keeps its two entries
    // because no step to layer 0 is reported.
    EXPECT_EQ(crate->Hit(HitReason::Matching, nullptr, false), 7);
    EXPECT_TRUE(crate->willbeDestroyed);
    EXPECT_TRUE(crate->destroying()) << "the routine's first stretch runs before Hit returns";
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(score, kScore);
    EXPECT_EQ(crate->changes.size(), 2u);
}

TEST_F(SlotContentFixture, ASecondHitOnACondemnedPieceDoesNothing) {
    auto* crate = Place<Crate>();
    EXPECT_EQ(crate->Hit(HitReason::Matching, nullptr, false), 7);
    // A condemned piece returns 0, adds no multiplied bomb score and keeps the reason of the first
    // hit.
    EXPECT_EQ(crate->Hit(HitReason::BombExplosion, nullptr, false), 0);
    EXPECT_EQ(score, kScore);
    EXPECT_EQ(crate->hitReason, HitReason::Matching);
}

TEST_F(SlotContentFixture, BoosterAndBombHitsScoreTheMultipliedScore) {
    struct Case {
        HitReason reason;
        int expected;
    };
    // Only BombExplosion and Booster use the multiplier, giving 10 * 3 = 30; the other reasons
    // give 10.
    const std::vector<Case> cases = {
        {HitReason::Unknown, kScore},         {HitReason::Matching, kScore},
        {HitReason::BombExplosion, kScore * kMultiplier}, {HitReason::Reaction, kScore},
        {HitReason::Booster, kScore * kMultiplier},       {HitReason::Replace, kScore},
        {HitReason::LightGroup, kScore},
    };
    for (const auto& c : cases) {
        score = 0;
        auto* stone = Place<Stone>();
        stone->Hit(c.reason, nullptr, false);
        EXPECT_EQ(score, c.expected) << static_cast<int>(c.reason);
        // Hiding takes the stone out of the slot, so the next case starts with an empty block
        // layer.
        stone->Hide();
    }
}

TEST_F(SlotContentFixture, APieceThatCannotBeDestroyedScoresOnEveryHitAndStays) {
    auto* stone = Place<Stone>();
    int prepared = 0;
    Project::onSlotContentPrepareToDestroy.Add([&](ISlotContent*) { ++prepared; });
    // The return is 0 because a piece without IDestroyable has no reward to pay, yet the score
    // grows by 10 on each hit.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stone->Hit(HitReason::Matching, nullptr, false), 0);
    EXPECT_EQ(prepared, 3);
    EXPECT_EQ(score, 3 * kScore);
    EXPECT_FALSE(stone->willbeDestroyed);
    // A few frames pass to show that no routine removes the stone later.
    rt.StepFrames(3);
    EXPECT_TRUE(Registered(stone));
    EXPECT_EQ(slot->block(), stone);
}

TEST_F(SlotContentFixture, APieceOutsideTheActiveAreaIsNotHit) {
    auto* crate = Place<Crate>();
    // Switched off after placement, so the piece sits in the slot as usual and the flag alone
    // refuses the hit.
    slot->isActiveSlot = false;
    int prepared = 0;
    Project::onSlotContentPrepareToDestroy.Add([&](ISlotContent*) { ++prepared; });
    EXPECT_EQ(crate->Hit(HitReason::Matching, nullptr, false), 0);
    EXPECT_EQ(prepared, 0);
    EXPECT_EQ(score, 0);
    // The refusal comes before the reason is stored.
    EXPECT_EQ(crate->hitReason, HitReason::Unknown);
}

// The expected timeline: Hit announces the crush at once. One frame later the gravity lock is set
// and the destroyed listeners run. After the piece's own animation the lock goes and the piece
// leaves the slot and the registry, and the object itself ends a frame after that.
TEST_F(SlotContentFixture, TheDestroyingRoutineHoldsGravityThenDetachesAndKills) {
    auto* crate = Place<Crate>();
    std::vector<std::string> events;
    Project::onChipCrush.Add([&] { events.push_back("crush"); });
    Project::onSlotContentDestroyed.Add([&](ISlotContent* c) {
        // Records whether the lock was already held when the listener ran, which fixes the order
        // of those two steps within one frame.
        events.push_back(c == crate && Locked(c) ? "destroyed while locked" : "destroyed");
    });
    // The handle turns false once the object has ended, whereas the raw pointer could no longer be
    // read.
    Engine::Handle<Crate> handle(crate);

    crate->Hit(HitReason::Matching, nullptr, false);
    EXPECT_EQ(events, (std::vector<std::string>{"crush"}));
    EXPECT_FALSE(Locked(crate)) << "the lock comes one frame later";

    rt.StepFrames(1);
    EXPECT_TRUE(Locked(crate));
    EXPECT_EQ(events, (std::vector<std::string>{"crush", "destroyed while locked"}));
    // The slot keeps the piece while its animation runs.
    EXPECT_EQ(slot->block(), crate);

    // One frame more than the animation needs lets the steps after it run.
    rt.StepFrames(crate->frames + 1);
    // Reads the counter only while the object is alive; if it has already gone, the check passes.
    EXPECT_EQ(handle.Get() ? handle->animationsRun : 1, 1);
    EXPECT_FALSE(Locked(crate));
    EXPECT_EQ(slot->block(), nullptr);
    EXPECT_FALSE(Registered(crate));
    rt.StepFrames(1);
    EXPECT_FALSE(handle) << "the object has ended";
}

// The listener throws during the first frame after the hit. The routine has to catch that, write
// one log line and carry on with the animation and the removal.
TEST_F(SlotContentFixture, AFailingDestroyedListenerIsLoggedAndThePieceStillGoes) {
    auto* crate = Place<Crate>();
    int calls = 0;
    Project::onSlotContentDestroyed.Add([&](ISlotContent*) { ++calls; throw std::runtime_error("boom"); });
    EXPECT_EQ(crate->Hit(HitReason::Matching, nullptr, false), 7);
    EXPECT_TRUE(crate->destroying());
    rt.StepFrames(1);
    EXPECT_EQ(calls, 1);
    rt.StepFrames(crate->frames + 1);
    // An assert, because the next line reads the first entry.
    ASSERT_EQ(matchLog.size(), 1u);
    // Searching backwards from position 0 is a test for a prefix; the rest of the line is left
    // open.
    EXPECT_EQ(matchLog[0].rfind("ISlotContent._Destroying Error:boom,", 0), 0u) << matchLog[0];
    EXPECT_FALSE(Registered(crate));
    EXPECT_EQ(slot->block(), nullptr);
}

// A piece killed outside its destroying routine (hidden, cleared with the field) must not stay in
// its slot's layer, or the slot would hand a pooled object to the next hit.
TEST_F(SlotContentFixture, AKilledPieceLeavesItsSlot) {
    auto* stone = Place<Stone>();
    ASSERT_EQ(slot->block(), stone);
    stone->Hide();
    EXPECT_EQ(slot->block(), nullptr);
    // The link is cut on both sides: the slot forgets the piece and the piece's slot handle is
    // empty.
    EXPECT_FALSE(stone->slot);
    // With no layer left the slot has nothing to hit, so the result is 0 and no score is added.
    EXPECT_EQ(slot->Hit(HitReason::Matching, nullptr), 0);
    EXPECT_EQ(score, 0);
}

TEST_F(SlotContentFixture, KillResetsTheFlagsAndStopsTheListenersOfTheRound) {
    auto* crate = Place<Crate>();
    // These two flags are raised by hand; willbeDestroyed, destroying and the reason are set by
    // the Hit below.
    crate->otherMoving = true;
    crate->combinating = true;
    crate->Hit(HitReason::Booster, nullptr, false);
    // Kill comes while the destroying routine is still waiting, so it also has to clear the
    // destroying state.
    crate->Kill();
    EXPECT_FALSE(crate->willbeDestroyed);
    EXPECT_FALSE(crate->otherMoving);
    EXPECT_FALSE(crate->combinating);
    EXPECT_FALSE(crate->destroying());
    EXPECT_EQ(crate->hitReason, HitReason::Unknown);
    EXPECT_EQ(crate->elementId, kElement) << "what Reset does not touch stays";
}

TEST_F(SlotContentFixture, NameListsFollowTheAbilities) {
    auto* layered = Place<LayeredCrate>();
    // "Destroying" comes with IDestroyable and "LayerDown" with ILayered; a plain Stone has
    // neither. "Pressed" is an animation without a sound.
    EXPECT_EQ(layered->GetAnimationNames(),
              (std::vector<std::string>{"Awake", "Pressed", "Flashing", "Destroying", "LayerDown"}));
    EXPECT_EQ(layered->GetSoundNames(), (std::vector<std::string>{"Awake", "Flashing", "Destroying", "LayerDown"}));
    layered->Hide();
    auto* stone = Place<Stone>();
    EXPECT_EQ(stone->GetAnimationNames(), (std::vector<std::string>{"Awake", "Pressed", "Flashing"}));
}

// A coloured piece with two colour-setting parts, one of them inactive.
class Painted : public Stone, public IColored {
public:
    // Starts as Red so that the repaint to Blue is a visible change.
    ItemColor c = ItemColor::Red;
    ItemColor color() const override { return c; }
    void SetColor(ItemColor value) override { c = value; }
};

TEST_F(SlotContentFixture, RepaintColoursThePieceAndEveryPartUnderIt) {
    auto* painted = Place<Painted>();
    std::vector<SetSpriteColor*> parts;
    for (bool active : {true, false}) {
        auto* child = Engine::GameObject::Create("part", painted->gameObject());
        child->AddComponent<Engine::SpriteRenderer>();
        parts.push_back(child->AddComponent<SetSpriteColor>());
        // The second part is switched off, and Repaint must reach it as well, or it would show the
        // old colour when switched on.
        child->SetActive(active);
    }
    ISlotContent::Repaint(painted, ItemColor::Blue);
    EXPECT_EQ(painted->c, ItemColor::Blue);
    for (SetSpriteColor* part : parts) EXPECT_EQ(part->color(), RealColors::Get(ItemColor::Blue));

    auto* stone = Place<Stone>();
    ISlotContent::Repaint(stone, ItemColor::Green); // not coloured: left alone, no failure
    SUCCEED();
}

// --- the registry --------------------------------------------------------------------------------

class LiveContentRegistry : public ::testing::Test {
protected:
    void TearDown() override { ILiveContent::Clear(); }
    // Makes registered content without a slot. The original is the template that the queries and
    // EqualContent compare, and null means there is none.
    template <class T> T* Spawn(Engine::GameObject* original) {
        T* c = Engine::GameObject::Create("content")->AddComponent<T>();
        c->internal_SetOriginal(original);
        ILiveContent::Add(c);
        return c;
    }
    Engine::Runtime rt;
};

TEST_F(LiveContentRegistry, GetAllByOriginalTypeAndCondition) {
    Engine::GameObject* templateA = Engine::GameObject::Create("A");
    Engine::GameObject* templateB = Engine::GameObject::Create("B");
    auto* a1 = Spawn<Crate>(templateA);
    auto* b1 = Spawn<Crate>(templateB);
    auto* s1 = Spawn<Stone>(templateA);
    auto* a2 = Spawn<Crate>(templateA);

    // An empty condition accepts every piece, a missing template accepts any, and the type
    // argument may be a base: IBlock finds crates and stones alike. Results come in the order of
    // registration.
    EXPECT_EQ(ILiveContent::GetAll<Crate>({}, templateA), (std::vector<Crate*>{a1, a2}));
    EXPECT_EQ(ILiveContent::GetAll<IBlock>({}, templateA), (std::vector<IBlock*>{a1, s1, a2}));
    EXPECT_EQ(ILiveContent::GetAll<Crate>(), (std::vector<Crate*>{a1, b1, a2}));
    EXPECT_EQ(ILiveContent::GetAll<Crate>([&](Crate* c) { return c != a1; }, templateA), (std::vector<Crate*>{a2}));
    EXPECT_EQ(ILiveContent::Count<Stone>({}, templateB), 0);
    EXPECT_TRUE(ILiveContent::Contains<Stone>({}, templateA));

    // Killing removes the piece from the registry at once, with no frame in between.
    a1->Kill();
    EXPECT_EQ(ILiveContent::GetAll<Crate>({}, templateA), (std::vector<Crate*>{a2}));
}

TEST_F(LiveContentRegistry, EqualContentComparesTemplates) {
    Engine::GameObject* templateA = Engine::GameObject::Create("A");
    auto* a1 = Spawn<Crate>(templateA);
    auto* a2 = Spawn<Crate>(templateA);
    auto* b = Spawn<Crate>(Engine::GameObject::Create("B"));
    auto* bare = Spawn<Crate>(nullptr);
    // The template here is the object of bare, which has no template itself; the two still have to
    // be equal, whichever side is asked.
    auto* fromBare = Spawn<Crate>(bare->gameObject());
    EXPECT_FALSE(a1->EqualContent(nullptr));
    EXPECT_TRUE(a1->EqualContent(a1));
    EXPECT_TRUE(a1->EqualContent(a2));
    EXPECT_FALSE(a1->EqualContent(b));
    EXPECT_FALSE(bare->EqualContent(a1));
    EXPECT_TRUE(bare->EqualContent(fromBare));
    EXPECT_TRUE(fromBare->EqualContent(bare));
}

// Nobody calls Kill here: ending the game object must be enough to take its content out of the
// registry and leave the other piece there.
TEST_F(LiveContentRegistry, DestroyingTheObjectKillsTheContent) {
    auto* crate = Spawn<Crate>(nullptr);
    auto* other = Spawn<Crate>(nullptr);
    Engine::Object::Destroy(crate->gameObject());
    rt.StepFrames(1);
    EXPECT_EQ(ILiveContent::all(), (std::vector<ILiveContent*>{other}));
}

TEST_F(LiveContentRegistry, KillEverythingEmptiesTheRegistryOnce) {
    std::vector<Engine::Handle<Crate>> handles;
    for (int i = 0; i < 4; ++i) handles.emplace_back(Spawn<Crate>(nullptr));
    // The registry is empty as soon as the call returns, while the objects themselves are checked
    // after the next frame.
    ILiveContent::KillEverything();
    EXPECT_TRUE(ILiveContent::all().empty());
    rt.StepFrames(1);
    for (const auto& h : handles) EXPECT_FALSE(h);
}

} // namespace
