/*
 * Checks small helpers for lists, random choice, geometry, text and encoding, mostly at their
 * edges: empty input, missing keys, zero weights and limits hit exactly. The tests share no
 * fixture. Random results are checked through their contents or rough proportions, never through a
 * particular sequence. Several text cases use multi-byte characters to show whether a helper
 * counts characters or bytes.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/app/CollectionUtils.h"
#include "src/app/CommonUtil.h"
#include "src/app/EliteUtil.h"
#include "src/app/Extend.h"
#include "src/app/NickNameTool.h"
#include "src/app/RandomUtils.h"
#include "src/app/StringLengthComparer.h"
#include "src/app/StringUtils.h"
#include "src/app/Triangle.h"
#include "src/app/Utils.h"

namespace {

using Framework::Utils::Utils;
using Tavrin::Scripts::Common::StringUtils;

TEST(ArrayUtilTest, FindAddAndJoin) {
    std::vector<int> v{1, 2, 3};
    EXPECT_EQ(Utils::ArrayToString(v), "1,2,3");
    EXPECT_EQ(Utils::ArrayToString(std::vector<int>{}), "");
    // A missing element still keeps its place between the commas.
    EXPECT_EQ(Utils::ArrayToString(std::vector<std::optional<int>>{1, std::nullopt, 3}), "1,,3");
    EXPECT_EQ(Utils::ArrayFind(v, [](int x) { return x > 1; }), 2);
    // No match gives 0, which looks the same as finding an element equal to 0. ArrayFindIndex
    // avoids that by answering -1.
    EXPECT_EQ(Utils::ArrayFind(v, [](int x) { return x > 5; }), 0);
    EXPECT_EQ(Utils::ArrayFindIndex(v, [](int x) { return x == 3; }), 2);
    EXPECT_EQ(Utils::ArrayFindIndex(v, [](int x) { return x == 9; }), -1);
    EXPECT_EQ(Utils::ArrayAdd(v, 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST(ArrayUtilTest, LookupsWithAFallback) {
    using Tavrin::Scripts::Framework::Utils::CollectionUtils;
    std::map<std::string, int> m{{"a", 1}};
    int calls = 0;
    EXPECT_EQ(CollectionUtils::GetValueOrDefault(m, "a", 5), 1);
    EXPECT_EQ(CollectionUtils::GetValueOrDefault(m, "b", 5), 5);
    // The fallback may also be a function. If it ran although "a" exists, calls would become 1.
    EXPECT_EQ(CollectionUtils::GetValueOrDefault(m, "a", [&] { return ++calls; }), 1);
    EXPECT_EQ(calls, 0) << "the provider runs only for a missing key";
    EXPECT_EQ(Extend::GetValue(m, "zzz"), 0);
}

TEST(RandomUtilTest, WeightedChoiceEdgeCases) {
    Engine::Random::InitState(7);
    // Pairs hold a value and its weight. When all weights are zero the last value is returned, and
    // an empty list gives 0.
    EXPECT_EQ(Utils::RandomByWeight(std::vector<std::pair<int, int>>{{7, 0}, {9, 0}}), 9);
    EXPECT_EQ(Utils::RandomByWeight(std::vector<std::pair<int, int>>{}), 0);
    // A plain list of weights returns the chosen index, so index 0 with weight 0 must never come
    // up. Unlike the pairs above, all-zero weights here give the first index.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Utils::RandomByWeight(std::vector<int>{0, 5}), 1);
    EXPECT_EQ(Utils::RandomByWeight(std::vector<int>{0, 0}), 0);
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i)
        ++seen[Utils::RandomByWeight(std::map<int, int>{{1, 1}, {2, 3}})];
    // Of 400 draws about 100 should be 1 and 300 should be 2. Asking for twice as many instead of
    // three times leaves room for chance.
    EXPECT_GT(seen[2], seen[1] * 2) << "a weight of 3 against 1 wins about three quarters";
}

TEST(RandomUtilTest, ShuffledListsKeepTheirElements) {
    auto list = Utils::GetRandomList(0, 9);
    std::vector<int> items = {1, 2, 3, 4, 5, 6};
    Tavrin::Scripts::Common::RandomUtils::Shuffle(items);
    // Both lists are sorted first, since the test is about no element being lost or repeated and
    // not about the order. Both bounds belong to the range, so 0 to 9 gives ten numbers.
    std::sort(list.begin(), list.end());
    std::sort(items.begin(), items.end());
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Utils::GetRandomList(0, 0), std::vector<int>{0});
}

TEST(GeometryUtilTest, MiddlePointAndCurve) {
    // Halfway between the points is (1, 0, 0), and the last argument moves it sideways by 1 to (1,
    // 1, 0).
    Engine::Vector3 mid = Utils::GetMiddlePoint({0, 0, 0}, {2, 0, 0}, 1);
    EXPECT_EQ(mid, Engine::Vector3(1, 1, 0));
    auto curve = CommonUtil::GetBezierCurveWithThreePoints({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 2);
    ASSERT_EQ(curve.size(), 4u) << "t = 0, 0.5, 1, then the end point once more";
    // At t = 0.5 the three points weigh 0.25, 0.5 and 0.25: x is 0.5 + 0.5 = 1 and y is 0.5 * 2 =
    // 1.
    EXPECT_EQ(curve[1], Engine::Vector3(1, 1, 0));
    EXPECT_EQ(curve[3], Engine::Vector3(2, 0, 0));
    // Zero segments still give a usable path made of the start and the end point.
    auto degenerate = CommonUtil::GetBezierCurveWithThreePoints({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0);
    EXPECT_EQ(degenerate, (std::vector<Engine::Vector3>{{0, 0, 0}, {2, 0, 0}}));
}

TEST(TextUtilTest, SplitTrimAndNicknames) {
    EXPECT_EQ(StringUtils::Split("a,,b", ","), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(StringUtils::Split("a,,b", ",", StringSplitOptions::None),
              (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StringUtils::Split("a||b||", "||"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(StringUtils::Split("", ",").empty());
    // The limit covers the kept text alone. The suffix comes on top, so the result has seven
    // characters, and text of exactly four is returned without a suffix.
    EXPECT_EQ(EliteUtil::TrimString("abcdef", 4, "..."), "abcd...");
    EXPECT_EQ(EliteUtil::TrimString("abcd", 4, "..."), "abcd");
    EXPECT_EQ(EliteUtil::TrimString("企鹅叫你来", 2, "…"), "企鹅…") << "cut between characters, not bytes";
    EXPECT_THROW(EliteUtil::TrimString("abc", -1), std::out_of_range);
    EXPECT_TRUE(NickNameTool::SetNickName("  Lumi  "));
    // Spaces around a name are accepted, a space inside it is refused.
    EXPECT_FALSE(NickNameTool::SetNickName("Lu mi"));
    std::string a = "abc", b = "企鹅";
    EXPECT_EQ(StringLengthComparer::Compare(&a, &b), -1);
    // A null string sorts after a real one, whichever side it is on.
    EXPECT_EQ(StringLengthComparer::Compare(nullptr, &b), 1);
    EXPECT_EQ(StringLengthComparer::Compare(&a, nullptr), -1);
}

TEST(TextUtilTest, EncodingsAndIds) {
    // Empty text yields no value rather than an empty byte list.
    EXPECT_FALSE(CommonUtil::ToBytes("").has_value());
    EXPECT_EQ(CommonUtil::ToBytes("é")->size(), 2u);
    // Two characters of three UTF-8 bytes each make six bytes, which encode to eight base64
    // characters without padding.
    EXPECT_EQ(CommonUtil::ToBase64String("企鹅"), "5LyB6bmF");
    EXPECT_EQ(CommonUtil::UnBase64String("5LyB6bmF"), "企鹅");
    EXPECT_EQ(CommonUtil::ToBase64String(""), "");
    EXPECT_EQ(CommonUtil::UnBase64String(""), "");
    EXPECT_THROW(CommonUtil::UnBase64String("not*base64"), std::invalid_argument);
    EXPECT_EQ(CommonUtil::ParseId("101:3"), "101");
    EXPECT_EQ(CommonUtil::ParseId("101"), "101");
}

TEST(TextUtilTest, ValidateRemovesControlsAndEverythingBeyondTheBasicPlane) {
    // Removed are the control character U+0001, the four-byte emoji U+1F600 and the zero width
    // space U+200B. The ordinary space stays.
    EXPECT_EQ(Utils::Validate("ok\x01 企鹅\xF0\x9F\x98\x80!\xE2\x80\x8B"), "ok 企鹅!");
    // The space and "!" lie below U+0030 and the Chinese character lies above U+1F5F, so all three
    // go along with the emoji.
    EXPECT_EQ(Utils::ValidateEx("Ab 9!企\xF0\x9F\x98\x80"), "Ab9") << "only U+0030 to U+1F5F survives";
    // The pattern decides what is removed: here it matches digits, so digits are what disappears.
    EXPECT_EQ(Utils::RemoveEmoji("a1b22c", "[0-9]+"), "abc");
}

TEST(TripleTest, UnsetFieldsKeepTheirDefaults) {
    // With a single argument V1 is set and the other fields are value-initialised, which makes the
    // int V3 zero.
    Triangle<int, int, int> t(4);
    EXPECT_EQ(t.V1, 4);
    EXPECT_EQ(t.V3, 0);
    Triangle<int, std::string, int> full(1, "b", 3);
    EXPECT_EQ(full.V2, "b");
}

} // namespace
