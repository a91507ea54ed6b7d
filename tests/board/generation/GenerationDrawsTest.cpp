/*
 * Follows piece generation from weight lists to packed element codes: the lists are fitted to the
 * level's colour count, turned into cumulative bounds, and a number from 0 to 1 is then looked up
 * in those bounds. Exact cases inject the numbers through ScriptedDraw or a constant lambda. Two
 * cases seed the shared engine generator instead and compare frequencies within a tolerance.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/board/generation/ElementCode.h"
#include "src/board/generation/GenerationDraws.h"

using Match3::ColorBounds;

namespace {

// Hands out the given draws in order; a test fails when it asks for more.
struct ScriptedDraw {
    std::deque<float> draws;
    // Counts every request, including one made after the script has run out.
    int used = 0;
    float operator()() {
        ++used;
        // An empty script records a failure but still returns a number, since front() on an empty
        // deque is undefined and the code under test needs some value to go on with.
        if (draws.empty()) {
            ADD_FAILURE() << "more draws asked for than scripted";
            return 0;
        }
        float r = draws.front();
        draws.pop_front();
        return r;
    }
};

// The returned function refers to s instead of copying it, so s must outlive it, and the caller
// can read s.used afterwards.
Match3::UnitDraw Script(ScriptedDraw& s) {
    return [&s] { return s(); };
}

// Keys and values are taken by value because FitColorWeights changes both lists in place before
// the table is built.
ColorBounds BoundsOf(std::vector<ItemColor> keys, std::vector<int> values, int colorCount, int ext = 0,
                     std::vector<std::string>* problems = nullptr) {
    Match3::FitColorWeights(keys, values, colorCount);
    return Match3::BuildColorBounds(Match3::ColorWeightTable(keys, values), ext, colorCount, problems);
}

// Keeps the upper bounds in their stored order and drops the colours, so a comparison with this
// list checks shares only.
std::vector<float> BoundValues(const ColorBounds& b) {
    std::vector<float> out;
    for (const auto& [c, v] : b.bounds)
        out.push_back(v);
    return out;
}

TEST(ElementCodes, ThousandOrLessIsABareIdAndLargerSplitsIntoIdAndColour) {
    struct Case {
        int code, id;
        ItemColor color;
    };
    // The split is by 1000: 21005 gives id 21 and remainder 5, Orange. The limit itself is still a
    // bare id, so 1000 stays 1000 with colour Unknown, while 1001 becomes id 1 with colour 1.
    for (const Case& c : {Case{21000, 21, ItemColor::Red}, Case{21001, 21, ItemColor::Green},
                          Case{21005, 21, ItemColor::Orange}, Case{1000, 1000, ItemColor::Unknown},
                          Case{999, 999, ItemColor::Unknown}, Case{1001, 1, ItemColor::Green},
                          Case{0, 0, ItemColor::Unknown}}) {
        const auto decoded = Match3::ElementCode::Decode(c.code);
        EXPECT_EQ(decoded.id, c.id) << c.code;
        EXPECT_EQ(decoded.color, c.color) << c.code;
    }
    EXPECT_EQ(Match3::ElementCode::Encode(21, ItemColor::Blue), 21002);
}

TEST(ColorWeights, ListsAreFittedToTheLevelsColourCount) {
    struct Case {
        const char* name;
        std::vector<ItemColor> keys;
        std::vector<int> values;
        int colorCount;
        std::vector<ItemColor> fittedKeys;
        std::vector<int> fittedValues;
    };
    using enum ItemColor;
    // Fitting cuts surplus entries from the end, or appends those of the level's first colours
    // that are absent, each with weight 10. Blue and Red in a level of four colours therefore gain
    // Green and Yellow, and the given order is kept.
    const std::vector<Case> cases{
        {"six_keys_four_colours",
         {Red, Green, Blue, Yellow, Purple, Orange},
         {1, 2, 3, 4, 5, 6},
         4,
         {Red, Green, Blue, Yellow},
         {1, 2, 3, 4}},
        {"two_keys_padded", {Blue, Red}, {7, 8}, 4, {Blue, Red, Green, Yellow}, {7, 8, 10, 10}},
        {"exact", {Red, Green, Blue}, {10, 10, 20}, 3, {Red, Green, Blue}, {10, 10, 20}},
        {"missing_value_reads_zero", {Red, Green}, {5}, 2, {Red, Green}, {5, 0}},
    };
    for (const auto& c : cases) {
        // The case table is const and fitting works in place, so each case is fitted on copies.
        auto keys = c.keys;
        auto values = c.values;
        Match3::FitColorWeights(keys, values, c.colorCount);
        EXPECT_EQ(keys, c.fittedKeys) << c.name;
        EXPECT_EQ(values, c.fittedValues) << c.name;
    }
    // A colour listed twice keeps the weight of its later position.
    EXPECT_EQ(Match3::ColorWeightTable({Red, Red}, {3, 9}), (std::map<ItemColor, int>{{Red, 9}}));
}

TEST(ColorBoundsTable, CumulativeBoundsWithAndWithoutExtension) {
    using enum ItemColor;
    // Each bound is the running sum over the total of 40: 10/40, 20/40, 40/40.
    EXPECT_EQ(BoundValues(BoundsOf({Red, Green, Blue}, {10, 10, 20}, 3)),
              (std::vector<float>{0.25f, 0.5f, 1.0f}));
    // The extension's 40 enlarges the total to 80 but gets no bound of its own: the colours end at
    // 40/80, and what lies above 0.5 belongs to the extension.
    EXPECT_EQ(BoundValues(BoundsOf({Red, Green, Blue}, {10, 10, 20}, 3, 40)),
              (std::vector<float>{0.125f, 0.25f, 0.5f}));
    // A colour without weight has no bound: the draw passes over it.
    const ColorBounds skip = BoundsOf({Red, Green, Blue}, {10, 0, 10}, 3);
    // Red ends at 10/20 and Blue at 20/20, so 0.6 falls to Blue.
    EXPECT_EQ(Match3::ColorAt(skip, 0.6f), Blue);
}

// Each broken weight list ends in a drawable group and names its problem; none loops.
TEST(ColorBoundsTable, BrokenWeightsFallBackAndSayWhy) {
    using enum ItemColor;
    struct Case {
        const char* name;
        std::map<ItemColor, int> weights;
        int ext;
        std::vector<float> bounds;
        std::string problem;
    };
    // If no usable weight is left, the level's colours share equally. With an extension of 30 and
    // three colours the bounds match a weight of 10 each: 10/60, 20/60, 30/60. One negative weight
    // is only left out, so Green alone then takes the whole range.
    const std::vector<Case> cases{
        {"all_zero", {{Red, 0}, {Green, 0}, {Blue, 0}}, 0, {1 / 3.0f, 2 / 3.0f, 1.0f}, "no colour of 0-5"},
        {"negative", {{Red, -5}, {Green, 10}}, 0, {1.0f}, "negative weight -5"},
        {"only_negative", {{Red, -5}, {Green, -1}}, 0, {1 / 3.0f, 2 / 3.0f, 1.0f}, "no colour of 0-5"},
        {"outside_colours",
         {{Unknown, 10}, {static_cast<ItemColor>(7), 10}},
         0,
         {1 / 3.0f, 2 / 3.0f, 1.0f},
         "colour 100 is not a piece colour"},
        {"zero_with_extension",
         {{Red, 0}, {Green, 0}, {Blue, 0}},
         30,
         {1 / 6.0f, 2 / 6.0f, 0.5f},
         "no colour of 0-5"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const ColorBounds b = Match3::BuildColorBounds(c.weights, c.ext, 3, &problems);
        const auto values = BoundValues(b);
        // The sizes must agree before the loop, which indexes the expected bounds by the length of
        // the actual ones.
        ASSERT_EQ(values.size(), c.bounds.size()) << c.name;
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.bounds[i], 1e-6f) << c.name;
        // A list may report several problems, so it is enough that one of them contains the
        // expected text.
        bool named = false;
        for (const auto& p : problems)
            named = named || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(named) << c.name << ": " << (problems.empty() ? "no problem named" : problems.front());
    }
    std::vector<std::string> none;
    Match3::BuildColorBounds({{Red, 1}}, 0, 3, &none);
    EXPECT_TRUE(none.empty());
}

TEST(GeneratorDraw, InjectedDrawsPickChipsOrTheExtension) {
    using enum ItemColor;
    const ColorBounds plain = BoundsOf({Red, Green, Blue}, {10, 10, 20}, 3);
    const ColorBounds withExt = BoundsOf({Red, Green, Blue}, {10, 10, 20}, 3, 40);
    const auto extension = [] { return 5000; };
    struct Case {
        const char* name;
        const ColorBounds* bounds;
        bool extensionAllowed;
        std::deque<float> draws;
        int code;
        int total;
        int used;
    };
    // A draw belongs to the first bound above it, so 1.0 lies outside even a full table and is
    // drawn again. With the extension, colours end at 0.5: 0.7 yields 5000 while the extension is
    // allowed; otherwise it is discarded and 0.3, between 0.25 and 0.5, gives Blue.
    const std::vector<Case> cases{
        {"r_0.3_green", &plain, false, {0.3f}, 21001, 0, 1},
        {"r_0.9_blue", &plain, false, {0.9f}, 21002, 0, 1},
        {"r_0_red", &plain, false, {0.0f}, 21000, 0, 1},
        {"r_1_redrawn", &plain, false, {1.0f, 0.1f}, 21000, 0, 2},
        {"extension_while_amount_left", &withExt, true, {0.7f}, 5000, 1, 1},
        {"redraw_once_amount_used", &withExt, false, {0.7f, 0.3f}, 21002, 0, 2},
    };
    for (const auto& c : cases) {
        ScriptedDraw s{c.draws};
        // Only extension draws raise this total; coloured chips leave it at 0.
        int total = 0;
        const int code =
            Match3::DrawGeneratorCode(*c.bounds, 21, c.extensionAllowed, extension, Script(s), total);
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(total, c.total) << c.name;
        EXPECT_EQ(s.used, c.used) << c.name;
    }
}

TEST(GeneratorDraw, DrawsThatNeverLandOnAColourStillEnd) {
    using enum ItemColor;
    // The colours end at 20/1020, about 0.02, so a constant 0.99 always points at the extension,
    // which this call refuses.
    const ColorBounds withExt = BoundsOf({Red, Green}, {10, 10}, 2, 1000);
    int total = 0;
    int asked = 0;
    const int code = Match3::DrawGeneratorCode(
        withExt, 21, false, nullptr,
        [&] {
            ++asked;
            return 0.99f;
        },
        total);
    EXPECT_EQ(Match3::ElementCode::Decode(code).id, 21);
    // The code returned after giving up must still carry one of the level's two colours.
    EXPECT_LT(static_cast<int>(Match3::ElementCode::Decode(code).color), 2);
    EXPECT_EQ(total, 0);
    // Bounds the number of redraws; without a limit the constant draw would loop forever.
    EXPECT_LE(asked, 100);
    const int colored = Match3::DrawColoredElement(withExt, 35, [] { return 1.0f; });
    EXPECT_EQ(colored / 1000, 35);
}

TEST(GeneratorDraw, TenThousandSeededDrawsFollowTheWeights) {
    using enum ItemColor;
    // A fixed seed gives the same sequence on each run, so the tolerance check cannot pass once
    // and fail the next time.
    Engine::Random::InitState(12345);
    const ColorBounds b = BoundsOf({Red, Green, Blue, Yellow}, {10, 20, 30, 0}, 4, 40);
    std::map<int, int> counts;
    int total = 0;
    for (int i = 0; i < 10000; ++i)
        ++counts[Match3::DrawGeneratorCode(
            b, 21, true, [] { return 7000; }, [] { return Engine::Random::Value(); }, total)];
    // Shares 0.1, 0.2, 0.3, 0 and 0.4; three standard deviations of 10,000 draws are below 0.015.
    const std::map<int, double> expected{{21000, 0.1}, {21001, 0.2}, {21002, 0.3}, {7000, 0.4}};
    for (const auto& [code, share] : expected)
        EXPECT_NEAR(counts[code] / 10000.0, share, 0.015) << code;
    // Yellow has weight 0, so its code must not occur even once; count() looks it up without
    // inserting it.
    EXPECT_EQ(counts.count(21003), 0u);
    EXPECT_EQ(total, counts[7000]);
}

TEST(LayerWeight, OpenCloseOrNeither) {
    // Weights 3 and 1 open below 3/4 and close from there up to 1. A draw of 1.0, or two zero
    // weights, gives -1 for neither.
    EXPECT_EQ(Match3::DrawLayerWeight(3, 1, [] { return 0.7f; }), 1);
    EXPECT_EQ(Match3::DrawLayerWeight(3, 1, [] { return 0.8f; }), 0);
    EXPECT_EQ(Match3::DrawLayerWeight(3, 1, [] { return 1.0f; }), -1);
    EXPECT_EQ(Match3::DrawLayerWeight(0, 0, [] { return 0.0f; }), -1);
    Engine::Random::InitState(7);
    int open = 0;
    for (int i = 0; i < 10000; ++i)
        open += Match3::DrawLayerWeight(3, 1, [] { return Engine::Random::Value(); }) == 1;
    EXPECT_NEAR(open / 10000.0, 0.75, 0.015);
}

TEST(WeightedPicks, EntriesWithoutShareAreNeverPicked) {
    struct Case {
        const char* name;
        std::vector<int> weights;
        float r;
        int index;
    };
    // Bounds are exclusive at the top: with weights 1 and 3 the first entry ends at 0.25, so 0.25
    // itself picks the second. The result is an index into the full list, skipped entries
    // included, and -1 means that no entry was hit.
    for (const Case& c : {Case{"first", {1, 3}, 0.2f, 0}, Case{"second", {1, 3}, 0.25f, 1},
                          Case{"zero_skipped", {2, 0, 2}, 0.6f, 2}, Case{"all_zero", {0, 0}, 0.1f, -1},
                          Case{"empty", {}, 0.0f, -1}, Case{"top", {1, 1}, 1.0f, -1},
                          Case{"negative_no_share", {-4, 2}, 0.0f, 1}}) {
        EXPECT_EQ(Match3::PickAt(Match3::BuildWeightedPick(c.weights), c.r), c.index) << c.name;
    }
}

} // namespace
