/*
 * Checks the game's own data against what the code expects of it: the list of bomb mixes in the
 * scene, the templates those mixes name, and the group sizes at which the tap rule makes a bomb.
 * The list comes from ShippedMixes, which two of the tests share, one for pairs and their order,
 * the other for the names. The template tests run on a field fixture, make live objects from
 * templates and destroy them again at the end. The last test parses small templates written in the
 * code to see which spellings of a cell are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/field/FieldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "src/board/Content.h"
#include "src/board/IChipMix.h"
#include "src/pieces/BigExplosionMix.h"
#include "src/pieces/CrossExplosionMix.h"
#include "src/pieces/FullScreenExplosionMix.h"
#include "src/pieces/IMixableChipMix.h"
#include "src/rules/Combinations.h"
#include "src/rules/MatchClickRule.h"

// The shipped bomb-mix list, the mix templates it names and the tap rule's combination rows, read
// as the game reads them.
namespace {

using namespace Match3;

struct Row {
    std::string first, second, mix;
};

// Looks through the components of the scene's direct children for a Project entry and copies its
// bombMixes rows. The order of the file is kept, because the order decides which mix wins. A
// missing list or key reads as empty, and an unreadable file fails the test and gives no rows.
std::vector<Row> ShippedMixes() {
    std::vector<Row> rows;
    const auto scene = Engine::ReadJsonFile(std::string(LV_SOURCE_DIR) + "/content/builtin/Scenes/Game.json");
    // An ASSERT macro returns without a value and so cannot stand in a function that returns one;
    // the failure is noted here and the return follows by hand.
    EXPECT_TRUE(scene.Ok) << scene.Error;
    if (!scene.Ok) return rows;
    for (const auto& node : scene.Value["children"])
        for (const auto& component : node.value("components", Engine::Json::array()))
            if (component.contains("Project"))
                for (const auto& row : component["Project"].value("bombMixes", Engine::Json::array()))
                    rows.push_back({row.value("firstBomb", ""), row.value("secondBomb", ""), row.value("mix", "")});
    return rows;
}

const std::vector<std::string> kColourBombs = {"DiscoBomb", "NodeBomb", "ColoredNodeBomb"};
const std::vector<std::string> kOtherBombs = {"GrayBomb", "HorVGrayBomb", "SimpleBomb", "CrossBomb", "CrossGrayBomb"};

bool IsColourBomb(const std::string& name) {
    return std::find(kColourBombs.begin(), kColourBombs.end(), name) != kColourBombs.end();
}

TEST(MixContentTest, EveryPairOfBombsHasAMixAndPairsWithAColourBombComeFirst) {
    const std::vector<Row> rows = ShippedMixes();
    ASSERT_FALSE(rows.empty());
    std::vector<std::string> bombs = kColourBombs;
    bombs.insert(bombs.end(), kOtherBombs.begin(), kOtherBombs.end());
    // The mixes of the pairs without a colour bomb; every other pair is a colour-bomb mix.
    const std::map<std::set<std::string>, std::string> plain = {
        {{"GrayBomb"}, "BigExplosionMix"},
        {{"HorVGrayBomb", "GrayBomb"}, "CrossBigExplosionMix"},
        {{"HorVGrayBomb"}, "CrossExplosionMix"},
    };
    // Starting j at i takes in the pairs of a bomb with itself and visits each pair once: 8 names
    // give 8 * 9 / 2 = 36 pairs.
    for (size_t i = 0; i < bombs.size(); ++i)
        for (size_t j = i; j < bombs.size(); ++j) {
            const std::string& a = bombs[i];
            const std::string& b = bombs[j];
            SCOPED_TRACE(a + " with " + b);
            // The list may name the two bombs in either order, so both are tried.
            auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
                return (r.first == a && r.second == b) || (r.first == b && r.second == a);
            });
            ASSERT_NE(row, rows.end()) << "no mix for the pair";
            // The fallback for pairs found neither by the colour check nor in the table, such as
            // SimpleBomb with CrossBomb. The table is keyed by sets, so the order of a pair does
            // not matter, and a bomb paired with itself shrinks to a key of one name.
            std::string expected = "FullScreenExplosionMix";
            if (IsColourBomb(a) || IsColourBomb(b))
                expected = "IMixableChipMix";
            else if (auto it = plain.find({a, b}); it != plain.end())
                expected = it->second;
            EXPECT_EQ(row->mix, expected);
        }
    // The first row whose two bombs are in the tapped area wins: a colour bomb in the area must lead,
    // whatever else is in it.
    size_t lastColour = 0, firstOther = rows.size();
    // Finds the last row with a colour bomb and the first row without one; the list is in order
    // when the former comes before the latter. With each pair listed once there are 21 colour rows
    // and 15 others, so the indices would be 20 and 21.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (IsColourBomb(rows[i].first) || IsColourBomb(rows[i].second))
            lastColour = i;
        else
            firstOther = std::min(firstOther, i);
    }
    EXPECT_LT(lastColour, firstOther);
}

class MixTemplates : public FieldTest::FieldFixture, public ::testing::Test {};

TEST_F(MixTemplates, EachNamedMixIsATemplateOfItsKind) {
    struct Case {
        const char* name;
        const char* kind;
        int offset; // the cross mixes' beam width
    };
    const Case cases[] = {
        {"BigExplosionMix", "big", 0},
        {"CrossExplosionMix", "cross", 0},
        {"CrossBigExplosionMix", "cross", 1},
        {"FullScreenExplosionMix", "full", 0},
        {"IMixableChipMix", "colour", 0},
    };
    // A set, since many rows name the same mix. It ties the table to the list: a mix that no row
    // uses any more fails here, even if its template still loads.
    std::set<std::string> named;
    for (const Row& row : ShippedMixes()) named.insert(row.mix);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(named.count(c.name)) << "the list uses it";
        // This makes a live object that belongs to the test, hence the DestroyImmediate at the end
        // of each round.
        Engine::GameObject* go = Content::GetTemplateInstance(c.name, ContentType::Mix);
        ASSERT_NE(go, nullptr);
        const std::string kind = c.kind;
        if (kind == "big") {
            EXPECT_NE(go->GetComponent<BigExplosionMix>(), nullptr);
        } else if (kind == "full") {
            EXPECT_NE(go->GetComponent<FullScreenExplosionMix>(), nullptr);
        } else if (kind == "colour") {
            EXPECT_NE(go->GetComponent<IMixableChipMix>(), nullptr);
        }
        if (kind == "cross") {
            auto* cross = go->GetComponent<CrossExplosionMix>();
            ASSERT_NE(cross, nullptr);
            // Both cross templates carry the same component, so the offset is what tells them
            // apart: 0 for the plain one and 1 for the big one.
            EXPECT_EQ(cross->offset, c.offset);
            EXPECT_EQ(cross->Sides(), (std::vector<Side>{Side::Top, Side::Right, Side::Bottom, Side::Left}));
        }
        Engine::Object::DestroyImmediate(go);
    }
    // Compared with an empty list instead of tested for emptiness, so that a failure prints the
    // error lines themselves.
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(MixTemplates, TheTapRulesCombinationsMakeTheBombsTheMoveFinderCountsOn) {
    Engine::GameObject* go = Content::GetTemplateInstance("MatchClick", ContentType::Main);
    ASSERT_NE(go, nullptr);
    auto* rule = go->GetComponent<MatchClickRule>();
    ASSERT_NE(rule, nullptr);
    // The rule's rows hold number ids, while the cases name pieces; this table turns a name into
    // its id.
    const auto ids = Engine::ReadJsonFile(std::string(LV_SOURCE_DIR) + "/content/bundles/Table/MatchElementId.json");
    ASSERT_TRUE(ids.Ok) << ids.Error;
    // The move finder scores a group of 9 or more as making a colour bomb, 7 or more a bomb and 5 or
    // more a rocket; the rule must make the same piece from a group of that size.
    struct Case {
        int size;
        const char* piece; // none: the group is only matched
    };
    // The sizes sit on both sides of each step: 4 makes nothing and 5 a rocket, 6 is the last
    // rocket and 7 the first bomb, 8 the last bomb and 9 the first colour bomb. A group of 30
    // shows that the top row has no upper end below that size.
    const Case cases[] = {{2, nullptr},       {4, nullptr},  {5, "HorVGrayBomb"}, {6, "HorVGrayBomb"},
                          {7, "GrayBomb"},    {8, "GrayBomb"}, {9, "DiscoBomb"},  {30, "DiscoBomb"}};
    for (const Case& c : cases) {
        // The result is an index into the combinations, or -1 when the group is too small for any
        // of them. It must be checked before it is used as an index.
        const int row = ChooseCombination(rule->combinations, c.size);
        if (!c.piece) {
            EXPECT_EQ(row, -1) << c.size;
            continue;
        }
        ASSERT_GE(row, 0) << c.size;
        EXPECT_EQ(rule->combinations[static_cast<size_t>(row)].combinationElementId, ids.Value.value(c.piece, -1))
            << c.size << " chips make " << c.piece;
    }
    Engine::Object::DestroyImmediate(go);
}

// A mix's cell in a template: whole numbers as [x, y] or {"x", "y"}; anything else is refused with an
// error line naming the field, and the cell keeps its value.
TEST_F(MixTemplates, ACellInATemplateIsTwoWholeNumbers) {
    struct Case {
        const char* value;
        bool read;
        int2 cell;
    };
    // What counts is the value and not its spelling, so 2.0 is read as 2 while 1.5 is refused. The
    // pair must have exactly two parts, and a string is no pair. The last two rows are whole
    // numbers too large for a 32-bit int; they must be refused and not wrapped, as 4294967296
    // would wrap to 0.
    const Case cases[] = {
        {"[3, -4]", true, int2(3, -4)},
        {"{\"x\": 2, \"y\": 5}", true, int2(2, 5)},
        {"[2.0, 1]", true, int2(2, 1)},
        {"[1.5, 2]", false, int2(7, 7)},
        {"[1]", false, int2(7, 7)},
        {"[1, 2, 3]", false, int2(7, 7)},
        {"{\"x\": 1}", false, int2(7, 7)},
        {"\"(1, 2)\"", false, int2(7, 7)},
        {"[4294967296, 0]", false, int2(7, 7)},
        {"[1e300, 0]", false, int2(7, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        errors.clear();
        // Two mixes go into one template. The first has a good cell in every case, and the second
        // gets the text under test.
        auto t = Engine::Template::Parse(std::string(R"({"name": "mix", "components": [{"BigExplosionMix": {"position": [7, 7]}},
            {"FullScreenExplosionMix": {"position": )") + c.value + "}}]}",
                                         "inline");
        ASSERT_TRUE(t);
        Engine::GameObject* go = Engine::Instantiate(*t);
        ASSERT_NE(go, nullptr);
        auto* full = go->GetComponent<FullScreenExplosionMix>();
        ASSERT_NE(full, nullptr);
        if (c.read) {
            EXPECT_EQ(full->position, c.cell);
            EXPECT_TRUE(Engine::LastInstantiateErrors().empty());
        } else {
            EXPECT_EQ(full->position, int2()) << "left as it was";
            // One bad cell must give one error line, not one for each of its numbers.
            ASSERT_EQ(Engine::LastInstantiateErrors().size(), 1u);
            EXPECT_NE(Engine::LastInstantiateErrors().front().find("position"), std::string::npos);
        }
        // The error in the other component must not stop this one from being read.
        EXPECT_EQ(go->GetComponent<BigExplosionMix>()->position, int2(7, 7));
        Engine::Object::DestroyImmediate(go);
    }
}

} // namespace
