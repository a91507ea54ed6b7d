#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "PieceBoard.h"
#include "engine/core/Log.h"
#include "src/pieces/BombColour.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/BombPlans.h"
#include "src/pieces/CrossGrayBomb.h"
#include "src/pieces/GrayBomb.h"
#include "src/pieces/HorVCrossGrayBomb.h"
#include "src/pieces/NodeBomb.h"
#include "src/pieces/NodeGrayBomb.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/MatchClickRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"

using namespace Match3;
using PieceTest::PieceBoard;

namespace {

constexpr int kRocket = 37;
constexpr int kBomb = 38;
constexpr int kColourBomb = 39;

// A cage that remembers who hit it, so a test sees which piece a blast passes on as the hitter.
class HitterCage : public ICage {
public:
    std::vector<ILiveContent*> hitters;
    bool CanItContainChip() override { return true; }
    int Hit(HitReason, ILiveContent* from, bool) override {
        hitters.push_back(from);
        return 0;
    }
};

class BombBoard : public PieceBoard {
public:
    // Frame numbers at which each condemned piece's cell was announced, in order.
    std::vector<std::pair<int2, int>> hitCells;
    std::vector<std::string> errors;
    int frame = 0;

    BombBoard() {
        Project::onSlotContentPrepareToDestroy.Add(m_cells);
        m_log = Engine::Log::AddListener([this](Engine::LogType type, const std::string& text) {
            if (type == Engine::LogType::Error) errors.push_back(text);
        });
    }
    ~BombBoard() {
        Project::onSlotContentPrepareToDestroy.Remove(m_cells);
        Engine::Log::RemoveListener(m_log);
    }

    template <class T> T* Put(int elementId, int x, int y, ItemColor colour = ItemColor::Unknown) {
        return dynamic_cast<T*>(field->Add(elementId, At(x, y), colour, HitReason::Replace));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.StepFrames(1);
            ++frame;
        }
    }
    void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // The cells hit (announced as about to be destroyed), as a set.
    std::set<std::pair<int, int>> HitSet() const {
        std::set<std::pair<int, int>> out;
        for (const auto& [c, f] : hitCells) out.insert({c.x, c.y});
        return out;
    }
    int Count(int2 cell) const {
        return static_cast<int>(std::count_if(hitCells.begin(), hitCells.end(),
                                              [&](const auto& h) { return h.first == cell; }));
    }
    int FrameOf(int2 cell) const {
        for (const auto& [c, f] : hitCells)
            if (c == cell) return f;
        return -1;
    }

private:
    int m_log = 0;
    Engine::Delegate<void(ISlotContent*)> m_cells{[this](ISlotContent* c) {
        if (c && c->slot) hitCells.emplace_back(c->slot->position, frame);
    }};
};

std::vector<std::string> Rows(int w, int h, const std::set<std::pair<int, int>>& holes = {}) {
    std::vector<std::string> rows;
    const std::string colours = "rgbyp";
    for (int r = 0; r < h; ++r) {
        std::string row;
        const int y = h - 1 - r;
        for (int x = 0; x < w; ++x) {
            if (!row.empty()) row += " ";
            row += holes.count({x, y}) ? "#" : std::string(1, colours[static_cast<size_t>((x + 2 * y) % 5)]);
        }
        rows.push_back(row);
    }
    return rows;
}

// Which cells a bomb's blast reaches, and its scope answers the same cells.
TEST(BombScope, AtACornerBesideAHoleAndMixMade) {
    struct Case {
        const char* what;
        int2 at;
        std::set<std::pair<int, int>> holes;
        bool mixMade;
        size_t cells;
    };
    const Case cases[] = {
        {"in the middle of a 7x7 board: 5x5", int2(3, 3), {}, false, 24},
        {"at the corner: only the 3x3 inside the board", int2(0, 0), {}, false, 8},
        {"beside two holes: the holes are skipped", int2(3, 3), {{4, 3}, {5, 5}}, false, 22},
        {"made by a mix: 3x3", int2(3, 3), {}, true, 8},
        {"made by a mix at the corner", int2(0, 0), {}, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BombBoard board;
        ASSERT_TRUE(board.Build(Rows(7, 7, c.holes)));
        auto* bomb = board.Put<GrayBomb>(kBomb, c.at.x, c.at.y);
        ASSERT_NE(bomb, nullptr);
        if (c.mixMade) bomb->generateType = ISlotContent::GenerateType::Mix;
        const std::vector<Slot*> scope = bomb->GetExplodeScope();
        EXPECT_EQ(scope.size(), c.cells);
        std::set<std::pair<int, int>> scoped;
        for (Slot* s : scope) scoped.insert({s->position.x, s->position.y});

        board.At(c.at.x, c.at.y)->HitAndScore(HitReason::Matching, nullptr);
        board.Run(0.5f);
        std::set<std::pair<int, int>> hit = board.HitSet();
        hit.erase({c.at.x, c.at.y});
        EXPECT_EQ(hit, scoped) << "the blast hits what the scope answers";
        for (const auto& h : c.holes) EXPECT_FALSE(hit.count(h));
    }
}

// A bomb hit by another bomb's blast waits 0.05 s; one hit by a tap goes off at once. Each blast
// passes the bomb as the hitter.
TEST(BombTiming, ABlastedBombWaitsAndPassesItselfAsTheHitter) {
    for (HitReason reason : {HitReason::Matching, HitReason::BombExplosion}) {
        SCOPED_TRACE(reason == HitReason::Matching ? "tapped" : "blasted");
        BombBoard board;
        ASSERT_TRUE(board.Build(Rows(5, 5)));
        auto* bomb = board.Put<GrayBomb>(kBomb, 2, 2);
        ASSERT_NE(bomb, nullptr);
        auto* cage = Engine::GameObject::Create("Cage")->AddComponent<HitterCage>();
        ILiveContent::Add(cage);
        cage->Setup(board.At(0, 0), nullptr);

        board.At(2, 2)->HitAndScore(reason, nullptr);
        board.Run(0.5f);
        const int fired = board.FrameOf(int2(1, 1));
        ASSERT_GE(fired, 0);
        if (reason == HitReason::Matching)
            EXPECT_LE(fired, 1);
        else
            EXPECT_GE(fired, 3) << "0.05 s is three frames at 60 per second";
        ASSERT_EQ(cage->hitters.size(), 1u);
        EXPECT_EQ(cage->hitters[0], bomb);
    }
}

// A rocket at the left edge sweeps its row (or the rows beside it with offset 1) one cell per
// 0.02 s, each cell once, and stops at the edge of the board.
TEST(RocketSweep, CellsAndTimingAtAnEdge) {
    struct Case {
        const char* what;
        int offset;
        std::set<std::pair<int, int>> cells;
    };
    const Case cases[] = {
        {"offset 0: its row", 0, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}},
        {"offset 1: the rows beside it too", 1,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1},
          {5, 1}, {6, 1}, {7, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BombBoard board;
        ASSERT_TRUE(board.Build(Rows(8, 3)));
        LevelHelper::Inst()->rocketDirection = 1;
        auto* rocket = board.Put<HorVCrossGrayBomb>(kRocket, 0, 1);
        ASSERT_NE(rocket, nullptr);
        rocket->offset = c.offset;
        board.At(0, 1)->HitAndScore(HitReason::Matching, nullptr);
        board.Run(0.6f);
        std::set<std::pair<int, int>> hit = board.HitSet();
        hit.erase({0, 1});
        EXPECT_EQ(hit, c.cells);
        for (const auto& cell : c.cells) EXPECT_EQ(board.Count(int2(cell.first, cell.second)), 1);
        // Seven steps 0.02 s apart: the far end about 0.12 s (7 frames) after the first cell.
        const int first = board.FrameOf(int2(1, 1)), last = board.FrameOf(int2(7, 1));
        EXPECT_GE(last - first, 6);
        EXPECT_LE(last - first, 8);
        LevelHelper::Inst()->rocketDirection = 0;
    }
}

// The rocket's look and directions come from its own direction, else the level's choice.
TEST(RocketLook, PerDirectionAndLevelChoice) {
    struct Case {
        int direction;
        int rocketDirection;
        bool vertical;
    };
    const Case cases[] = {{2, 1, true}, {1, 2, false}, {9, 2, false}, {0, 1, false}, {0, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction) + ", level " + std::to_string(c.rocketDirection));
        BombBoard board;
        ASSERT_TRUE(board.Build(Rows(3, 3)));
        LevelHelper::Inst()->rocketDirection = c.rocketDirection;
        auto* rocket = dynamic_cast<HorVCrossGrayBomb*>(FieldAssistant::EmitFeature("HorVGrayBomb"));
        ASSERT_NE(rocket, nullptr);
        rocket->Direction = c.direction;
        board.At(1, 1)->chip()->Kill();
        rocket->Setup(board.At(1, 1), nullptr);
        EXPECT_EQ(rocket->look() == BombPlans::RocketLook::Vertical, c.vertical);
        EXPECT_EQ(rocket->top && rocket->bottom, c.vertical);
        EXPECT_EQ(rocket->left && rocket->right, !c.vertical);
        auto* icon = rocket->gameObject()->FindChild("Icon/RealIcon")->GetComponent<Engine::SpriteRenderer>();
        ASSERT_EQ(rocket->icons.size(), 2u);
        EXPECT_EQ(icon->Sprite(), rocket->icons[c.vertical ? 1 : 0]);
        LevelHelper::Inst()->rocketDirection = 0;
    }
}

// A colour bomb goes for the plain chips of its colour; with none on the board it draws no beam,
// hits nothing else and ends, its loop sound stopped.
TEST(ColourBomb, TargetsItsColourAndEndsCleanlyWithNone) {
    for (bool withTargets : {true, false}) {
        SCOPED_TRACE(withTargets ? "red chips on the board" : "no chip of its colour");
        BombBoard board;
        ASSERT_TRUE(board.Build({"r g r", "g g g", "r g r"}));
        auto* bomb = board.Put<NodeGrayBomb>(kColourBomb, 1, 1, withTargets ? ItemColor::Red : ItemColor::Blue);
        ASSERT_NE(bomb, nullptr);
        board.At(1, 1)->HitAndScore(HitReason::Matching, nullptr);
        board.Run(0.5f);
        EXPECT_EQ(BombFx::LoopSound::Running(), 1) << "the loop plays while the bomb works";
        board.Run(2.5f);
        EXPECT_FALSE(PieceBoard::Alive(bomb));
        EXPECT_EQ(BombFx::LoopSound::Running(), 0);
        std::set<std::pair<int, int>> hit = board.HitSet();
        hit.erase({1, 1});
        const std::set<std::pair<int, int>> corners{{0, 0}, {2, 0}, {0, 2}, {2, 2}};
        const std::set<std::pair<int, int>> none;
        EXPECT_EQ(hit, withTargets ? corners : none);
        const long beams = std::count_if(board.effects.begin(), board.effects.end(), [](const std::string& e) {
            return e.find("DiscoBeamFX") != std::string::npos;
        });
        EXPECT_EQ(beams, withTargets ? 4 : 0);
    }
}

// The loop sound stops also when the bomb is taken off the board in the middle of its work.
TEST(ColourBomb, LoopSoundStopsWhenTheBombIsKilledMidWay) {
    BombBoard board;
    ASSERT_TRUE(board.Build({"r g r", "g g g", "r g r"}));
    auto* bomb = board.Put<NodeGrayBomb>(kColourBomb, 1, 1, ItemColor::Red);
    board.At(1, 1)->HitAndScore(HitReason::Matching, nullptr);
    board.Run(0.4f);
    ASSERT_EQ(BombFx::LoopSound::Running(), 1);
    bomb->Kill();
    board.Frames(2);
    EXPECT_EQ(BombFx::LoopSound::Running(), 0);
}

// A repaint replaces the look; a colour no bomb can show takes the nearest one with an error line.
TEST(ColourBomb, RepaintReplacesTheLookAndMendsAColourOutOfRange) {
    struct Case {
        int colour;
        ItemColor shown;
        bool error;
    };
    const Case cases[] = {{static_cast<int>(ItemColor::Green), ItemColor::Green, false},
                          {9, ItemColor::Orange, true},
                          {-3, ItemColor::Red, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        BombBoard board;
        ASSERT_TRUE(board.Build({"r g", "b y"}));
        auto* bomb = board.Put<NodeGrayBomb>(kColourBomb, 0, 0, ItemColor::Red);
        ASSERT_NE(bomb, nullptr);
        board.errors.clear();
        ISlotContent::Repaint(bomb, static_cast<ItemColor>(c.colour));
        EXPECT_EQ(bomb->color(), c.shown);
        Engine::GameObject* root = bomb->root.Get();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Children().size(), 1u) << "one look, not one per repaint";
        EXPECT_EQ(!board.errors.empty(), c.error);
    }
}

// Two colour bombs turn every chip into a colour bomb and set them all off; a wax drip (a block no
// chip may stand under) is hit instead of getting a bomb, and a key is left alone.
TEST(ColourBomb, TwoColourBombsOverBlocksAndKeys) {
    BombBoard board;
    ASSERT_TRUE(board.Build({"r g W", "g b g", "I g r"}));
    auto* bomb = board.Put<NodeGrayBomb>(kColourBomb, 1, 1, ItemColor::Red);
    auto* second = board.Put<NodeGrayBomb>(kColourBomb, 1, 2, ItemColor::Green);
    ASSERT_TRUE(bomb && second);
    board.hitCells.clear();
    bomb->StartCoroutine(bomb->Mixing(second, second, {}));
    // The beams have grown: every chip cell holds a new colour bomb, the drip's cell none.
    board.Run(1.2f);
    std::set<std::pair<int, int>> bombs;
    for (Slot* s : Slot::allActive.Slots())
        if (auto* made = dynamic_cast<NodeGrayBomb*>(s->chip()); made && made != bomb && made != second) {
            bombs.insert({s->position.x, s->position.y});
            EXPECT_EQ(made->generateType, ISlotContent::GenerateType::Mix);
        }
    const std::set<std::pair<int, int>> chipCells{{0, 2}, {1, 0}, {0, 1}, {2, 1}, {2, 0}, {1, 2}};
    EXPECT_EQ(bombs, chipCells) << "a bomb wherever a chip stood (the tapped cell too), none under the drip";
    board.Run(8.0f);
    EXPECT_GE(board.Count(int2(2, 2)), 1) << "the drip is hit";
    EXPECT_EQ(board.Count(int2(0, 0)), 0) << "the key is no target";
    EXPECT_EQ(BombFx::LoopSound::Running(), 0);
}

// A colour bomb mixed with a rocket, both already taken off the board as the tap rule does: every
// chip of the bomb's colour, and the tapped cell, becomes a mix-made rocket, and each goes off.
TEST(ColourBomb, MixedWithARocketAfterBothLeftTheBoard) {
    BombBoard board;
    ASSERT_TRUE(board.Build({"r g r g", "g g g g", "r g g r"}));
    auto* bomb = board.Put<NodeGrayBomb>(kColourBomb, 1, 1, ItemColor::Red);
    LevelHelper::Inst()->rocketDirection = 1;
    auto* rocket = board.Put<HorVCrossGrayBomb>(kRocket, 2, 1);
    ASSERT_TRUE(bomb && rocket);
    const std::vector<Slot*> area{board.At(1, 1), board.At(2, 1)};
    for (ISlotContent* piece : std::vector<ISlotContent*>{bomb, rocket}) {
        piece->slot->DetachContent(piece);
        piece->transform()->Translate({100, 0, 0});
    }
    board.hitCells.clear();
    bomb->StartCoroutine(bomb->Mixing(rocket, bomb, area));
    board.Run(1.2f);
    std::set<std::pair<int, int>> rockets;
    for (Slot* s : Slot::allActive.Slots())
        if (auto* made = dynamic_cast<HorVCrossGrayBomb*>(s->chip())) {
            rockets.insert({s->position.x, s->position.y});
            EXPECT_EQ(made->generateType, ISlotContent::GenerateType::Mix);
        }
    const std::set<std::pair<int, int>> expected{{0, 2}, {2, 2}, {0, 0}, {3, 0}, {1, 1}};
    EXPECT_EQ(rockets, expected) << "the red chips and the tapped cell";
    board.Run(6.0f);
    for (const auto& cell : expected) EXPECT_GE(board.Count(int2(cell.first, cell.second)), 1);
    EXPECT_EQ(BombFx::LoopSound::Running(), 0);
    EXPECT_TRUE(ISlotContent::gravityLockers().empty());
    EXPECT_TRUE(PieceBoard::Alive(bomb) && PieceBoard::Alive(rocket))
        << "the mixed bombs stay with the mix (its owner ends them), not back in their pools mid-way";
    LevelHelper::Inst()->rocketDirection = 0;
}

// The general bombs of the level files go off when hit, each with its own pattern.
TEST(GeneralBombs, EachGoesOffWithItsPattern) {
    struct Case {
        int elementId;
        const char* what;
        std::set<std::pair<int, int>> cells;
    };
    const std::set<std::pair<int, int>> ring{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    const std::set<std::pair<int, int>> cross{{0, 2}, {1, 2}, {3, 2}, {4, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}};
    const Case cases[] = {
        {44, "the plain bomb: its eight neighbours", ring},
        {45, "the cross bomb: its row and column", cross},
        {46, "the cross rocket: its row and column", cross},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BombBoard board;
        ASSERT_TRUE(board.Build(Rows(5, 5)));
        ISlotContent* bomb = board.field->Add(c.elementId, board.At(2, 2), ItemColor::Unknown, HitReason::Replace);
        ASSERT_NE(bomb, nullptr);
        board.hitCells.clear();
        board.At(2, 2)->HitAndScore(HitReason::Matching, nullptr);
        board.Run(1.5f);
        std::set<std::pair<int, int>> hit = board.HitSet();
        hit.erase({2, 2});
        EXPECT_EQ(hit, c.cells);
        EXPECT_FALSE(PieceBoard::Alive(bomb));
        EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    }
}

// The general colour bombs fly a strike to each cell of their colour and hit it.
TEST(GeneralBombs, ColourBombsStrikeTheCellsOfTheirColour) {
    for (int elementId : {47, 48}) {
        SCOPED_TRACE(elementId);
        BombBoard board;
        ASSERT_TRUE(board.Build({"r g r", "g g g", "r g r"}));
        auto* bomb = dynamic_cast<NodeBomb*>(board.field->Add(elementId, board.At(1, 1), ItemColor::Red, HitReason::Replace));
        ASSERT_NE(bomb, nullptr);
        bomb->targetColor = ItemColor::Red;
        board.hitCells.clear();
        board.At(1, 1)->HitAndScore(HitReason::Matching, nullptr);
        board.Run(4.0f);
        std::set<std::pair<int, int>> hit = board.HitSet();
        hit.erase({1, 1});
        EXPECT_EQ(hit, (std::set<std::pair<int, int>>{{0, 0}, {2, 0}, {0, 2}, {2, 2}}));
        EXPECT_FALSE(PieceBoard::Alive(bomb));
        EXPECT_TRUE(ISlotContent::gravityLockers().empty()) << "every strike has landed";
    }
}

// The colour a coloured general bomb takes from its level record: one of the six as it stands, none
// drawn from the level's colours, any other value the nearest of the six with an error line.
TEST(GeneralBombs, RecordColoursOutsideTheSixAreMended) {
    struct Case {
        const char* what;
        bool hasColour;
        int colour;
        int expected;  // -1: any of the six
        bool error;
    };
    const Case cases[] = {
        {"blue", true, 2, 2, false},
        {"unknown draws one", true, static_cast<int>(ItemColor::Unknown), -1, false},
        {"no record value draws one", false, 0, -1, false},
        {"colour 9 is orange", true, 9, 5, true},
        {"colour -4 is red", true, -4, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BombBoard board;
        ASSERT_TRUE(board.Build({"r g", "b y"}));
        SlotContent record(44, "SimpleBomb", SlotContent::Type::Chip);
        if (c.hasColour) record["color"].ItemColor = static_cast<ItemColor>(c.colour);
        board.errors.clear();
        const ItemColor got = BombColour::FromRecord(board.At(0, 0), &record, "SimpleBomb");
        if (c.expected >= 0)
            EXPECT_EQ(static_cast<int>(got), c.expected);
        else
            EXPECT_TRUE(BombPlans::IsBombColour(got));
        ASSERT_EQ(board.errors.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_NE(board.errors[0].find("cell (0, 0) SimpleBomb"), std::string::npos) << board.errors[0];
        }
    }
}

// In the bonus phase every exploding bomb adds its coins to the level's clear reward once: bomb 3,
// rocket 2, colour bomb 5.
TEST(BombBonus, EachBombAddsItsCoinsOnce) {
    struct Case {
        int elementId;
        int coins;
    };
    for (const Case c : {Case{kBomb, 3}, Case{kRocket, 2}, Case{kColourBomb, 5}}) {
        SCOPED_TRACE(c.elementId);
        BombBoard board;
        ASSERT_TRUE(board.Build(Rows(5, 5)));
        RuleLoader::load = [] { return Engine::GameObject::Create("MatchClick")->AddComponent<MatchClickRule>(); };
        RuleLoader::recycle = [](LevelRule* rule) { Engine::GameObject::Destroy(rule->gameObject()); };
        SessionInfo::current = std::make_unique<SessionInfo>(board.design);
        ASSERT_TRUE(SessionInfo::current->rule);
        SessionInfo::current->rule->mode = PlayingMode::Bonus;
        ASSERT_NE(board.field->Add(c.elementId, board.At(2, 2), ItemColor::Red, HitReason::Replace), nullptr);
        const int before = LevelHelper::Inst()->LevelClearReward;
        board.At(2, 2)->HitAndScore(HitReason::Unknown, nullptr);
        board.Run(3.0f);
        EXPECT_EQ(LevelHelper::Inst()->LevelClearReward - before, c.coins);
        SessionInfo::current.reset();
        RuleLoader::load = nullptr;
        RuleLoader::recycle = nullptr;
    }
}

// A bomb and a rocket caught in the middle of their blast and handed back: the pool resets a piece
// when it is killed and sets it up again when it is spawned (board tests have no pool, so the two
// steps are run here as the kill and the spawn run them).
TEST(BombPool, ABombAndARocketTakenFromThePoolAgainAreWhole) {
    BombBoard board;
    ASSERT_TRUE(board.Build(Rows(5, 5)));
    auto* bomb = board.Put<GrayBomb>(kBomb, 0, 0);
    auto* rocket = board.Put<HorVCrossGrayBomb>(kRocket, 4, 4);
    ASSERT_TRUE(bomb && rocket);
    auto* icon = bomb->gameObject()->FindChild("Icon/RealIcon")->GetComponent<Engine::SpriteRenderer>();
    board.At(0, 0)->HitAndScore(HitReason::Matching, nullptr);
    board.At(4, 4)->HitAndScore(HitReason::Matching, nullptr);
    board.Frames(3);
    ASSERT_FALSE(icon->Enabled()) << "the blast hides the icon";
    ASSERT_EQ(rocket->transform()->LocalScale().x, 0.0f) << "the sweep shrinks the rocket";

    for (ISlotContent* piece : std::vector<ISlotContent*>{bomb, rocket}) {
        piece->StopAllCoroutines();
        piece->Reset();
        piece->Initialize();
    }
    EXPECT_TRUE(icon->Enabled()) << "a pooled bomb shows \"Icon/RealIcon\" again";
    EXPECT_EQ(rocket->transform()->LocalScale().x, 1.0f) << "a pooled rocket is whole again";
    EXPECT_EQ(rocket->Direction, 0) << "the direction of the old record is not kept";
}

} // namespace
