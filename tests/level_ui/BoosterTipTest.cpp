#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/app/EventManager.h"
#include "src/app/EventManagerType.h"
#include "src/level_ui/GameCamera.h"
#include "src/level_ui/booster/BoosterTip.h"
#include "src/tables/LanguageTool.h"
#include "support/PanelTestSupport.h"

namespace {

constexpr const char* kTip = "Prefab/PlayUI/Item/BoosterTip";

class BoosterTips : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        Engine::GameObject* cameras = Engine::GameObject::Create("cameras");
        field = cameras->AddComponent<Engine::Camera>();
        field->SetDepth(GameCamera::kNormalRank[1]);
        // Seen only through its depth: it draws nothing over the tip's picture.
        field->SetClearFlags(Engine::CameraClearFlags::Nothing);
        field->SetCullingMask(0);
        auto* gameCamera = cameras->AddComponent<GameCamera>();
        gameCamera->fieldCamera = field;
        Engine::GameObject* go = Engine::InstantiateTemplate(kTip);
        tip = go ? go->GetComponent<BoosterTip>() : nullptr;
    }
    // Whether the level camera has the board above the tip's mask.
    bool BoardAbove() const { return field->Depth() == GameCamera::kBoosterTipRank[1]; }
    float BoxY() { return tip->titleContainer->AnchoredPosition().y; }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    BoosterTip* tip = nullptr;
    Engine::Camera* field = nullptr;
};

TEST_F(BoosterTips, TheTemplateValidates) {
    auto t = Engine::Assets::Load<Engine::Template>(kTip);
    ASSERT_NE(t, nullptr);
    for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
        ADD_FAILURE() << issue.node << ": " << issue.message;
}

// A targeted booster slides the box in over the mask and raises the board; the cancel slides it
// out, then the tip hides and the board goes back under the mask.
TEST_F(BoosterTips, ATargetedBoosterShowsAndHidesWithTheBoardAbove) {
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->Init());
    EXPECT_FALSE(tip->gameObject()->ActiveSelf());
    const float rest = tip->originTipPos.y;
    const float height = tip->titleContainer->Size().y;
    EXPECT_FLOAT_EQ(tip->hideTargetPos.y, rest + height);

    tip->show(201);
    EXPECT_TRUE(tip->gameObject()->ActiveSelf());
    EXPECT_FALSE(PanelTest::Shown(tip, "ShuffleButton"));
    EXPECT_EQ(PanelTest::TextAt(tip, "infoBg/title"), Framework::Tables::LanguageTool::Get("Hammer"));
    EXPECT_EQ(PanelTest::TextAt(tip, "infoBg/description"), "Smash any one piece.");
    rt.StepFrames(static_cast<int>(1.0 * 60));
    EXPECT_NEAR(BoxY(), rest, 0.5f);
    EXPECT_NEAR(tip->maskImage->Color().a, 0.8f, 0.01f);
    EXPECT_TRUE(BoardAbove());

    EventManager::Fire(EventManagerType::BoosterCancle);
    EXPECT_FALSE(tip->selected);
    rt.StepFrames(static_cast<int>(0.7 * 60));
    EXPECT_FALSE(tip->gameObject()->ActiveSelf());
    EXPECT_NEAR(BoxY(), tip->hideTargetPos.y, 0.5f);
    EXPECT_FALSE(BoardAbove());
}

// The shuffle shows its launch button and leaves the board under the mask; its button launches.
TEST_F(BoosterTips, TheShuffleShowsItsButtonAndLaunchesFromIt) {
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->Init());
    int launches = 0;
    EventManager::Subscribe(EventManagerType::BoosterLaunch, EventManager::Handler([&](const std::any&) { ++launches; }));
    tip->show(205);
    rt.StepFrames(static_cast<int>(1.0 * 60));
    EXPECT_TRUE(PanelTest::Shown(tip, "ShuffleButton"));
    EXPECT_NEAR(tip->maskImage->Color().a, 0.9f, 0.01f);
    EXPECT_FALSE(tip->BoardRaised());
    ASSERT_TRUE(PanelTest::Press(tip, "ShuffleButton"));
    EXPECT_EQ(launches, 1);
    EXPECT_FALSE(tip->selected);
    rt.StepFrames(static_cast<int>(0.7 * 60));
    EXPECT_FALSE(tip->gameObject()->ActiveSelf());
    EXPECT_FALSE(BoardAbove());
    EventManager::Unsubscribe(EventManagerType::BoosterLaunch);
}

// A level that ends mid-slide takes the tip away at once, the board back under the mask.
TEST_F(BoosterTips, TheLevelEndTakesTheTipAway) {
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->Init());
    tip->show(201);
    rt.StepFrames(12);
    EXPECT_TRUE(BoardAbove());
    EventManager::Fire(EventManagerType::LevelComplete);
    EXPECT_FALSE(tip->selected);
    EXPECT_FALSE(tip->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(BoxY(), tip->hideTargetPos.y);
    EXPECT_FLOAT_EQ(tip->maskImage->Color().a, 0.f);
    EXPECT_FALSE(BoardAbove());
    rt.StepFrames(60);
    EXPECT_FLOAT_EQ(BoxY(), tip->hideTargetPos.y) << "no slide runs on after the end";
    // The next level's booster shows again.
    tip->show(202);
    EXPECT_TRUE(tip->gameObject()->ActiveSelf());
}

// Goods without keys keep the texts shown before.
TEST_F(BoosterTips, GoodsWithoutKeysKeepThePreviousTexts) {
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->Init());
    tip->show(202);
    const std::string title = PanelTest::TextAt(tip, "infoBg/title");
    tip->show(204);
    EXPECT_EQ(PanelTest::TextAt(tip, "infoBg/title"), title);
}

// Clearing (the level menu closes, or the level ends with a booster selected) puts the box back,
// the board back under the mask and stops listening; a missing part refuses to init.
TEST_F(BoosterTips, ClearRestoresAndAMissingPartRefuses) {
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->Init());
    tip->show(201);
    rt.StepFrames(static_cast<int>(0.2 * 60));
    EXPECT_TRUE(BoardAbove());
    tip->Clear();
    EXPECT_FALSE(tip->Initted);
    EXPECT_FLOAT_EQ(BoxY(), tip->originTipPos.y);
    EXPECT_FALSE(BoardAbove());
    tip->show(201);
    EXPECT_FALSE(tip->selected) << "a cleared tip shows nothing";

    Engine::GameObject::Destroy(tip->gameObject()->FindChild("infoBg/description"));
    rt.StepFrames(1);
    EXPECT_FALSE(tip->Init());
}

} // namespace

namespace {

// The hammer's tip over the level screen's layer, once it has slid in.
TEST_F(BoosterTips, TheHammerTipLooksAsCheckedIn) {
    ASSERT_NE(tip, nullptr);
    tip->gameObject()->SetParent(ui->GetCommonLayer()->gameObject(), false);
    ASSERT_TRUE(tip->Init());
    tip->show(201);
    rt.StepFrames(60);
    PanelTest::ExpectGolden("level_ui", "hammer_tip");
}

} // namespace
