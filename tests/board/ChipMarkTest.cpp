/*
 * Checks the bomb-chain mark that a chip carries: where it is attached, how it sorts and when it
 * is handed back. The fixture replaces the effect table and the effect source, so marks are built
 * here and recorded in made and recycled. Adding a mark goes through the source's first function
 * and clearing goes through its second. Both are undone in TearDown.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "src/board/effects/EffectManager.h"
#include "src/tables/Table.h"
#include "tests/board/TestPieces.h"

using namespace SlotTest;

namespace {

// The bomb-chain mark: effect row 42 from an effect source that counts what it hands out and back.
class ChipMark : public ::testing::Test {
protected:
    void SetUp() override {
        ::Table::EffectAndSound.Clear();
        ::Table::EffectAndSound.Init(R"([{"Id": 42, "name": "BombChain", "effectName": "FX/BombChain", "Sound_ID": 0}])");
        ::Table::EffectAndSound.Inited = true;
        // The first function supplies an effect and the second takes it back. Both capture the
        // fixture, so they must not stay installed after it is gone.
        EffectManager::SetSource({[this](const std::string&, bool cache) {
                                      EXPECT_FALSE(cache) << "the mark is never cached";
                                      auto* mark = Engine::GameObject::Create("mark");
                                      // The renderer sits on a child object, which is why
                                      // MarkOrder searches the children for it.
                                      auto* sparks = Engine::GameObject::Create("sparks", mark);
                                      sparks->AddComponent<Engine::ParticleSystem>();
                                      sparks->AddComponent<Engine::ParticleSystemRenderer>();
                                      made.push_back(mark);
                                      return mark;
                                  },
                                  [this](Engine::GameObject* mark) { recycled.push_back(mark); }});
    }
    void TearDown() override {
        EffectManager::SetSource({});
        ::Table::EffectAndSound.Clear();
    }
    static int MarkOrder(IChip* chip) {
        return chip->bombChainEffect->GetComponentInChildren<Engine::ParticleSystemRenderer>(true)->SortingOrder();
    }

    Engine::Runtime rt;
    std::vector<Engine::GameObject*> made, recycled;
};

TEST_F(ChipMark, SortsAboveTheChipsRowAndFollowsItDown) {
    Board board(Column(9));
    auto* chip = MakePiece<TestChip>("chip");
    chip->Setup(board(0, 8), nullptr);
    chip->AddBombChainEffect();
    ASSERT_TRUE(chip->isHasBombChainEffect);
    EXPECT_EQ(chip->bombChainEffect->Parent(), chip->gameObject());
    // The order grows by 10 per row: 20 in row 0 and 20 + 8 * 10 = 100 in row 8.
    EXPECT_EQ(MarkOrder(chip), 100);
    // The mark is not added again; moving the chip to another slot must be enough to re-sort it.
    board(0, 0)->SetChip(chip);
    EXPECT_EQ(MarkOrder(chip), 20) << "the slot re-sorts its chip and the mark with it";
}

TEST_F(ChipMark, ANewMarkReplacesTheOldAndClearingHandsItBack) {
    Board board(Column(1));
    auto* chip = MakePiece<TestChip>("chip");
    chip->Setup(board(0, 0), nullptr);
    chip->AddBombChainEffect();
    chip->AddBombChainEffect();
    ASSERT_EQ(made.size(), 2u);
    // The replaced mark goes back exactly once and the new one is not among those returned, so no
    // mark is lost when one is added twice.
    EXPECT_EQ(recycled, std::vector<Engine::GameObject*>{made[0]});
    EXPECT_EQ(chip->bombChainEffect.Get(), made[1]);
    chip->ClearBombChainEffect();
    EXPECT_EQ(recycled.size(), 2u);
    EXPECT_FALSE(chip->isHasBombChainEffect);
    EXPECT_FALSE(chip->bombChainEffect);
    chip->ClearBombChainEffect(); // nothing attached: nothing happens
    EXPECT_EQ(recycled.size(), 2u);
}

} // namespace
