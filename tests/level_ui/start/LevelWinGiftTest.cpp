/*
 * Checks how the streak gift moves from one streak value to another: its progress text, fill
 * amount, icon images and the animation state it plays. Each gift is instantiated from its
 * template, given a frame, then driven through SetState while the runtime steps frames. One test
 * compares the settled result for a table of changes, the other samples a single change at its
 * start, midway and at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/render/Sprite.h"
#include "src/level_ui/start/LevelWinGift.h"
#include "support/PanelTestSupport.h"

namespace {

class WinGift : public ::testing::Test {
protected:
    void SetUp() override { PanelTest::MakeUIManager(rt); }

    // Returns null when the template cannot be instantiated or carries no gift component, so
    // callers assert on it before use.
    LevelWinGift* Make() {
        Engine::GameObject* go = Engine::InstantiateTemplate("Prefab/Common/LevelWinGift");
        return go ? go->GetComponent<LevelWinGift>() : nullptr;
    }
    static std::string SpriteOf(Engine::UI::Image* image) {
        return image && image->Sprite() ? image->Sprite()->Name() : "<none>";
    }

    // Declared before the runtime, so it is destroyed after it and the content outlasts the
    // objects using it.
    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
};

// A change of streak shows the old icon, and the win or lose state reveals the new one once the bar
// has filled; equal values show the icon at once, values outside 0..3 are held to it.
TEST_F(WinGift, TheIconFollowsTheStreak) {
    // An empty state means that no icon animation was played.
    struct Case {
        int from, to;
        bool animated;
        std::string state;
        bool icon0Shown, icon1Shown;
        std::string shownSprite, text;
        float fill;
    };
    // Holding happens before comparing: 5 to 7 becomes 3 to 3, and -1 to 0 becomes 0 to 0, so
    // neither plays a state although both ask for animation. The 0 to 1 row is not animated, yet
    // still plays the win state.
    const std::vector<Case> cases = {
        {2, 2, false, "", false, true, "reward_icon2", "2/3", 2 * 0.3333334f},
        {1, 2, true, "LevelWinGiftIcon_Win", false, true, "reward_icon2", "2/3", 2 * 0.3333334f},
        {2, 0, true, "LevelWinGiftIcon_Lose", true, false, "reward_icon0", "0/3", 0.f},
        {0, 1, false, "LevelWinGiftIcon_Win", false, true, "reward_icon1", "1/3", 0.3333334f},
        {5, 7, true, "", false, true, "reward_icon3", "3/3", 1.f},
        {-1, 0, true, "", false, true, "reward_icon0", "0/3", 0.f},
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.from) + " to " + std::to_string(c.to);
        LevelWinGift* gift = Make();
        ASSERT_NE(gift, nullptr);
        rt.StepFrames(1);
        gift->SetState(c.from, c.to, c.animated);
        // Long enough for the bar to fill and the icon state to finish, so only the settled look
        // is compared.
        rt.StepFrames(90);
        LevelWinGiftIcon* icon = gift->_icon.Get();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->PlayedState(), c.state) << at;
        EXPECT_EQ(icon->_icon0->gameObject()->ActiveSelf(), c.icon0Shown) << at;
        EXPECT_EQ(icon->_icon1->gameObject()->ActiveSelf(), c.icon1Shown) << at;
        // A loss settles on the first icon and the other cases on the second, so the sprite is
        // read from whichever is expected to be visible.
        Engine::UI::Image* shown = c.icon0Shown ? icon->_icon0.Get() : icon->_icon1.Get();
        EXPECT_NE(SpriteOf(shown).find(c.shownSprite), std::string::npos) << at << " " << SpriteOf(shown);
        EXPECT_EQ(gift->_progressText->GetText(), c.text) << at;
        EXPECT_FLOAT_EQ(gift->_fillImage->FillAmount(), c.fill) << at;
        Engine::Object::Destroy(gift->gameObject());
        rt.StepFrames(1);
    }
}

// An animated change shows where it starts until the bar has filled.
TEST_F(WinGift, AnAnimatedChangeStartsFromTheOldStreak) {
    LevelWinGift* gift = Make();
    ASSERT_NE(gift, nullptr);
    rt.StepFrames(1);
    gift->SetState(1, 3, true);
    EXPECT_EQ(gift->_progressText->GetText(), "1/3");
    EXPECT_FLOAT_EQ(gift->_fillImage->FillAmount(), 0.3333334f);
    // Stops partway: the fill must lie strictly between 1/3 and full, with no icon state played
    // yet.
    rt.StepFrames(15);
    EXPECT_GT(gift->_fillImage->FillAmount(), 0.3333334f);
    EXPECT_LT(gift->_fillImage->FillAmount(), 1.f);
    EXPECT_EQ(gift->_icon->PlayedState(), "");
    // Brings the total to 90 frames, the same wait as in the table test.
    rt.StepFrames(75);
    EXPECT_EQ(gift->_progressText->GetText(), "3/3");
    EXPECT_EQ(gift->_icon->PlayedState(), "LevelWinGiftIcon_Win");
}

} // namespace
