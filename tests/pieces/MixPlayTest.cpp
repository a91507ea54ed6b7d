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
#include "src/board/IChipMix.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/pieces/CrossExplosionMix.h"
#include "src/pieces/CrossGrayBomb.h"
#include "src/pieces/GrayBomb.h"
#include "src/pieces/HorVCrossGrayBomb.h"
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
    }
    ~MixPlay() {
        Project::onSlotContentPrepareToDestroy.Remove(m_announced);
        GameConfig::internal_Reset();
    }

    // Rows from the top, cells separated by spaces: a colour letter a plain chip, "G" a bomb, "H" / "V"
    // a rocket lying across / upright, "X" a cross rocket firing up and right.
    bool Setup(const std::vector<std::string>& rows) {
        std::vector<std::string> chips;
        struct Bomb {
            char kind;
            int x, y;
        };
        std::vector<Bomb> bombs;
        const int height = static_cast<int>(rows.size());
        for (int r = 0; r < height; ++r) {
            std::istringstream in(rows[static_cast<size_t>(r)]);
            std::string line;
            int x = 0;
            for (std::string t; in >> t; ++x) {
                if (t == "G" || t == "H" || t == "V" || t == "X") {
                    bombs.push_back({t[0], x, height - 1 - r});
                    t = ".";
                }
                line += t + " ";
            }
            chips.push_back(line);
        }
        if (!Build(chips)) return false;
        for (const Bomb& b : bombs) {
            switch (b.kind) {
                case 'G': Place<GrayBomb>("GrayBomb", 38, b.x, b.y, 0); break;
                case 'H': Place<HorVCrossGrayBomb>("HorVGrayBomb", 37, b.x, b.y, 1); break;
                case 'V': Place<HorVCrossGrayBomb>("HorVGrayBomb", 37, b.x, b.y, 2); break;
                case 'X': {
                    auto* cross = Place<CrossGrayBomb>("CrossGrayBomb", 46, b.x, b.y, 0);
                    cross->top = cross->right = true;
                    break;
                }
            }
        }
        rule = Engine::GameObject::Create("MatchClick")->AddComponent<MatchClickRule>();
        rule->mode = PlayingMode::Wait;
        rule->bombMixes = ShippedMixes();
        // Gravity waits while the rule draws the bombs in, as the level installs it.
        BoardHooks::Get().combinating = [this] { return rule && rule->combinating; };
        return true;
    }

    template <class T> T* Place(const char* name, int elementId, int x, int y, int direction) {
        T* bomb = Engine::GameObject::Create(name)->AddComponent<T>();
        bomb->elementId = elementId;
        bomb->Direction = direction;
        ILiveContent::Add(bomb);
        bomb->Setup(At(x, y), nullptr);
        placed.push_back(bomb);
        return bomb;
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
        for (int frame = 0; frame < 60 * 10; ++frame) {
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

    MatchClickRule* rule = nullptr;
    std::vector<IChip*> placed;
    std::map<ILiveContent*, int> announced;
    std::string mixName;
    int crossOffset = -1;
    bool bombsHeld = true;
    bool bombsLeft = false;

private:
    Engine::Delegate<void(ISlotContent*)> m_announced{[this](ISlotContent* c) { ++announced[c]; }};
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
        {"two bombs: the 9 x 9 square", {row, row, "r g b y p G G g b y p", row, row}, {5, 2}, "BigExplosionMix", -1,
         {"x.........x", "x.........x", "x.........x", "x.........x", "x.........x"}},
        {"a rocket and a bomb: three rows and three columns",
         {row, row, "r g b y p H G g b y p", row, row}, {5, 2}, "CrossBigExplosionMix", 1,
         {"xxxx...xxxx", "...........", "...........", "...........", "xxxx...xxxx"}},
        {"two rockets, whatever way they lie: one row and one column",
         {row, row, "r g b y p H V g b y p", row, row}, {5, 2}, "CrossExplosionMix", 0,
         {"xxxxx.xxxxx", "xxxxx.xxxxx", "...........", "xxxxx.xxxxx", "xxxxx.xxxxx"}},
        {"a bomb and a general rocket: the whole board", {row, row, "r g b y p G X g b y p", row, row}, {5, 2},
         "FullScreenExplosionMix", -1,
         {"...........", "...........", "...........", "...........", "..........."}},
        {"a rocket and a general rocket", {row, row, "r g b y p X H g b y p", row, row}, {6, 2},
         "FullScreenExplosionMix", -1,
         {"...........", "...........", "...........", "...........", "..........."}},
        // The rocket beside the two bombs joins the area and is consumed: it never fires along its row.
        {"three bombs in one area: the first row of the list", {row, row, "r g b y H G G g b y p", row, row},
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
        EXPECT_EQ(board.Left(), c.left);
        for (IChip* bomb : bombs) EXPECT_EQ(board.Announced(bomb), 1) << "each bomb announced (and counted) once";
        EXPECT_TRUE(board.bombsHeld) << "no bomb went back to its pool while the mix ran";
        EXPECT_FALSE(board.bombsLeft) << "every bomb of the area goes back to its pool after the mix";
        // A bomb going off by itself shows its blast; a rocket would clear its whole row (see the
        // three-bomb case). The rockets' trails of the rocket-and-bomb mix are the rule's own.
        EXPECT_EQ(std::count_if(board.effects.begin(), board.effects.end(),
                                [](const std::string& e) { return e.find("BombExplodeFX") != std::string::npos; }),
                  0)
            << "no bomb of the area goes off by itself";
        EXPECT_FALSE(board.rule->matching);
        EXPECT_EQ(board.rule->mode, PlayingMode::Matching);
        EXPECT_TRUE(ISlotContent::gravityLockers().empty());
        EXPECT_EQ(board.errors, std::vector<std::string>{});
    }
}

TEST(MixPlayTest, WithGravityRunningTheConsumedBombsWaitOffTheBoardUntilTheMixEnds) {
    MixPlay board;
    const std::string row = "r g b y p o r";
    ASSERT_TRUE(board.Setup({row, "r g H G G b y", row}));
    const std::vector<IChip*> bombs = board.placed;
    board.Tap(3, 1);
    EXPECT_EQ(board.mixName, "BigExplosionMix");
    EXPECT_TRUE(board.bombsHeld) << "a slotless bomb is not recycled by its fall while the mix runs";
    EXPECT_FALSE(board.bombsLeft);
    for (IChip* bomb : bombs) EXPECT_EQ(board.Announced(bomb), 1);
    EXPECT_TRUE(ISlotContent::gravityLockers().empty());
    EXPECT_EQ(board.errors, std::vector<std::string>{});
}

} // namespace
