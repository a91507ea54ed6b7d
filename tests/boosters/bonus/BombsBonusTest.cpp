#include <gtest/gtest.h>

#include <memory>

#include "boosters/BoosterBoard.h"
#include "board/TestPieces.h"
#include "engine/routine/Awaitables.h"
#include "src/boosters/BoosterSupport.h"
#include "src/boosters/bonus/BombsBonus.h"
#include "src/boosters/bonus/CoinBonus.h"
#include "src/rules/LevelHelper.h"
#include "src/boosters/bonus/BonusPlan.h"

using namespace Match3;
using BoosterTest::BoosterBoard;

namespace {

// The removal draw: at most `moves` targets stay; each removal draws an index from 0 to count - 2, so
// the last target never goes; with no moves there are no targets and nothing is drawn.
TEST(BonusPlanCases, TrimDrawsBelowTheLastTarget) {
    struct Case {
        const char* what;
        int targets;
        int moves;
        int kept;
        int draws;
    };
    const Case cases[] = {
        {"3 moves, 10 chips", 10, 3, 3, 7},
        {"10 moves, 3 chips", 3, 10, 3, 0},
        {"as many moves as chips", 4, 4, 4, 0},
        {"0 moves", 5, 0, 0, 0},
        {"0 moves, no chips", 0, 0, 0, 0},
        {"1 move", 6, 1, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> targets;
        for (int i = 0; i < c.targets; ++i) targets.push_back(i);
        int draws = 0;
        // Always the highest index offered: it must stay below the last one.
        const std::vector<int> kept = BonusPlan::Trim(targets, c.moves, [&](int min, int max) {
            ++draws;
            EXPECT_EQ(min, 0);
            EXPECT_GE(max, 1);
            return max - 1;
        });
        EXPECT_EQ(static_cast<int>(kept.size()), c.kept);
        EXPECT_EQ(draws, c.draws);
        if (!kept.empty()) {
            EXPECT_EQ(kept.back(), c.targets - 1);
        }
    }
}

TEST(BonusPlanCases, TopIndexIsTheHighestRowThenTheSmallestColumn) {
    EXPECT_EQ(BonusPlan::TopIndex({}), -1);
    EXPECT_EQ(BonusPlan::TopIndex({int2(3, 1), int2(0, 1)}), 1);
    EXPECT_EQ(BonusPlan::TopIndex({int2(0, 0), int2(4, 2), int2(1, 2), int2(2, 1)}), 2);
}

// A bomb for the collapse: it notes when it goes off, may leave a new bomb behind, and is gone.
class NotingBomb : public SlotTest::TestChip, public IBomb {
public:
    static inline std::vector<std::pair<int2, int>> exploded;
    int2 spawnAt{-1, -1};

    Engine::Routine Explode() override {
        Slot* own = slot.Get();
        exploded.emplace_back(own ? own->position : int2(-1, -1), Engine::Time::FrameCount());
        if (spawnAt.x >= 0) Place(Slot::HasSlot(spawnAt.x, spawnAt.y));
        Kill();
        co_return;
    }
    std::vector<Slot*> GetExplodeScope() override { return {}; }

    static NotingBomb* Place(Slot* at, int2 spawn = {-1, -1}) {
        if (Slot* old = at; old && old->chip()) old->chip()->Kill();
        auto* bomb = SlotTest::MakePiece<NotingBomb>("bomb");
        bomb->spawnAt = spawn;
        bomb->Setup(at, nullptr);
        return bomb;
    }
};

// The bonus on a board of the game's pieces with a level session of `moves` moves.
class BonusBoard : public BoosterBoard {
public:
    BombsBonus* bonus = nullptr;

    bool Begin(const std::vector<std::string>& rows, int moves) {
        if (!Make(rows)) return false;
        BeginSession(moves);
        bonus = Engine::GameObject::Create("BombBonus")->AddComponent<BombsBonus>();
        bonus->bombTypes = {37, 38, 39};
        ILiveContent::Add(bonus);
        return true;
    }
    LevelRule* Rule() const { return SessionInfo::current->rule.Get(); }
    // Runs the bonus to its end (at most `limit` seconds); true when it ended.
    bool RunBonus(float limit = 20.f) {
        m_bonus = bonus->StartCoroutine(bonus->Logic());
        for (int i = 0; i < static_cast<int>(limit * 60) && m_bonus.IsRunning(); ++i) runtime.StepFrames(1);
        return !m_bonus.IsRunning();
    }
    Engine::Coroutine m_bonus;
};

// The moves left become rockets on plain chips, one move each: never more than the moves left nor
// more than the chips there are; with no moves nothing is drawn and nothing is spent. Without the
// HUD's emitter each rocket appears in its slot at once, so the phase always ends.
TEST(BombsBonusCases, MovesLeftBecomeRocketsOnPlainChips) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int moves;
        int spent;
    };
    const Case cases[] = {
        {"3 moves, 10 chips", {"r g b y p", "g b y p r"}, 3, 3},
        {"10 moves, 3 chips", {"r S S", "S g S", "S S b"}, 10, 3},
        {"0 moves", {"r g", "b y"}, 0, 0},
        {"no plain chips", {"S S", "S S"}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BonusBoard board;
        ASSERT_TRUE(board.Begin(c.rows, c.moves));
        const int before = BombsBonus::rocketsAdded;
        ASSERT_TRUE(board.RunBonus());
        EXPECT_EQ(board.Moves(), c.moves - c.spent);
        // A rocket is counted only where the rocket's template could be placed.
        EXPECT_LE(BombsBonus::rocketsAdded - before, c.spent);
        EXPECT_FALSE(board.Logged("Range")) << "an empty range was drawn from";
    }
}

// A tap that skips the bonus during the rocket phase ends it within 0.4 s (and a frame), the moves not
// yet turned into rockets left unspent.
TEST(BombsBonusCases, SkipEndsTheRocketPhaseWithinFourTenths) {
    BonusBoard board;
    ASSERT_TRUE(board.Begin({"r g b y p", "g b y p r"}, 8));
    board.m_bonus = board.bonus->StartCoroutine(board.bonus->Logic());
    board.Seconds(0.5f);
    const int spentBeforeSkip = 8 - board.Moves();
    EXPECT_GE(spentBeforeSkip, 1);
    board.Rule()->isSkip = true;
    board.Seconds(0.4f + 0.4f + 2.f / 60.f);
    EXPECT_FALSE(board.m_bonus.IsRunning());
    EXPECT_LE(8 - board.Moves(), spentBeforeSkip + 1);
    EXPECT_GT(board.Moves(), 0);
}

// The collapse sets off one bomb at a time, 0.2 s apart, the highest first (the smallest column
// within a row); a bomb left behind by an explosion is found on the next pass.
TEST(BombsBonusCases, CollapseSetsOffTheTopBombFirstIncludingNewOnes) {
    BonusBoard board;
    ASSERT_TRUE(board.Begin({"r g b", "g b y", "b y p"}, 0));
    NotingBomb::exploded.clear();
    NotingBomb::Place(board.At(2, 2));
    NotingBomb::Place(board.At(0, 2), {1, 0});
    NotingBomb::Place(board.At(1, 1));
    ASSERT_TRUE(board.RunBonus());
    const std::vector<int2> order = {{0, 2}, {2, 2}, {1, 1}, {1, 0}};
    ASSERT_EQ(NotingBomb::exploded.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(NotingBomb::exploded[i].first, order[i]) << i;
        if (i > 0) {
            const int gap = NotingBomb::exploded[i].second - NotingBomb::exploded[i - 1].second;
            EXPECT_GE(gap, 12) << i;
            EXPECT_LE(gap, 13) << i;
        }
    }
    EXPECT_TRUE(board.bonus->IsComplete());
}

// With no bomb kinds listed the bonus is complete at once; otherwise only once the moves are used up
// and no bomb is left.
TEST(BombsBonusCases, IsComplete) {
    BonusBoard board;
    ASSERT_TRUE(board.Begin({"r g", "b y"}, 2));
    EXPECT_FALSE(board.bonus->IsComplete());
    board.bonus->bombTypes.clear();
    EXPECT_TRUE(board.bonus->IsComplete());
    board.bonus->bombTypes = {37, 38, 39};
    SessionInfo::current->BurnMove();
    SessionInfo::current->BurnMove();
    EXPECT_TRUE(board.bonus->IsComplete());
    NotingBomb::Place(board.At(0, 0));
    EXPECT_FALSE(board.bonus->IsComplete());
}

} // namespace

namespace {

class BonusSteps {
public:
    int steps = 0;
    BonusSteps() { EventManager::Subscribe(EventManagerType::LevelBonusStep, this, &BonusSteps::On); }
    ~BonusSteps() { EventManager::Unsubscribe(EventManagerType::LevelBonusStep, this, &BonusSteps::On); }
    void On(const std::any&) { ++steps; }
};

// The game's own bombs in the bonus phase: every bomb that goes off, the ones set off by another's
// blast included, adds its coins to the level's clear reward once (bomb 3, rocket 2) and raises one
// bonus step.
TEST(BombsBonusCases, EveryBombSetOffPaysItsCoinsOnce) {
    BonusBoard board;
    ASSERT_TRUE(board.Begin({"r g b y", "g b y p", "b y p r", "y p r g"}, 0));
    ASSERT_NE(BoosterSupport::AddPiece(38, board.At(0, 3)), nullptr);
    ASSERT_NE(BoosterSupport::AddPiece(38, board.At(1, 3)), nullptr);
    ASSERT_NE(BoosterSupport::AddPiece(37, board.At(3, 0)), nullptr);
    board.Rule()->mode = PlayingMode::Bonus;
    LevelHelper& helper = *LevelHelper::Inst();
    const int before = helper.LevelClearReward;
    BonusSteps steps;
    ASSERT_TRUE(board.RunBonus());
    EXPECT_EQ(helper.LevelClearReward - before, CoinBonus::BombCoin * 2 + CoinBonus::RocketCoin);
    EXPECT_EQ(steps.steps, 3);
    EXPECT_TRUE(ILiveContent::GetAll<IBomb>().empty());
}

} // namespace

namespace {

// With an emitter the rocket flies 0.3 s to its chip and lands there; when the flight's effect cannot
// be shown it lands at once instead of leaving the bonus waiting for it.
TEST(BombsBonusCases, ARocketWhoseFlightIsMissingLandsAtOnce) {
    struct Case {
        const char* what;
        bool effects;
        float landsAfter;
    };
    const Case cases[] = {{"flight shown", true, 0.5f}, {"flight missing", false, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BonusBoard board;
        ASSERT_TRUE(board.Begin({"r g", "b y"}, 1));
        if (!c.effects)
            EffectManager::SetSource({[](const std::string&, bool) -> Engine::GameObject* { return nullptr; },
                                      [](Engine::GameObject* go) { Engine::Object::DestroyImmediate(go); }});
        BombsBonus::emitterPoint = [] { return std::optional<Engine::Vector3>(Engine::Vector3{0, 6, 0}); };
        const int start = Engine::Time::FrameCount();
        const bool ended = board.RunBonus();
        BombsBonus::emitterPoint = nullptr;
        ASSERT_TRUE(ended);
        EXPECT_EQ(board.Moves(), 0);
        // The chip under the rocket is replaced the moment the rocket lands.
        ASSERT_FALSE(board.hits.empty());
        const float landed = static_cast<float>(board.hits.front().frame - start) / 60.f;
        EXPECT_GE(landed, c.landsAfter - 1.f / 60.f);
        EXPECT_LE(landed, c.landsAfter + 3.f / 60.f);
    }
}

} // namespace
