#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "pieces/PieceBoard.h"
#include "src/app/GameConfig.h"
#include "src/board/IChip.h"
#include "src/board/IChipMix.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/pieces/BigIngredientChip.h"
#include "src/pieces/CrossExplosionMix.h"
#include "src/pieces/IngredientChip.h"
#include "src/board/field/FieldAssistant.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/MatchClickRule.h"

// Taps on touching bombs of the game, through the tap rule, the shipped mix list and the shipped mix
// templates: which mix each pair makes, what it clears, and that every bomb of the area is consumed
// once and stays alive (off the board) until the mix is over.
namespace {

using namespace Match3;

// The level scene's list of which two bombs make which mix.
std::vector<BombMix> ShippedMixes() {
    std::vector<BombMix> rows;
    const auto scene = Engine::ReadJsonFile(std::string(LV_SOURCE_DIR) + "/content/builtin/Scenes/Game.json");
    EXPECT_TRUE(scene.Ok) << scene.Error;
    if (!scene.Ok) return rows;
    for (const auto& node : scene.Value["children"])
        for (const auto& component : node.value("components", Engine::Json::array()))
            if (component.contains("Project"))
                for (const auto& row : component["Project"].value("bombMixes", Engine::Json::array()))
                    rows.push_back({row["firstBomb"].get<std::string>(), row["secondBomb"].get<std::string>(),
                                    row["mix"].get<std::string>()});
    return rows;
}

class MixPlay : public PieceTest::PieceBoard {
public:
    MixPlay() {
        auto config = std::make_unique<GameConfig>();
        config->DebugEnable = true;
        GameConfig::internal_SetInstance(std::move(config));
        Project::onSlotContentPrepareToDestroy.Add(m_announced);
        Project::onSlotContentDestroyed.Add(m_destroyed);
    }
    ~MixPlay() {
        Project::onSlotContentPrepareToDestroy.Remove(m_announced);
        Project::onSlotContentDestroyed.Remove(m_destroyed);
        GameConfig::internal_Reset();
    }

    // Rows from the top, cells separated by spaces, as the piece board reads them, and a bomb of the
    // game from its shipped template: "Gb" a bomb, "R-" / "R|" a rocket lying across / upright, "Db" a
    // colour bomb (red); the general ones "Sb" plain bomb, "Cb" cross bomb, "Xr" cross rocket, "Nb"
    // node bomb, "Cn" coloured node bomb (red).
    bool Setup(const std::vector<std::string>& rows) {
        struct Kind {
            int elementId;
            int rocketDirection;
        };
        const std::map<std::string, Kind> kinds = {{"Gb", {38, 0}}, {"R-", {37, 1}}, {"R|", {37, 2}}, {"Db", {39, 0}},
                                                   {"Sb", {44, 0}}, {"Cb", {45, 0}}, {"Xr", {46, 0}}, {"Nb", {47, 0}},
                                                   {"Cn", {48, 0}}};
        std::vector<std::string> chips;
        struct Bomb {
            Kind kind;
            int x, y;
        };
        std::vector<Bomb> bombs;
        const int height = static_cast<int>(rows.size());
        for (int r = 0; r < height; ++r) {
            std::istringstream in(rows[static_cast<size_t>(r)]);
            std::string line;
            int x = 0;
            for (std::string t; in >> t; ++x) {
                if (auto it = kinds.find(t); it != kinds.end()) {
                    bombs.push_back({it->second, x, height - 1 - r});
                    t = ".";
                }
                line += t + " ";
            }
            chips.push_back(line);
        }
        if (!Build(chips)) return false;
        for (const Bomb& b : bombs) {
            LevelHelper::Inst()->rocketDirection = b.kind.rocketDirection;
            auto* bomb = dynamic_cast<IChip*>(field->Add(b.kind.elementId, At(b.x, b.y), ItemColor::Red, HitReason::Replace));
            LevelHelper::Inst()->rocketDirection = 0;
            if (!bomb) {
                ADD_FAILURE() << "no bomb " << b.kind.elementId;
                return false;
            }
            placed.push_back(bomb);
        }
        rule = Engine::GameObject::Create("MatchClick")->AddComponent<MatchClickRule>();
        rule->mode = PlayingMode::Wait;
        rule->bombMixes = ShippedMixes();
        // Gravity waits while the rule draws the bombs in, as the level installs it.
        BoardHooks::Get().combinating = [this] { return rule && rule->combinating; };
        return true;
    }

    static IChipMix* RunningMix() {
        for (ILiveContent* c : ILiveContent::all())
            if (auto* mix = dynamic_cast<IChipMix*>(c)) return mix;
        return nullptr;
    }

    // Taps the cell and plays on until the tap is over, noting the mix that ran and whether every
    // bomb was alive on every frame it ran.
    void Tap(int x, int y) {
        std::vector<Engine::Handle<IChip>> bombs(placed.begin(), placed.end());
        rule->StartCoroutine(rule->Match(At(x, y)));
        for (int frame = 0; frame < 60 * 40; ++frame) {
            runtime.StepFrames(1);
            if (IChipMix* mix = RunningMix()) {
                if (mixName.empty()) {
                    mixName = mix->gameObject()->Name();
                    if (auto* cross = dynamic_cast<CrossExplosionMix*>(mix)) crossOffset = cross->offset;
                }
                for (const auto& bomb : bombs)
                    if (!bomb || !Alive(bomb.Get())) bombsHeld = false;
            }
            if (!rule->matching && !RunningMix()) break;
        }
        for (const auto& bomb : bombs)
            if (bomb && Alive(bomb.Get())) bombsLeft = true;
    }

    // 'x' a cell holding a piece, '.' an empty one, from the top row.
    std::vector<std::string> Left() const {
        std::vector<std::string> out(static_cast<size_t>(design.height()),
                                     std::string(static_cast<size_t>(design.width()), '.'));
        for (int y = 0; y < design.height(); ++y)
            for (int x = 0; x < design.width(); ++x)
                if (Slot* s = At(x, y); s && s->chip())
                    out[static_cast<size_t>(design.height() - 1 - y)][static_cast<size_t>(x)] = 'x';
        return out;
    }

    int Announced(ILiveContent* c) const {
        auto it = announced.find(c);
        return it == announced.end() ? 0 : it->second;
    }
    // How often the piece started its own destruction (a bomb: went off).
    int Destroyed(ILiveContent* c) const {
        auto it = destroyed.find(c);
        return it == destroyed.end() ? 0 : it->second;
    }

    MatchClickRule* rule = nullptr;
    std::vector<IChip*> placed;
    std::map<ILiveContent*, int> announced;
    std::map<ILiveContent*, int> destroyed;
    std::string mixName;
    int crossOffset = -1;
    bool bombsHeld = true;
    bool bombsLeft = false;

private:
    Engine::Delegate<void(ISlotContent*)> m_announced{[this](ISlotContent* c) { ++announced[c]; }};
    Engine::Delegate<void(ISlotContent*)> m_destroyed{[this](ISlotContent* c) { ++destroyed[c]; }};
};

TEST(MixPlayTest, EveryPairOfTheGamesBombsMakesItsMixAndEachBombIsConsumedOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int2 tap;
        const char* mix;
        int offset; // the cross mix's beam width, -1 for another mix
        std::vector<std::string> left;
    };
    const std::string row = "r g b y p o r g b y p";
    const Case cases[] = {
        {"two bombs: the 9 x 9 square", {row, row, "r g b y p Gb Gb g b y p", row, row}, {5, 2}, "BigExplosionMix", -1,
         {"x.........x", "x.........x", "x.........x", "x.........x", "x.........x"}},
        {"a rocket and a bomb: three rows and three columns",
         {row, row, "r g b y p R- Gb g b y p", row, row}, {5, 2}, "CrossBigExplosionMix", 1,
         {"xxxx...xxxx", "...........", "...........", "...........", "xxxx...xxxx"}},
        {"two rockets, whatever way they lie: one row and one column",
         {row, row, "r g b y p R- R| g b y p", row, row}, {5, 2}, "CrossExplosionMix", 0,
         {"xxxxx.xxxxx", "xxxxx.xxxxx", "...........", "xxxxx.xxxxx", "xxxxx.xxxxx"}},
        {"a bomb and a general rocket: the whole board", {row, row, "r g b y p Gb Xr g b y p", row, row}, {5, 2},
         "FullScreenExplosionMix", -1,
         {"...........", "...........", "...........", "...........", "..........."}},
        {"a rocket and a general rocket", {row, row, "r g b y p Xr R- g b y p", row, row}, {6, 2},
         "FullScreenExplosionMix", -1,
         {"...........", "...........", "...........", "...........", "..........."}},
        {"two general bombs", {row, row, "r g b y p Sb Cb g b y p", row, row}, {5, 2}, "FullScreenExplosionMix", -1,
         {"...........", "...........", "...........", "...........", "..........."}},
        // Every pair with a colour bomb is the colour bomb's own mix; what it clears is the colour
        // bomb's business, so only the mix, the consumed bombs and a clean end are checked.
        {"two colour bombs", {row, "r g b y p Db Db g b y p", row}, {5, 1}, "IMixableChipMix", -1, {}},
        {"a colour bomb and a bomb", {row, "r g b y p Db Gb g b y p", row}, {5, 1}, "IMixableChipMix", -1, {}},
        {"a colour bomb and a rocket", {row, "r g b y p R- Db g b y p", row}, {6, 1}, "IMixableChipMix", -1, {}},
        {"a colour bomb and a general bomb", {row, "r g b y p Db Sb g b y p", row}, {5, 1}, "IMixableChipMix", -1, {}},
        {"a node bomb and a coloured node bomb", {row, "r g b y p Nb Cn g b y p", row}, {5, 1}, "IMixableChipMix", -1,
         {}},
        {"a colour bomb among two bombs leads", {row, "r g b y Gb Gb Db g b y p", row}, {5, 1}, "IMixableChipMix", -1,
         {}},
        // The rocket beside the two bombs joins the area and is consumed: it never fires along its row.
        {"three bombs in one area: the first row of the list", {row, row, "r g b y R- Gb Gb g b y p", row, row},
         {5, 2}, "BigExplosionMix", -1,
         {"x.........x", "x.........x", "x.........x", "x.........x", "x.........x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixPlay board;
        // The board stays as the blast leaves it.
        BoardHooks::Get().beginGravity = [] { return false; };
        ASSERT_TRUE(board.Setup(c.rows));
        const std::vector<IChip*> bombs = board.placed;
        board.Tap(c.tap.x, c.tap.y);
        EXPECT_EQ(board.mixName, c.mix);
        EXPECT_EQ(board.crossOffset, c.offset);
        if (!c.left.empty()) {
            EXPECT_EQ(board.Left(), c.left);
        }
        for (IChip* bomb : bombs) EXPECT_EQ(board.Announced(bomb), 1) << "each bomb announced (and counted) once";
        EXPECT_TRUE(board.bombsHeld) << "no bomb went back to its pool while the mix ran";
        EXPECT_FALSE(board.bombsLeft) << "every bomb of the area goes back to its pool after the mix";
        for (IChip* bomb : bombs) EXPECT_EQ(board.Destroyed(bomb), 0) << "no bomb of the area goes off by itself";
        EXPECT_FALSE(board.rule->matching);
        EXPECT_EQ(board.rule->mode, PlayingMode::Matching);
        EXPECT_TRUE(ISlotContent::gravityLockers().empty());
        EXPECT_EQ(board.errors, std::vector<std::string>{});
    }
}

// Every row of the shipped list, its two bombs tapped together: the listed mix runs, both bombs are
// consumed once, neither goes off by itself, and the tap ends cleanly.
TEST(MixPlayTest, EveryListedPairTappedTogetherMakesItsMix) {
    const std::map<std::string, std::string> token = {
        {"GrayBomb", "Gb"}, {"HorVGrayBomb", "R-"},  {"DiscoBomb", "Db"},       {"SimpleBomb", "Sb"},
        {"CrossBomb", "Cb"}, {"CrossGrayBomb", "Xr"}, {"NodeBomb", "Nb"}, {"ColoredNodeBomb", "Cn"}};
    const std::vector<BombMix> rows = ShippedMixes();
    ASSERT_FALSE(rows.empty());
    for (const BombMix& row : rows) {
        SCOPED_TRACE(row.firstBomb + " with " + row.secondBomb);
        ASSERT_TRUE(token.count(row.firstBomb) && token.count(row.secondBomb));
        MixPlay board;
        BoardHooks::Get().beginGravity = [] { return false; };
        const std::string plain = "r g b y p o r";
        ASSERT_TRUE(board.Setup({plain, "r g b " + token.at(row.firstBomb) + " " + token.at(row.secondBomb) + " y p", plain}));
        const std::vector<IChip*> bombs = board.placed;
        board.Tap(3, 1);
        EXPECT_EQ(board.mixName, row.mix);
        for (IChip* bomb : bombs) {
            EXPECT_EQ(board.Announced(bomb), 1);
            EXPECT_EQ(board.Destroyed(bomb), 0);
        }
        EXPECT_TRUE(board.bombsHeld);
        EXPECT_FALSE(board.bombsLeft);
        EXPECT_FALSE(board.rule->matching);
        EXPECT_TRUE(ISlotContent::gravityLockers().empty());
        EXPECT_EQ(board.errors, std::vector<std::string>{});
    }
}

TEST(MixPlayTest, WithGravityRunningTheConsumedBombsWaitOffTheBoardUntilTheMixEnds) {
    // A colour-bomb mix runs on the leading bomb itself: a bomb pooled by its own fall while the mix
    // runs would take the mix's work with it.
    struct Case {
        const char* name;
        const char* middle;
        const char* mix;
    };
    const Case cases[] = {
        {"three bombs", "r g R- Gb Gb b y", "BigExplosionMix"},
        {"a colour bomb and a bomb", "r g b Db Gb b y", "IMixableChipMix"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixPlay board;
        const std::string row = "r g b y p o r";
        ASSERT_TRUE(board.Setup({row, c.middle, row}));
        const std::vector<IChip*> bombs = board.placed;
        board.Tap(3, 1);
        EXPECT_EQ(board.mixName, c.mix);
        EXPECT_TRUE(board.bombsHeld) << "a slotless bomb is not recycled by its fall while the mix runs";
        EXPECT_FALSE(board.bombsLeft);
        for (IChip* bomb : bombs) EXPECT_EQ(board.Announced(bomb), 1);
        for (IChip* bomb : bombs) EXPECT_EQ(board.Destroyed(bomb), 0);
        EXPECT_FALSE(board.rule->matching);
        EXPECT_TRUE(ISlotContent::gravityLockers().empty());
        EXPECT_EQ(board.errors, std::vector<std::string>{});
    }
}

// Two colour bombs make a colour bomb of every piece that can be destroyed, but keys and bells are
// left out (they would vanish uncounted and their level could not be won); the drip over a cell is
// still hit.
TEST(MixPlayTest, TwoColourBombsLeaveKeysAndBellsOutOfTheirTargets) {
    MixPlay board;
    BoardHooks::Get().beginGravity = [] { return false; };
    ASSERT_TRUE(board.Setup({"r g b y p", "G . Db Db r", ". . W I g"}));
    board.Tap(2, 1);
    EXPECT_EQ(board.mixName, "IMixableChipMix");
    EXPECT_EQ(board.Condemned("IngredientChip"), 0);
    EXPECT_EQ(board.Condemned("BigIngredientChip"), 0);
    EXPECT_NE(board.Piece<IngredientChip>(3, 0), nullptr) << "the key stays";
    EXPECT_NE(board.Piece<BigIngredientChip>(0, 1), nullptr) << "the bell stays";
    EXPECT_GE(board.Condemned("Honey"), 1) << "the drip is hit";
    EXPECT_TRUE(ISlotContent::gravityLockers().empty());
    EXPECT_EQ(board.errors, std::vector<std::string>{});
}

} // namespace
