/*
 * Tests the helpers that fit backgrounds to the screen, the simulated notch and a global reference
 * to a UI object. The fitting helpers are checked first through their static size or scale
 * functions, then as components on real objects. The component tests change the resolution or the
 * scale after the first fit to show that it is not repeated. Screen resolution and the notch flag
 * are static, so each test sets the values it needs.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/core/Scene.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/ScreenFit.h"

namespace {

// The choice rests on height / width in whole numbers: 2340 / 1080 gives 2 and stretches the
// height, while 1920 / 1080 gives 1 and 720 / 1280 gives 0, and both of those scale the width.
TEST(ScaleFitTest, TallScreensStretchHeightOthersWidth) {
    const struct {
        int w, h;
        float x, y;
    } cases[] = {
        {1080, 1920, 1280.0f / 1920 * 1080 / 720, 1},
        {1080, 2340, 1, 720.0f / 1080 * 2340 / 1280}, // 1.21875
        {1000, 1999, 1280.0f / 1999 * 1000 / 720, 1}, // 1999 / 1000 truncates to 1
        {1280, 720, 1280.0f / 720 * 1280 / 720, 1},
    };
    for (const auto& c : cases) {
        Engine::Vector3 s = ScaleFit::ScaleFor(c.w, c.h);
        EXPECT_FLOAT_EQ(s.x, c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.y, c.y) << c.w << "x" << c.h;
    }
    EXPECT_FLOAT_EQ(ScaleFit::ScaleFor(1080, 2340).y, 1.21875f);
}

TEST(ScaleFitTest, AppliesOnceWhenFirstActive) {
    Engine::Runtime rt;
    Engine::Screen::SetResolution(1080, 2340);
    Engine::GameObject* go = Engine::GameObject::Create("Bg");
    go->AddComponent<ScaleFit>();
    // A second fit at this size would set y back to 1, so finding 1.21875 after two frames proves
    // that the first one stayed.
    Engine::Screen::SetResolution(1280, 720);
    rt.StepFrames(2);
    EXPECT_FLOAT_EQ(go->transform()->LocalScale().y, 1.21875f);
}

TEST(BgScreenFitTest, CoversTheScreenAtTheTargetShape) {
    const struct {
        // The size keeps its 720:1280 shape and grows until it covers the screen's shape. For 1080
        // x 2340 the factor is (720 / 1280) / (1080 / 2340) = 1.21875, giving 877.5 x 1560.
        Engine::Vector2 rect, screen, expected;
    } cases[] = {
        {{720, 1280}, {1080, 2340}, {877.5f, 1560}},
        {{720, 1280}, {1080, 1920}, {720, 1280}},
        {{720, 1280}, {1536, 2048}, {960, 1706.6666f}}, // a wider screen: the width grows
    };
    for (const auto& c : cases) {
        Engine::Vector2 got = BgScreenFit::SizeFor(c.rect, {720, 1280}, c.screen);
        EXPECT_NEAR(got.x, c.expected.x, 0.01) << c.screen.x;
        EXPECT_NEAR(got.y, c.expected.y, 0.01) << c.screen.x;
    }

    Engine::Runtime rt;
    Engine::Screen::SetResolution(1080, 2340);
    Engine::GameObject* go = Engine::UI::CreateUIObject("Bg");
    go->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({720, 1280});
    go->AddComponent<BgScreenFit>();
    // The size read below still belongs to 1080 x 2340, so the fit happened while the component
    // was being added.
    Engine::Screen::SetResolution(1280, 720);
    Engine::Vector2 size = go->GetComponent<Engine::UI::RectTransform>()->Size();
    EXPECT_NEAR(size.x, 877.5f, 0.01);
    EXPECT_NEAR(size.y, 1560, 0.01);
}

TEST(AdjustBgSizeTest, ScalesToCoverTheCanvas) {
    // The larger of the two ratios wins: 1280 / 1558 is below 720 / 720, so the scale is 1. At a
    // width of 1920 the width ratio, about 1.23, takes over.
    EXPECT_FLOAT_EQ(AdjustBgSize::ScaleFor({1280, 720}, {1558, 720}), 1.0f);
    EXPECT_FLOAT_EQ(AdjustBgSize::ScaleFor({1920, 720}, {1558, 720}), 1920.0f / 1558);

    UITest::ScopedConfig config;
    UITest::ScopedContent content;
    Engine::Runtime rt;
    UIManager* ui = UITest::MakeUIManager(rt);
    Engine::GameObject* bg = Engine::UI::CreateUIObject("Bg", ui->CommonLayer->gameObject());
    bg->AddComponent<Engine::UI::Image>();
    // Starting from 3 makes the later 1 a result of the fit and not the default scale.
    bg->transform()->SetLocalScale({3, 3, 1});
    auto* fit = bg->AddComponent<AdjustBgSize>();
    EXPECT_FLOAT_EQ(bg->transform()->LocalScale().x, 1.0f);
    // Once: enabling again does not fit again.
    bg->transform()->SetLocalScale({2, 2, 1});
    fit->SetEnabled(false);
    fit->SetEnabled(true);
    EXPECT_FLOAT_EQ(bg->transform()->LocalScale().x, 2.0f);

    // Without an image nothing happens.
    Engine::GameObject* plain = Engine::UI::CreateUIObject("Plain", ui->CommonLayer->gameObject());
    plain->transform()->SetLocalScale({3, 3, 1});
    plain->AddComponent<AdjustBgSize>();
    EXPECT_FLOAT_EQ(plain->transform()->LocalScale().x, 3.0f);
}

TEST(ChinScreenSimulateTest, TheNotchIsMadeOnceAndTheFlagSet) {
    Engine::Runtime rt;
    ChinScreenSimulate::SimulateChinScreen = false;
    ChinScreenSimulate::OpenSimulate(); // no panel manager: only the flag
    EXPECT_TRUE(ChinScreenSimulate::SimulateChinScreen);
    EXPECT_EQ(Engine::GameObject::Find(ChinScreenSimulate::ObjectName), nullptr);
    ChinScreenSimulate::CreateSimulateUI();
    // The second call must find the existing notch; the count over the persistent scene's roots
    // below would otherwise be 2.
    ChinScreenSimulate::CreateSimulateUI();
    Engine::GameObject* notch = Engine::GameObject::Find(ChinScreenSimulate::ObjectName);
    ASSERT_NE(notch, nullptr);
    EXPECT_TRUE(notch->IsPersistent());
    Engine::GameObject* n = notch->FindChild("Notch");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GetComponent<Engine::UI::RectTransform>()->Size().x, 328.0f);
    int count = 0;
    for (Engine::GameObject* root : rt.PersistentScene()->GetRootGameObjects())
        count += root->Name() == ChinScreenSimulate::ObjectName;
    EXPECT_EQ(count, 1);
    // The flag is static and outlives this test's runtime.
    ChinScreenSimulate::SimulateChinScreen = false;
}

TEST(GameRuntimeGlobalTest, PlacesEmptyOnceTheirObjectsGo) {
    Engine::Runtime rt;
    Engine::GameObject* icon = Engine::UI::CreateUIObject("StarIcon");
    GameRuntimeGlobal::TopStarRectTransform = icon->GetComponent<Engine::UI::RectTransform>();
    EXPECT_TRUE(GameRuntimeGlobal::TopStarRectTransform);
    Engine::Object::Destroy(icon);
    // The reference is checked after a frame has passed since Destroy, and must then read as empty
    // though nobody cleared it.
    rt.StepFrames(1);
    EXPECT_FALSE(GameRuntimeGlobal::TopStarRectTransform);
}

} // namespace
