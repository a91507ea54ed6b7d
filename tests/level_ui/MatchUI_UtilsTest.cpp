/*
 * Checks the link between reward names, numeric codes and sprite names against one shared table,
 * then checks that names and codes outside it give -1 or a null sprite. Both tests create a
 * ScopedGameContent before they ask for a sprite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "src/level_ui/MatchUI_Utils.h"
#include "support/PanelTestSupport.h"

namespace {

struct Reward {
    int code;
    std::string name;
    std::string sprite;
};

const std::vector<Reward> kRewards = {
    {1, "coin", "goods_show_ui_public_coins_big"},
    {2, "energy", "goods_ui_lobby_icon_life"},
    {3, "cash", "goods_banknode"},
    {4, "energy_infinite", "goods_energy"},
    {100, "rocket", "goods_rocket"},
    {101, "bomb", "goods_bomb"},
    {102, "disco", "goods_magnet"},
    {200, "hammer", "goods_show_hammer"},
    {201, "cropper", "goods_show_glove"},
    {202, "weight", "goods_show_biggerRocket"},
    {203, "block_buster", "goods_show_postpositionbomb"},
};

TEST(MatchUIUtils, EachRewardNameFindsItsCodeAndEveryCodeItsShippedSprite) {
    PanelTest::ScopedGameContent content;
    for (const Reward& r : kRewards) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(MatchUI_Utils::ParseEmailRewardType(r.name), r.code);
        EXPECT_EQ(MatchUI_Utils::SpriteName(r.code), r.sprite);
        auto sprite = MatchUI_Utils::Inst().GetSpriteByEmailRewardType(r.name);
        // A null sprite ends the whole test, not just this row, because the next line dereferences
        // it.
        ASSERT_NE(sprite, nullptr);
        // The table's name only has to occur somewhere in the loaded sprite's name, so a longer
        // full name passes too.
        EXPECT_NE(sprite->Name().find(r.sprite), std::string::npos) << sprite->Name();
    }
}

TEST(MatchUIUtils, OtherNamesAndCodesHaveNoneOfEither) {
    PanelTest::ScopedGameContent content;
    // Near misses: matching is exact, so a capital, a trailing space or a hyphen in place of the
    // underscore gives -1.
    for (const char* name : {"", "Coin", "coin ", "mover", "block-buster"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MatchUI_Utils::ParseEmailRewardType(name), -1);
        EXPECT_EQ(MatchUI_Utils::Inst().GetSpriteByEmailRewardType(name), nullptr);
    }
    for (int code : {0, -1, 5, 204, 301})
        EXPECT_EQ(MatchUI_Utils::Inst().GetGoodsIconSpriteByID(code), nullptr) << code;
}

} // namespace
