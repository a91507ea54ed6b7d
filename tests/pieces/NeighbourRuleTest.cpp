/*
 * Checks the rules that pieces share without building a board. Neighbours::Counts decides from
 * plain data whether a destroyed content affects a piece, and LayerVisuals computes which layer
 * drawings are shown, at set-up and after a loss. The last test does need a runtime, because it
 * measures in frames how long a coroutine waits on an animation clip.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/board/ContentAnimator.h"
#include "src/pieces/PieceSupport.h"

using namespace Match3;

namespace {

// Makes a destroyed content that the plain rule accepts when its cell fits: a blue chip destroyed
// by a match. The table changes one property of it per row, so a row that stops counting points at
// that property.
DestroyedNeighbour Matched(int2 cell) {
    DestroyedNeighbour d;
    d.isChip = true;
    d.reason = HitReason::Matching;
    d.cell = cell;
    d.color = ItemColor::Blue;
    return d;
}

// Which destroyed contents count for a piece at (2, 2), in each variant of the rule.
TEST(NeighbourRuleTest, OnlyChipsDestroyedByAMatchOnAStraightSideCount) {
    // The default rule ignores stones and bombs and asks for no colour. The variants below change
    // one setting each, so a row tests a single setting.
    const NeighbourRule plain{};
    NeighbourRule stonesCount;
    stonesCount.ignoreStones = false;
    NeighbourRule bombsCount;
    bombsCount.ignoreBombs = false;
    NeighbourRule blueOnly;
    blueOnly.sameColor = ItemColor::Blue;
    NeighbourRule redOnly;
    redOnly.sameColor = ItemColor::Red;

    // Takes the content by value and edits that copy, which lets a row state its one difference
    // inline.
    auto with = [](DestroyedNeighbour d, auto change) {
        change(d);
        return d;
    };
    struct Case {
        const char* what;
        DestroyedNeighbour destroyed;
        // Empty for a piece that is in no slot; nothing counts for it, even a chip that otherwise
        // fits.
        std::optional<int2> own;
        NeighbourRule rule;
        bool counts;
    };
    const int2 own(2, 2);
    // The cells follow from the distance in x plus the distance in y, which may be at most 1. From
    // (2, 2), the cell (1, 2) is 1 away and counts, and (2, 2) itself is 0 away and counts too.
    // Both (3, 3) and (4, 2) are 2 away and do not.
    const Case cases[] = {
        {"left", Matched({1, 2}), own, plain, true},
        {"right", Matched({3, 2}), own, plain, true},
        {"above", Matched({2, 3}), own, plain, true},
        {"below", Matched({2, 1}), own, plain, true},
        {"the same cell (a 2x2 neighbour's own slot)", Matched({2, 2}), own, plain, true},
        {"diagonal", Matched({3, 3}), own, plain, false},
        {"two away", Matched({4, 2}), own, plain, false},
        {"blown up", with(Matched({1, 2}), [](auto& d) { d.reason = HitReason::BombExplosion; }), own, plain, false},
        {"hit by a neighbour rule", with(Matched({1, 2}), [](auto& d) { d.reason = HitReason::Unknown; }), own,
         plain, false},
        {"by a booster", with(Matched({1, 2}), [](auto& d) { d.reason = HitReason::Booster; }), own, plain, false},
        {"not a chip (a block)", with(Matched({1, 2}), [](auto& d) { d.isChip = false; }), own, plain, false},
        {"a stone", with(Matched({1, 2}), [](auto& d) { d.isStone = true; }), own, plain, false},
        {"a stone where stones count", with(Matched({1, 2}), [](auto& d) { d.isStone = true; }), own,
         stonesCount, true},
        {"a bomb", with(Matched({1, 2}), [](auto& d) { d.isBomb = true; }), own, plain, false},
        {"a bomb where bombs count", with(Matched({1, 2}), [](auto& d) { d.isBomb = true; }), own, bombsCount,
         true},
        {"its colour", Matched({1, 2}), own, blueOnly, true},
        {"another colour", Matched({1, 2}), own, redOnly, false},
        {"uncoloured content for a coloured rule", with(Matched({1, 2}), [](auto& d) { d.color.reset(); }), own,
         blueOnly, false},
        {"content without a slot", with(Matched({1, 2}), [](auto& d) { d.cell.reset(); }), own, plain, false},
        {"a piece without a slot", Matched({1, 2}), std::nullopt, plain, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Neighbours::Counts(c.destroyed, c.own, c.rule), c.counts) << c.what;
}

TEST(NeighbourRuleTest, LayerDrawingsAtSetUp) {
    struct Case {
        int drawings, layer;
        std::vector<bool> shown;
    };
    // With three drawings only the one at index layer - 1 shows, so layer 2 gives index 1 alone.
    // No drawings give an empty list rather than an error.
    const Case cases[] = {
        {3, 1, {true, false, false}},
        {3, 2, {false, true, false}},
        {3, 3, {false, false, true}},
        // Fewer than three drawings stack: every one up to the layer count shows.
        {2, 1, {true, false}},
        {2, 2, {true, true}},
        {1, 1, {true}},
        {0, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerVisuals::AtSetup(c.drawings, c.layer), c.shown) << c.drawings << " drawings, layer " << c.layer;
}

TEST(NeighbourRuleTest, EachLostLayerHandsItsDrawingToTheOneBelow) {
    std::vector<bool> shown = LayerVisuals::AtSetup(3, 3);
    // The second argument is the number of layers left, not the layer lost. With 2 left, the
    // drawing at index 2 goes off and the one at index 1 comes on; with 0 left, index 0 goes off
    // and nothing replaces it.
    shown = LayerVisuals::AfterLayerDown(shown, 2);
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
    shown = LayerVisuals::AfterLayerDown(shown, 1);
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
    shown = LayerVisuals::AfterLayerDown(shown, 0);
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false})) << "the last layer hides everything";

    // Two stacked drawings: the upper one goes, the lower one stays.
    EXPECT_EQ(LayerVisuals::AfterLayerDown({true, true}, 1), (std::vector<bool>{true, false}));
}

// A piece's wait on its own clip ends after one cycle even when the clip was authored to loop: the
// piece holds gravity while it waits.
TEST(NeighbourRuleTest, AWaitOnAClipLastsOneCycleAtMost) {
    struct Case {
        const char* name;
        Engine::ClipWrapMode mode;
        // A clip of 0.5 s is 30 frames, and the limit of 32 leaves two frames of slack. Zero means
        // the wait must be over before a frame has run.
        int endsBy; // frames at 60 per second
    };
    const Case cases[] = {
        {"Once", Engine::ClipWrapMode::Once, 32},
        {"Loop", Engine::ClipWrapMode::Loop, 32},
        {"PingPong", Engine::ClipWrapMode::PingPong, 32},
        {"Missing", Engine::ClipWrapMode::Once, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime rt;
        Engine::GameObject* go = Engine::GameObject::Create("piece");
        // Automatic play is off, so that the clip is started by the wait under test and not by the
        // component.
        go->AddComponent<Engine::Animation>()->playAutomatically = false;
        auto* animator = go->AddComponent<ContentAnimator>();
        if (std::string(c.name) != "Missing") {
            auto clip = std::make_shared<Engine::AnimationClip>();
            clip->name = "destroying_clip";
            clip->length = 0.5f;
            clip->wrapMode = c.mode;
            // The key "Destroying" is what the wait asks for; the clip's own name differs on
            // purpose. The clips have to be assigned before RegisterClips, which would otherwise
            // find none.
            animator->clips = {{"Destroying", clip}};
            animator->RegisterClips();
        }
        // An empty component that exists just to run the coroutine.
        struct Host : Engine::Component {};
        bool ended = false;
        // The coroutine uses the lambda's captures by reference, so the lambda is kept in a named
        // variable. It and `ended` must outlive the frames stepped below.
        auto wait = [&]() -> Engine::Routine {
            co_await PieceFx::PlayOneCycle(animator, "Destroying");
            ended = true;
        };
        go->AddComponent<Host>()->StartCoroutine(wait());
        if (c.endsBy == 0) {
            // No frame has been stepped yet, so this also shows that the coroutine runs at once up
            // to its first real wait.
            EXPECT_TRUE(ended) << "no clip, no wait";
            continue;
        }
        // At 20 frames, a third of a second, the half-second clip must still be holding the wait.
        // The remaining 12 frames bring the total to 32.
        rt.StepFrames(20);
        EXPECT_FALSE(ended) << "the clip plays";
        rt.StepFrames(c.endsBy - 20);
        EXPECT_TRUE(ended);
    }
}

} // namespace
