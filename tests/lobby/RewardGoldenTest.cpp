/*
 * Brings each reward widget or panel to a chosen moment and compares the drawn frame with a stored
 * picture. Widgets are created straight on a layer, while panels open through the manager with
 * their rewards as arguments. The waits between the calls decide which moment is drawn, so
 * changing one can change the picture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Instantiate.h"
#include "src/lobby/ChestBox.h"
#include "src/lobby/GiftBox.h"
#include "src/lobby/GrandTaskBar.h"
#include "src/lobby/GrandTaskLogic.h"
#include "src/storage/TimeLogic.h"
#include "src/lobby/GrandTaskTarget.h"
#include "src/lobby/UIGrandRewardPanel.h"
#include "src/lobby/UIGrandTaskStartPanel.h"
#include "src/ui/UIManager.h"

namespace {

// The reward widgets drawn by the software renderer at their telling moments.
class RewardGolden : public PanelFixture {
protected:
    Engine::GameObject* Make(const char* path, Engine::UI::RectTransform* layer) {
        return Engine::InstantiateTemplate(path, layer->gameObject());
    }
};

TEST_F(RewardGolden, SpreadGiftBox) {
    auto* box = Make(GiftBox::Path, ui->GetCommonLayer())->GetComponent<GiftBox>();
    box->Show(RewardLogic::Rewards{{"Coin", 250},  {"Rocket", 1}, {"Bomb", 1},   {"Magnet", 1},
                                   {"Hammer", 1},  {"Glove", 1},  {"Clover", 1}, {"BuffLife", 30}});
    // The box gets 72 frames after Show before it is opened, and the spread then has 180 to come
    // to rest.
    Seconds(1.2);
    box->PlayGiftBoxOpen();
    Seconds(3);
    PanelTest::ExpectGolden("lobby", "reward_giftbox_spread");
}

TEST_F(RewardGolden, OpenChest) {
    auto* chest = Make(ChestBox::Path, ui->GetCommonLayer())->GetComponent<ChestBox>();
    // The kind of chest is chosen first, then it is shown, and only then opened.
    chest->Init("ChestGold");
    chest->Show();
    Seconds(0.5);
    chest->Open();
    Seconds(3);
    PanelTest::ExpectGolden("lobby", "reward_chest_open");
}

TEST_F(RewardGolden, TargetFlightMidShow) {
    SetPlayerLevel(12);
    Engine::GameObject* holder = Engine::GameObject::Create("Holder", ui->GetCommonLayer()->gameObject());
    holder->AddComponent<Engine::UI::RectTransform>();
    Engine::GameObject* barGo = Engine::GameObject::Create("GrandTaskBar", holder);
    barGo->AddComponent<Engine::UI::RectTransform>();
    auto* target = Make(GrandTaskTarget::Path, ui->GetTopLayer())->GetComponent<GrandTaskTarget>();
    target->InitFlight(7, barGo->AddComponent<GrandTaskBar>());
    target->PlayFlight();
    // No settling here: 36 frames after the start the count is still on show, which is the moment
    // wanted.
    Seconds(0.6);
    PanelTest::ExpectGolden("lobby", "reward_target_flight");
}

TEST_F(RewardGolden, GrandRewardPanelWithPlainRewards) {
    // std::any gives its value back only as the exact type stored, so the map type is spelled out
    // instead of passing a bare list.
    Show<UIGrandRewardPanel>(UIGrandRewardPanel::Path,
                             UIArgs{std::any(std::map<std::string, int>{{"Coin", 300}, {"Hammer", 2}, {"BuffReward", 30}})});
    Seconds(1.5);
    PanelTest::ExpectGolden("lobby", "reward_grand_panel");
}

TEST_F(RewardGolden, GrandRewardPanelWithAChest) {
    auto* panel = Show<UIGrandRewardPanel>(UIGrandRewardPanel::Path,
                                           UIArgs{std::any(std::map<std::string, int>{{"ChestSilver", 1}})});
    Seconds(1);
    // The chest panel gets a second to appear, then the press on its mask moves it on, and three
    // more seconds pass before the picture.
    PanelTest::Press(panel, "Mask");
    Seconds(3);
    PanelTest::ExpectGolden("lobby", "reward_grand_panel_chest");
}

TEST_F(RewardGolden, GrandTaskStartPanel) {
    GrandTaskModel model;
    model.TaskId = 1;
    model.TargetCount = 8;
    // Two days and three hours from now, whatever the clock says.
    model.EndTime = TimeLogic::Inst()->Now() + (2 * 24 + 3) * 3600 + 30;
    GrandTaskLogic::Inst()->UpdateGrandTask(model);
    Show<UIGrandTaskStartPanel>(UIGrandTaskStartPanel::Path);
    Settle();
    PanelTest::ExpectGolden("lobby", "reward_grand_start");
}

} // namespace
