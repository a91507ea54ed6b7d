/*
 * Checks how design records become element codes through GeneratorGroupDraws and
 * ElementGroupDraws. Building a draws object prepares the record itself: colour lists are fitted
 * in place and a non-empty record is marked as initialised. The draws then come from a scripted
 * queue that a test refills between calls, and the extension quota is consulted again at each
 * draw.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "src/board/design/GeneratorRecords.h"
#include "src/board/generation/GroupDraws.h"

using namespace Match3;

namespace {

// Hands out the scripted draws, then zeros.
struct Draws {
    // Shared, so a function handed out by Fn reads the same queue the test refills later through
    // left.
    std::shared_ptr<std::deque<float>> left = std::make_shared<std::deque<float>>();
    UnitDraw Fn() const {
        auto q = left;
        return [q] {
            // Both returns must be float, because the lambda's return type is deduced from them.
            if (q->empty()) return 0.0f;
            float r = q->front();
            q->pop_front();
            return r;
        };
    }
};

// The weights give bounds 0.25, 0.5 and 1. With extWeight 0 the group has no ExtGroup at all.
GeneratorGroup RedGreenBlue(int extWeight = 0) {
    GeneratorGroup g;
    g.keys = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};
    g.values = {10, 10, 20};
    if (extWeight > 0) {
        g.ExtGroup = std::make_unique<EleInnerWeightGroup>();
        g.ExtGroup->SetExtWeight(extWeight);
    }
    return g;
}

TEST(GeneratorGroupDraws, BoundsAndDrawsOfALevelWithThreeColours) {
    GeneratorGroup g = RedGreenBlue();
    GeneratorExtension quota(40);
    Draws d;
    GeneratorGroupDraws draws(g, &quota, 3, d.Fn());
    ASSERT_EQ(draws.ColorRatio().bounds.size(), 3u);
    EXPECT_FLOAT_EQ(draws.ColorRatio().bounds[0].second, 0.25f);
    EXPECT_FLOAT_EQ(draws.ColorRatio().bounds[2].second, 1.0f);
    // The sum of the colour weights, 10 + 10 + 20; the 40 given to the quota is an element id and
    // has no part in it.
    EXPECT_FLOAT_EQ(draws.weight(), 40);
    int total = 0;
    *d.left = {0.3f, 0.9f};
    EXPECT_EQ(draws.GenerateSingle(total, true), 21001);
    EXPECT_EQ(draws.GenerateSingle(total, true), 21002);
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(g.Inited);
}

TEST(GeneratorGroupDraws, ExtensionIsDrawnWhileTheQuotaLastsThenRedrawnAmongColours) {
    GeneratorGroup g = RedGreenBlue(40);
    GeneratorExtension quota(4010, 1, 10, 2);
    Draws d;
    GeneratorGroupDraws draws(g, &quota, 3, d.Fn());
    // Construction copies the quota's element id into the group's extension.
    EXPECT_EQ(g.ExtGroup->elementId, 4010);
    // The colours hold 40 of 80, so a draw from 0.5 upwards goes to the extension.
    EXPECT_FLOAT_EQ(draws.ColorRatio().bounds[2].second, 0.5f);
    int total = 0;
    *d.left = {0.7f};
    EXPECT_EQ(draws.GenerateSingle(total, true), 4010);
    EXPECT_EQ(total, 1);
    // Excluded when not asked for, and once the quota is used up.
    *d.left = {0.7f, 0.2f};
    // The refused 0.7 is used up, and 0.2 then lies between 0.125 and 0.25, which is Green.
    EXPECT_EQ(draws.GenerateSingle(total, false), 21001);
    // The draws object keeps the pointer to the quota, so this change counts from the next draw
    // on; the quota must outlive the draws object.
    quota.amount = 0;
    *d.left = {0.7f, 0.4f};
    EXPECT_EQ(draws.GenerateSingle(total, true), 21002);
    EXPECT_EQ(total, 1);
}

TEST(GeneratorGroupDraws, ListsAreFittedToTheSelectedLevelOnce) {
    GeneratorGroup six;
    six.keys = {ItemColor::Red,    ItemColor::Green,  ItemColor::Blue,
                ItemColor::Yellow, ItemColor::Purple, ItemColor::Orange};
    six.values = {1, 1, 1, 1, 1, 1};
    GeneratorGroupDraws fitted(six, nullptr, 4);
    EXPECT_EQ(six.keys.size(), 4u);
    EXPECT_EQ(fitted.ColorWeight().size(), 4u);

    GeneratorGroup two;
    two.keys = {ItemColor::Purple, ItemColor::Red};
    two.values = {5, 5};
    GeneratorGroupDraws padded(two, nullptr, 4);
    // Red is already among the first four colours, so Green, Blue and Yellow are appended. Purple
    // lies outside those four but is kept, which is why the list ends with five entries rather
    // than four.
    EXPECT_EQ(two.keys, (std::vector<ItemColor>{ItemColor::Purple, ItemColor::Red, ItemColor::Green,
                                                ItemColor::Blue, ItemColor::Yellow}));
    EXPECT_EQ(two.values, (std::vector<int>{5, 5, 10, 10, 10}));
}

TEST(GeneratorGroupDraws, AllZeroWeightsEndWithAReasonAndTheLevelsColours) {
    GeneratorGroup g;
    g.keys = {ItemColor::Red, ItemColor::Green};
    g.values = {0, 0};
    GeneratorGroupDraws draws(g, nullptr, 2);
    // The reason is available right after construction, before the first draw.
    ASSERT_FALSE(draws.Problems().empty());
    int total = 0;
    const std::vector<int> codes = draws.Generate(50, total);
    // Generate must return the full number of codes even though the record itself has no usable
    // weight.
    ASSERT_EQ(codes.size(), 50u);
    for (int code : codes)
        EXPECT_TRUE(code == 21000 || code == 21001) << code;
}

TEST(GeneratorGroupDraws, ExtensionWithoutAnElementDoesNotStallGenerate) {
    // All of the weight on an extension whose element is "none" (-1): every draw is refused.
    GeneratorGroup g;
    g.keys = {ItemColor::Red};
    g.values = {0};
    g.ExtGroup = std::make_unique<EleInnerWeightGroup>();
    g.ExtGroup->SetExtWeight(1000000);
    GeneratorExtension quota(-1);
    GeneratorGroupDraws draws(g, &quota, 1, [] { return 0.99f; });
    int total = 0;
    const auto codes = draws.Generate(3, total);
    // The level has a single colour, so every code given after the refusals can only be Red, 21 *
    // 1000 + 0.
    EXPECT_EQ(codes, (std::vector<int>{21000, 21000, 21000}));
}

TEST(GeneratorGroupDraws, ColouredExtensionDrawsItsOwnColours) {
    GeneratorGroup g = RedGreenBlue();
    auto ext = std::make_unique<EleColorWeightGroup>();
    ext->keys = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};
    // Blue holds all of the extension's own weight, so whichever valid number is drawn for its
    // colour gives 2.
    ext->values = {0, 0, 5};
    ext->SetExtWeight(40);
    g.ExtGroup = std::move(ext);
    GeneratorExtension quota(33);
    Draws d;
    GeneratorGroupDraws draws(g, &quota, 3, d.Fn());
    int total = 0;
    *d.left = {0.9f, 0.1f};
    // Two draws are taken: 0.9 lies above 0.5 and selects the extension, then 0.1 selects the
    // colour within it, giving 33 * 1000 + 2.
    EXPECT_EQ(draws.GenerateSingle(total, true), 33002);
}

TEST(ElementGroupDraws, PicksByEntryWeightOrFallsBackToTheGreenChip) {
    ElementGroup group;
    auto inner = std::make_unique<EleInnerWeightGroup>();
    inner->elementId = 600;
    inner->SetExtWeight(1);
    auto layer = std::make_unique<EleLayerWeightGroup>();
    layer->elementId = 700;
    layer->SetExtWeight(3);
    group.elements.push_back(std::move(inner));
    group.elements.push_back(std::move(layer));
    Draws d;
    ElementGroupDraws draws(group, 4, d.Fn());
    // Weights 1 and 3 put the first entry below 0.25 and the second from there up to 1.
    EXPECT_EQ(draws.sumWeight(), 4);
    EXPECT_TRUE(group.isInit);
    *d.left = {0.1f, 0.5f, 1.0f};
    EXPECT_EQ(draws.GenerateSinagle(), 600);
    EXPECT_EQ(draws.GenerateSinagle(), 700);
    // Returns the entry of the last pick without taking a draw: the 1.0 is still in the queue for
    // the next call, where it lies past the last bound and leads to the fallback.
    EXPECT_EQ(draws.GeneratorGroup(), group.elements[1].get());
    EXPECT_EQ(draws.GenerateSinagle(), kFallbackElementCode);

    ElementGroup zero;
    zero.elements.push_back(std::make_unique<EleInnerWeightGroup>());
    zero.elements.push_back(std::make_unique<EleInnerWeightGroup>());
    EXPECT_EQ(ElementGroupDraws(zero, 4).GenerateSinagle(), kFallbackElementCode);
    ElementGroup empty;
    EXPECT_EQ(ElementGroupDraws(empty, 4).GenerateSinagle(), kFallbackElementCode);
    // A group without entries gives the fallback too, but is not marked as initialised.
    EXPECT_FALSE(empty.isInit);
}

} // namespace
