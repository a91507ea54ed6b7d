#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/app/ActionBus.h"
#include "src/lobby/BaseSideButton.h"
#include "src/lobby/ChapterItem.h"
#include "src/lobby/CountingTopBarItem.h"
#include "src/lobby/EnergyTopBarItem.h"
#include "src/lobby/TaskLogic.h"
#include "src/lobby/UserInfoBar.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/TimeLogic.h"
#include "src/storage/UserLogic.h"
#include "src/ui/TopBarManager.h"

namespace {

class LobbyWidgets : public PanelFixture {
protected:
    // An object with a text child at each of `texts`.
    Engine::GameObject* Make(const std::string& name, std::initializer_list<const char*> texts) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::UI::RectTransform>();
        for (const char* path : texts) {
            Engine::GameObject* parent = go;
            std::string rest = path;
            for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1)) {
                const std::string part = rest.substr(0, slash);
                Engine::GameObject* next = parent->FindChild(part);
                parent = next ? next : Engine::GameObject::Create(part, parent);
            }
            Engine::GameObject::Create(rest, parent)->AddComponent<Engine::UI::Text>();
        }
        return go;
    }
    static std::string TextOf(Engine::GameObject* root, const char* path) {
        Engine::GameObject* go = root->FindChild(path);
        auto* t = go ? go->GetComponent<Engine::UI::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
};

// A counter shows the balance at its creation and moves only by the deltas sent; deltas that arrive
// while it still counts add up, and it ends exactly at their sum.
TEST_F(LobbyWidgets, CountersMoveByTheirDeltasAndOverlappingOnesEndExact) {
    UserLogic::Inst()->User.Coins(100);
    UserLogic::Inst()->User.Stars(4);
    Engine::GameObject* coinGo = Make("Coin", {"numText"});
    auto* coin = coinGo->AddComponent<CoinTopBarItem>();
    Engine::GameObject* starGo = Make("Star", {"numText"});
    auto* star = starGo->AddComponent<StarTopBarItem>();
    rt.StepFrames(1);
    EXPECT_EQ(TextOf(coinGo, "numText"), "100");
    // The account changes later; the counter waits for its message.
    UserLogic::Inst()->User.Coins(30);
    rt.StepFrames(2);
    EXPECT_EQ(TextOf(coinGo, "numText"), "100");
    ActionBus::Inst()->Send("UpdateCoin", 50);
    Seconds(0.2);
    ActionBus::Inst()->Send("UpdateCoin", -20);
    ActionBus::Inst()->Send("UpdateCoin"); // no data: ignored
    ActionBus::Inst()->Send("UpdateStar", -1);
    ActionBus::Inst()->Send("UpdateStar", -1);
    Seconds(0.7);
    EXPECT_EQ(coin->Shown(), 130);
    EXPECT_EQ(TextOf(coinGo, "numText"), "130");
    EXPECT_EQ(star->Shown(), 2);
    EXPECT_EQ(TextOf(starGo, "numText"), "2");
    Engine::Object::Destroy(coinGo);
    Engine::Object::Destroy(starGo);
    rt.StepFrames(1);
    ActionBus::Inst()->Send("UpdateCoin", 5); // nobody listens any more
}

// The shared top bar is built from its template with the counting classes on it, so a star sent
// while the lobby shows follows at once, not at the next resume.
TEST_F(LobbyWidgets, TheSharedTopBarCountsWithTheLobbyItems) {
    UserLogic::Inst()->User.Coins(70);
    UserLogic::Inst()->User.Stars(5);
    TopBarManager* bar = TopBarManager::Inst();
    ASSERT_NE(bar, nullptr);
    bar->ShowTopBar(TopBarType::All);
    rt.StepFrames(1);
    auto* coin = dynamic_cast<CoinTopBarItem*>(bar->GetItem(TopBarType::Coin));
    auto* star = dynamic_cast<StarTopBarItem*>(bar->GetItem(TopBarType::Star));
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(star, nullptr);
    EXPECT_NE(dynamic_cast<EnergyTopBarItem*>(bar->GetItem(TopBarType::Energy)), nullptr);
    EXPECT_NE(dynamic_cast<SettingTopBarItem*>(bar->GetItem(TopBarType::Setting)), nullptr);
    EXPECT_EQ(TextOf(star->gameObject(), "numText"), "5");
    ActionBus::Inst()->Send("UpdateStar", 1);
    ActionBus::Inst()->Send("UpdateCoin", 30);
    Seconds(0.6);
    EXPECT_EQ(TextOf(star->gameObject(), "numText"), "6");
    EXPECT_EQ(TextOf(coin->gameObject(), "numText"), "100");
}

// Lives: the count and the refill time, or "full"; with the life buff the infinite sign and the buff's
// time, the count unchanged; once the buff ends the next tick hides the sign.
TEST_F(LobbyWidgets, LivesShowTheCountOrWhileTheBuffRunsItsTime) {
    MetaLogic::Inst()->Config.LifeMaxCount = 5;
    TimeLogic::Inst()->OnLogin(1'000'000);
    struct Case {
        const char* what;
        int lives;
        int buffSeconds;
        bool infinite;
    };
    for (const Case& c :
         {Case{"below the cap", 3, 0, false}, Case{"full", 5, 0, false}, Case{"buff", 2, 90, true}}) {
        SCOPED_TRACE(c.what);
        SetPlayerLevel(1);
        UserLogic::Inst()->User.Energy(c.lives);
        if (c.buffSeconds > 0)
            UserLogic::Inst()->User.AddBuff("BuffLife", TimeSpan::FromSeconds(c.buffSeconds));
        Engine::GameObject* go = Make("Energy", {"EnergyCountText", "TimeText"});
        Engine::GameObject* infinite = Engine::GameObject::Create("InfiniteImage", go);
        infinite->AddComponent<Engine::UI::Image>();
        infinite->SetActive(false); // as the template has it
        auto* item = go->AddComponent<EnergyTopBarItem>();
        rt.StepFrames(1);
        EXPECT_EQ(item->_hasEnergyBuff, c.infinite);
        EXPECT_EQ(go->FindChild("InfiniteImage")->ActiveSelf(), c.infinite);
        if (c.infinite) {
            EXPECT_EQ(item->_buffLifeEndTime, 1'000'000 + c.buffSeconds);
            EXPECT_EQ(TextOf(go, "TimeText"), "01:30");
            // The buff's end passes on the server clock: the next refresh hides the sign.
            TimeLogic::Inst()->OnLogin(1'000'000 + c.buffSeconds + 1);
            item->RefreshDisplay();
            EXPECT_FALSE(item->_hasEnergyBuff);
            EXPECT_FALSE(go->FindChild("InfiniteImage")->ActiveSelf());
            TimeLogic::Inst()->OnLogin(1'000'000);
        } else {
            EXPECT_EQ(TextOf(go, "EnergyCountText"), std::to_string(c.lives));
            if (c.lives >= 5) EXPECT_NE(TextOf(go, "TimeText"), "");
        }
        Engine::Object::Destroy(go);
        rt.StepFrames(1);
    }
}

TEST(UserInfoBarText, CoinsHaveThousandsSeparators) {
    EXPECT_EQ(UserInfoBar::Thousands(0), "0");
    EXPECT_EQ(UserInfoBar::Thousands(999), "999");
    EXPECT_EQ(UserInfoBar::Thousands(1000), "1,000");
    EXPECT_EQ(UserInfoBar::Thousands(1234567), "1,234,567");
}

// A chapter entry per status: progress for a started or completed chapter, the view button for a
// rewarded one, the lock for one not started, "Wait" for an empty slot, and locked for a bad status.
TEST_F(LobbyWidgets, AChapterEntryShowsWhatItsStatusAllows) {
    TaskLogic::Inst()->Init();
    auto chapter = TaskLogic::Inst()->GetChapterShared(1);
    ASSERT_NE(chapter, nullptr);
    struct Case {
        const char* what;
        int status; // -1: no chapter
        bool progress, view, info, lock, wait;
    };
    const Case cases[] = {{"started", 1, true, false, true, false, false},
                          {"completed", 2, true, false, true, false, false},
                          {"rewarded", 3, false, true, true, false, false},
                          {"init", 0, false, false, false, true, false},
                          {"unknown status", 7, false, false, false, true, false},
                          {"empty slot", -1, false, false, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::GameObject* go = Make("Entry", {"Progress/Text", "Info/NameText", "Info/IdText"});
        for (const char* part : {"ViewButton", "Lock", "Wait"})
            Engine::GameObject::Create(part, go);
        Engine::GameObject::Create("StoryImage", go)->AddComponent<Engine::UI::Image>();
        auto* item = go->AddComponent<ChapterItem>();
        if (c.status >= 0) chapter->Status = static_cast<ChapterStatusEnum>(c.status);
        item->Init(c.status >= 0 ? chapter : nullptr);
        EXPECT_EQ(go->FindChild("Progress")->ActiveSelf(), c.progress);
        EXPECT_EQ(go->FindChild("ViewButton")->ActiveSelf(), c.view);
        EXPECT_EQ(go->FindChild("Info")->ActiveSelf(), c.info);
        EXPECT_EQ(go->FindChild("Lock")->ActiveSelf(), c.lock);
        EXPECT_EQ(go->FindChild("Wait")->ActiveSelf(), c.wait);
        EXPECT_EQ(go->FindChild("StoryImage")->ActiveSelf(), c.status >= 0);
        if (c.status >= 0) EXPECT_EQ(TextOf(go, "Info/IdText"), "第 1 章");
        Engine::Object::Destroy(go);
    }
    chapter->Status = ChapterStatusEnum::Started;
}

// Pressing a started chapter twice within 2 s shows the gift preview once; it hides after 2 s.
TEST_F(LobbyWidgets, AStartedChaptersGiftPreviewShowsOnceFor2Seconds) {
    TaskLogic::Inst()->Init();
    auto chapter = TaskLogic::Inst()->GetChapterShared(1);
    chapter->Status = ChapterStatusEnum::Started;
    Engine::GameObject* go = Make("Entry", {"Progress/Text"});
    Engine::GameObject::Create("GiftImage", go->FindChild("Progress"))->AddComponent<Engine::UI::Image>();
    auto* item = go->AddComponent<ChapterItem>();
    item->Init(chapter);
    item->ShowStory();
    EXPECT_TRUE(item->GiftShowing());
    Seconds(1.5);
    item->ShowStory();
    Seconds(0.6);
    EXPECT_FALSE(item->GiftShowing()) << "the second press started no second preview";
    EXPECT_FALSE(go->FindChild("Progress/GiftImage")->ActiveSelf());
}

class TestSideButton : public BaseSideButton {
public:
    bool IsEnable() override { return true; }
};

// Away positions per edge; a bottom button moves down by 1.2 times its slot's width, not its height.
TEST_F(LobbyWidgets, ASideButtonLeavesThroughItsEdge) {
    Engine::GameObject* slotGo = Engine::GameObject::Create("Slot");
    auto* slot = slotGo->AddComponent<Engine::UI::RectTransform>();
    slot->SetSizeDelta({100, 40});
    slot->SetAnchoredPosition({30, 0});
    Engine::GameObject* buttonGo = Engine::GameObject::Create("Button", slotGo);
    auto* rect = buttonGo->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({80, 40});
    rect->SetAnchoredPosition({10, 20});
    auto* button = buttonGo->AddComponent<TestSideButton>();
    button->m_ContentRect = slot;
    button->Init();
    struct Case {
        SideButtonDirType dir;
        Engine::Vector2 away;
    };
    const Case cases[] = {{SideButtonDirType::Left_Top, {-30 - 80, 20}},
                          {SideButtonDirType::Left_Bottom, {-30 - 80, 20}},
                          {SideButtonDirType::Right, {10 + 120, 20}},
                          {SideButtonDirType::Bottom, {10, 20 - 120}}};
    for (const Case& c : cases) {
        button->m_DirType = c.dir;
        const Engine::Vector2 away = button->AwayPosition();
        EXPECT_FLOAT_EQ(away.x, c.away.x) << static_cast<int>(c.dir);
        EXPECT_FLOAT_EQ(away.y, c.away.y) << static_cast<int>(c.dir);
    }
    // Hidden at once, its slot folds to no height; shown again it has its size back.
    button->SetVisible(false, true);
    EXPECT_FALSE(buttonGo->ActiveSelf());
    EXPECT_FLOAT_EQ(slot->SizeDelta().y, 0);
    button->SetVisible(true, true);
    EXPECT_TRUE(buttonGo->ActiveSelf());
    EXPECT_FLOAT_EQ(slot->SizeDelta().y, 40);
}

} // namespace
