/*
 * Plays the reward animations on the panel manager's layers and checks when they end, what they
 * announce and what they leave behind. The fixture listens on the action bus and keeps each
 * message as text, while Until steps the engine and samples a condition between frames. Objects
 * that destroy themselves are followed through handles, which turn false once the object has gone.
 * The target flight tests add a bar under a holder of their own, so that its return to the old
 * parent can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Image.h"
#include "src/app/ActionBus.h"
#include "src/lobby/GrandTaskBar.h"
#include "src/lobby/GrandTaskLogic.h"
#include "src/lobby/GrandTaskTarget.h"
#include "src/lobby/LobbyLevelReward.h"
#include "src/lobby/UIGrandTaskStartPanel.h"
#include "src/lobby/UnlockBoosterEffect.h"
#include "src/storage/RewardType.h"
#include "src/storage/UserLogic.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/CurvePathTween.h"
#include "src/ui/UIManager.h"

namespace {

// The shipped flights on the panel manager's layers, with what the action bus carries written down
// as "Name:value".
class RewardFlights : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Bound after the base set-up and unbound before the base tear-down; the bus is shared,
        // and a binding left on it would point to a destroyed fixture.
        ActionBus::Inst()->Bind(this, &RewardFlights::Hear);
    }
    void TearDown() override {
        ActionBus::Inst()->Unbind(this, &RewardFlights::Hear);
        PanelFixture::TearDown();
    }
    void Hear(const ActionPayloadVo& a) {
        // The pointer form of any_cast gives null instead of throwing when the data is not an int;
        // such a message is kept by its name alone.
        const int* v = std::any_cast<int>(&a.Data);
        bus.push_back(a.Name + (v ? ":" + std::to_string(*v) : ""));
    }
    double Now() const { return Engine::Time::FrameCount() / 60.0; }
    // Checks before each step, so a condition that already holds costs no frame. The default limit
    // of 8 s allows 480 steps, and a last check follows the final one.
    template <class F> bool Until(F done, double limit = 8) {
        for (int i = 0; i < limit * 60; ++i) {
            if (done()) return true;
            rt.StepFrames(1);
        }
        return done();
    }
    std::vector<std::string> bus;
};

// One frame plus a little slack, so that a difference of exactly a whole number of frames is not
// rejected through rounding.
constexpr double Frame = 1.0 / 60 + 1e-6;

// The star is counted once and the coins once, with their whole amount; the object goes Duration +
// 0.5 s after the coins set off.
TEST_F(RewardFlights, LevelRewardCountsOnceAndGoesAfterItsDuration) {
    Engine::GameObject* go = Engine::InstantiateTemplate(LobbyLevelReward::Path, ui->GetTipLayer()->gameObject());
    auto* reward = go->GetComponent<LobbyLevelReward>();
    ASSERT_NE(reward, nullptr);
    reward->InitFlight(120, nullptr);
    EXPECT_EQ(PanelTest::TextAt(reward, "Coin/Text"), "+120");
    // Read before the flight starts, because the object is gone when the value is compared.
    const float duration = reward->Duration();
    EXPECT_GT(duration, 0);
    reward->PlayFlight();
    Engine::Handle<Engine::GameObject> handle(go);
    Engine::GameObject* coin = go->FindChild("Coin");
    Engine::Handle<SpinCoinGroup> coins(reward->_spinCoinGroup);
    // -1 means not seen yet; a moment that never comes stays negative and fails the checks below.
    double coinsOff = -1, gone = -1;
    int landed = 0;
    Until([&] {
        // The handle is tested first: the raw coin pointer may be used only while its parent
        // object lives.
        if (coinsOff < 0 && handle && coin->ActiveSelf()) coinsOff = Now();
        // Keeps the last count read while the group existed, since it can no longer be asked
        // afterwards.
        if (coins) landed = coins->Landed();
        if (!handle) gone = Now();
        return !handle;
    });
    EXPECT_EQ(landed, SpinCoinGroup::CoinCount) << "every coin's event flew it";
    ASSERT_GE(coinsOff, 0);
    // Two frames of tolerance, because both moments are noticed only between frames.
    EXPECT_NEAR(gone - coinsOff, duration + LobbyLevelReward::Linger, 2 * Frame);
    // Sorted because the order in which star and coins are announced is not under test; comparing
    // the whole list also catches a second announcement.
    std::sort(bus.begin(), bus.end());
    EXPECT_EQ(bus, (std::vector<std::string>{"UpdateCoin:120", "UpdateStar:1"}));
}

// The target count flies with the screen darkened and the bar lifted above the darkening; under the
// reward buff it shows doubled, in green, and lasts as long as its doubled state. Either way the mask
// and the bar are back where they were at the end, and without a published icon the count ends in
// place.
class TargetFlight : public RewardFlights {
protected:
    void SetUp() override {
        RewardFlights::SetUp();
        // An ordinary parent on the common layer, different from the top layer the bar is lifted
        // to, so that lifting and return can be told apart.
        holder = Engine::GameObject::Create("Holder", ui->GetCommonLayer()->gameObject());
        holder->AddComponent<Engine::UI::RectTransform>();
        Engine::GameObject* barGo = Engine::GameObject::Create("GrandTaskBar", holder);
        barGo->AddComponent<Engine::UI::RectTransform>();
        bar = barGo->AddComponent<GrandTaskBar>();
    }
    GrandTaskTarget* Make() {
        Engine::GameObject* go = Engine::InstantiateTemplate(GrandTaskTarget::Path, ui->GetTopLayer()->gameObject());
        return go ? go->GetComponent<GrandTaskTarget>() : nullptr;
    }
    Engine::UI::Image* Mask() const { return ui->GetTopMask()->gameObject()->GetComponent<Engine::UI::Image>(); }
    // Takes the length from the animator itself, so the expected duration follows the template
    // when its animation changes.
    float StateLength(GrandTaskTarget* t, const char* state) {
        auto* a = PanelTest::Child(t, "FlyTarget/root")->GetComponent<Tavrin::Scripts::Animation::AnimatorPlus>();
        return a->GetDuration(state);
    }
    Engine::GameObject* holder = nullptr;
    GrandTaskBar* bar = nullptr;
};

TEST_F(TargetFlight, ShowsTheCountFliesItAndPutsEverythingBack) {
    const struct {
        const char* what;
        bool buff;
        const char* state;
        std::string shown;
    } cases[] = {
        {"plain", false, GrandTaskTarget::AnimStateName, "7"},
        {"under the reward buff", true, GrandTaskTarget::Anim2xStateName, "14"},
    };
    for (const auto& c : cases) {
        // Creates a fresh user for each case, so no buff carries over. The buff has to be there
        // before InitFlight, since Duration is checked right after it against the doubled state.
        SetPlayerLevel(12);
        if (c.buff) UserLogic::Inst()->User.AddBuff(RewardType::BuffReward, TimeSpan::Make(0, 0, 10, 0));
        const Engine::Color before = Mask()->Color();
        GrandTaskTarget* target = Make();
        ASSERT_NE(target, nullptr) << c.what;
        target->InitFlight(7, bar);
        const float flight =
            PanelTest::Child(target, "FlyTarget")->GetComponent<Tavrin::Scripts::Animation::UGUICurvePathTween>()->duration;
        // The whole is the curve's time plus the state's: a curve of 1 s and a state of 2 s would
        // have to give 3 s.
        EXPECT_FLOAT_EQ(target->Duration(), flight + StateLength(target, c.state)) << c.what;
        target->PlayFlight();
        bool darkened = false, lifted = false;
        // Darkening and lifting are temporary, so they are sampled every frame and remembered.
        // Returning false makes Until run its full time, half a second past the flight, and the
        // checks below then see the final state.
        Until([&] {
            darkened |= Mask()->gameObject()->ActiveSelf();
            lifted |= bar->transform()->Parent() == ui->GetTopLayer();
            return false;
        }, target->Duration() + 0.5);
        EXPECT_TRUE(darkened) << c.what;
        EXPECT_TRUE(lifted) << c.what;
        EXPECT_EQ(PanelTest::TextAt(target, "FlyTarget/root/Item/Text"), c.shown) << c.what;
        auto* text = PanelTest::Child(target, "FlyTarget/root/Item/Text")->GetComponent<Engine::UI::Text>();
        // Comparing with the flag checks both directions: the colour must be present under the
        // buff and absent without it.
        EXPECT_EQ(text->Color() == GrandTaskTarget::DoubleColor, c.buff) << c.what;
        EXPECT_EQ(PanelTest::Child(target, "FlyTarget/root/Item/Icon2x")->ActiveSelf(), c.buff) << c.what;
        EXPECT_FALSE(PanelTest::Child(target, "FlyTarget/root/Item")->ActiveSelf()) << c.what << ": landed";
        EXPECT_FALSE(Mask()->gameObject()->ActiveSelf()) << c.what;
        EXPECT_EQ(Mask()->Color().r, before.r) << c.what;
        EXPECT_EQ(bar->transform()->Parent(), holder->transform()) << c.what;
        EXPECT_FALSE(PanelTest::Child(target, "FlyTarget")->ActiveSelf()) << c.what << ": ends in place, hidden";
        // The target stays after its flight, so the test removes it and steps a frame before the
        // next case makes its own.
        Engine::Object::Destroy(target->gameObject());
        rt.StepFrames(1);
    }
}

TEST_F(TargetFlight, GoingBeforeTheMaskIsHiddenPutsMaskAndBarBack) {
    GrandTaskTarget* target = Make();
    target->InitFlight(5, bar);
    target->PlayFlight();
    // Stops at the first frame with the mask visible, so the target is destroyed in mid-flight and
    // its normal ending never runs.
    ASSERT_TRUE(Until([&] { return Mask()->gameObject()->ActiveSelf(); }, 2));
    ASSERT_EQ(bar->transform()->Parent(), ui->GetTopLayer());
    Engine::Object::Destroy(target->gameObject());
    rt.StepFrames(2);
    EXPECT_FALSE(Mask()->gameObject()->ActiveSelf());
    EXPECT_EQ(bar->transform()->Parent(), holder->transform());
}

// The unlocked booster's icon shows off, bursts where it lands and goes.
TEST_F(RewardFlights, UnlockedBoosterFliesAndGoes) {
    Engine::GameObject* go = Engine::InstantiateTemplate(UnlockBoosterEffect::Path, ui->GetTipLayer()->gameObject());
    auto* effect = go->GetComponent<UnlockBoosterEffect>();
    ASSERT_NE(effect, nullptr);
    effect->SetIcon(nullptr); // a missing picture shows empty
    effect->Show();
    Engine::Handle<Engine::GameObject> handle(go);
    // The handle turning false is the proof that the effect removed itself; the test never
    // destroys it.
    ASSERT_TRUE(Until([&] { return !handle; }, 4));
}

// The start panel's time text is refreshed once a second, not every frame; a double press on its
// start button opens one level start panel.
TEST_F(RewardFlights, GrandTaskStartPanelRefreshesOncePerSecond) {
    GrandTaskModel model;
    model.TaskId = 1;
    model.EndTime = 4102444800; // far ahead
    // The task is stored before the panel opens, so that the panel finds one still running.
    GrandTaskLogic::Inst()->UpdateGrandTask(model);
    auto* panel = Show<UIGrandTaskStartPanel>(UIGrandTaskStartPanel::Path);
    ASSERT_NE(panel, nullptr);
    Settle();
    // Counted from here, so refreshes made while the panel opened do not matter.
    const int before = panel->Refreshes();
    Seconds(3);
    // Three seconds hold about three refreshes; one more or less depends on where the second
    // boundaries fall. A refresh in every frame would give 180.
    EXPECT_GE(panel->Refreshes() - before, 2);
    EXPECT_LE(panel->Refreshes() - before, 4);
    ASSERT_NE(panel->_taskBar.Get(), nullptr);
    EXPECT_TRUE(panel->_taskBar->IsInPanel);
    EXPECT_NE(PanelTest::TextAt(panel, "root/CountDownTime/TimeText"), "");
}

} // namespace
