/*
 * Checks what a session makes of a level design: its move count, baked colours, score stars and
 * the designs it refuses. One test reads a real level file; the others assemble small level texts
 * from the helpers at the top, pass them through the fixture's reader and construct sessions from
 * the result. The source design is compared with the session's own, so constructing a session has
 * to leave its input unchanged.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "rules/SessionFixture.h"
#include "src/board/ItemColor.h"

namespace {

using namespace Match3;

// A chip entry of a level file; `color` empty for a chip whose colour the session chooses.
std::string Chip(int x, int y, const std::string& color) {
    // The J delimiter is needed because the text holds a closing parenthesis followed by a quote,
    // as in "(0, 0)", which would end a plain raw string early. An empty colour leaves the
    // parameter list empty, so the chip carries no colour entry at all.
    const std::string params = color.empty() ? ""
                                             : R"J({"name":"color","Float":0,"ItemColor":")J" + color +
                                                   R"J(","Coordinate":"(0, 0)","Text":"","Direction":0})J";
    return R"J({"position":"()J" + std::to_string(x) + ", " + std::to_string(y) +
           R"J()","content":[{"name":"SimpleChip","elementId":21,"type":"Chip","modifier":"","layer":1,"parameters":[)J" +
           params + "]}]}";
}

// Builds a whole level text around the given slot entries. The star scores are fixed at 100, 200
// and 300, which the score test counts on, and the goal list is empty, so a session made from it
// has no target left to reach.
std::string Level(int width, int height, int colorCount, int moves, const std::vector<std::string>& slots) {
    std::string text =
        R"J({"ID":9,"number":9,"colorCount":)J" + std::to_string(colorCount) +
        R"J(,"firstStarScore":100,"secondStarScore":200,"thirdStarScore":300,"rocketHorizontalProbability":0.5,"movesCount":)J" +
        std::to_string(moves) + R"J(,"width":)J" + std::to_string(width) + R"J(,"height":)J" +
        std::to_string(height) +
        R"J(,"path":"","elementGroups":[],"generatorGroups":[],"generatorExtension":{"elementId":-1,"amount":100,"max":10,"min":2},"parameters":[],"goals":[],"slots":[)J";
    for (size_t i = 0; i < slots.size(); ++i)
        text += (i ? "," : "") + slots[i];
    return text + "]}";
}

// Returns the first colour parameter found at the position; a slot that is absent and a slot
// without a colour both give Uncolored.
ItemColor ColorAt(const LevelDesign& design, int2 position) {
    for (const SlotSettings& slot : design.slots)
        if (slot.position == position)
            for (const SlotContent& c : slot.content)
                if (const LevelParameter* p = FindParameter(c.parameters, "color")) return p->ItemColor;
    return ItemColor::Uncolored;
}

TEST_F(SessionTest, ASessionStartsFromLevelThreesFile) {
    const std::filesystem::path file =
        std::filesystem::path(LV_SOURCE_DIR) /
        "content/bundles/Match3Submodule/Export/levels/Release/LevelItem_3.json";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    auto design = Read(text.str());
    ASSERT_TRUE(design);
    design->number = 3;
    // Must be set before the session is built: the constructor adds it to the move count and
    // leaves it at zero, so a second session would not get the extra moves again.
    SessionInfo::ExtraMove = 2;
    SessionInfo session(*design);

    // Its moves: the file's count and the extra moves carried in, in the rule and in its own design.
    ASSERT_TRUE(session.rule);
    EXPECT_EQ(session.level(), 3);
    EXPECT_EQ(session.rule->TotalMoves, design->movesCount + 2);
    EXPECT_EQ(session.rule->RemainMoves, design->movesCount + 2);
    EXPECT_EQ(session.design().movesCount, design->movesCount + 2);
    EXPECT_EQ(SessionInfo::ExtraMove, 0);
    EXPECT_TRUE(session.IsBaked());
    // Its goals: the file's goals, in order (built into goal objects when the field is built).
    ASSERT_FALSE(design->goals.empty());
    ASSERT_EQ(session.design().goals.size(), design->goals.size());
    for (size_t i = 0; i < design->goals.size(); ++i)
        EXPECT_EQ(session.design().goals[i].prefabName, design->goals[i].prefabName);
    // Its colours: the mask is the identity over the level's colours, and every chip has one of them.
    ASSERT_EQ(static_cast<int>(session.colorMask.size()), design->colorCount);
    for (const auto& [from, to] : session.colorMask)
        EXPECT_EQ(from, to);
    int chips = 0;
    for (const SlotSettings& slot : session.design().slots)
        for (const SlotContent& c : slot.content)
            if (c.type == SlotContent::Type::Chip) {
                ++chips;
                const LevelParameter* color = FindParameter(c.parameters, "color");
                ASSERT_TRUE(color) << slot.position.ToString();
                EXPECT_GE(static_cast<int>(color->ItemColor), 0) << slot.position.ToString();
                EXPECT_LT(static_cast<int>(color->ItemColor), design->colorCount) << slot.position.ToString();
            }
    EXPECT_EQ(chips, static_cast<int>(design->slots.size())) << "every slot starts filled";
}

TEST_F(SessionTest, BakingPaintsOnlyTheLevelsColours) {
    // colorCount 4: unknown chips become red..yellow; a chip placed purple becomes red by the mask.
    auto design = Read(Level(3, 2, 4, 20,
                             {Chip(0, 0, "Purple"), Chip(1, 0, ""), Chip(2, 0, "Blue"), Chip(0, 1, ""),
                              Chip(1, 1, "Orange"), Chip(2, 1, "")}));
    ASSERT_TRUE(design);
    // Colours of unknown chips depend on the random state, so one run proves little; twenty seeds
    // check that the drawn ones stay within 0 to 3 while the placed ones come out the same each
    // time. Orange lies outside the four colours just as purple does, and blue lies inside and is
    // kept.
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        SessionInfo session(*design);
        EXPECT_EQ(ColorAt(session.design(), {0, 0}), ItemColor::Red);
        EXPECT_EQ(ColorAt(session.design(), {2, 0}), ItemColor::Blue);
        EXPECT_EQ(ColorAt(session.design(), {1, 1}), ItemColor::Red);
        for (int2 p : {int2{1, 0}, int2{0, 1}, int2{2, 1}}) {
            const int c = static_cast<int>(ColorAt(session.design(), p));
            EXPECT_TRUE(c >= 0 && c <= 3) << p.ToString() << " " << c;
        }
    }
    // The same seed bakes the same colours.
    Engine::Random::InitState(5);
    SessionInfo a(*design);
    Engine::Random::InitState(5);
    // Building the first session advances the shared generator, so without the second seeding this
    // one would start from a different random state.
    SessionInfo b(*design);
    for (const SlotSettings& slot : design->slots)
        EXPECT_EQ(ColorAt(a.design(), slot.position), ColorAt(b.design(), slot.position));
}

TEST_F(SessionTest, MovesScoreAndStars) {
    auto design = Read(Level(2, 1, 2, 2, {Chip(0, 0, "Red"), Chip(1, 0, "Red")}));
    ASSERT_TRUE(design);
    SessionInfo session(*design);
    EXPECT_TRUE(session.BurnMove());
    EXPECT_EQ(session.rule->UsedMoves, 1);
    EXPECT_TRUE(session.BurnMove());
    EXPECT_TRUE(session.OutOfLimit());
    // With no move left nothing changes.
    EXPECT_FALSE(session.BurnMove());
    EXPECT_EQ(session.GetMovesCount(), 0);
    EXPECT_EQ(session.rule->UsedMoves, 2);

    // Points add up from row to row while the second number is the star count after adding. The
    // totals run 99, 100, 250 and 350, so the first star comes at exactly 100 and not one point
    // earlier.
    const std::pair<int, int> stars[] = {{99, 0}, {1, 1}, {150, 2}, {100, 3}};
    for (auto [points, expected] : stars) {
        session.AddScorePoint(points);
        EXPECT_EQ(session.starCount, expected) << session.score;
    }
    // A session without goals has reached its target.
    EXPECT_TRUE(session.IsCompleteTarget());
}

TEST_F(SessionTest, DesignsBreakingASessionsLimitsAreRefused) {
    auto twice = Read(Level(2, 1, 2, 5, {Chip(0, 0, "Red"), Chip(1, 0, "Red")}));
    ASSERT_TRUE(twice);
    twice->slots.push_back(twice->slots.front());
    // The braces matter: with parentheses the statement would declare a pointer named twice and
    // construct no session, so nothing could throw. The slot is duplicated after reading, which
    // leaves the refusal to the session's constructor.
    EXPECT_THROW(SessionInfo{*twice}, std::runtime_error);
    auto colours = Read(Level(2, 1, 2, 5, {Chip(0, 0, "Red"), Chip(1, 0, "Red")}));
    colours->colorCount = 7;
    EXPECT_THROW(SessionInfo{*colours}, std::runtime_error);
}

} // namespace
