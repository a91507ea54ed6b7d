/*
 * Runs booster buttons from their real templates against a one-cell level and checks what a press,
 * a launch, a failure, a cancel or the level's end does to them. A test first sets the player's
 * level and stock, then makes the item, presses it, and fires by hand the events a running level
 * would send. The outcome is read from the item's selected flag, the session's booster queue, the
 * user's stock and the free-use flag. Much of that state sits in singletons and static hooks, so
 * the fixture sets it up before each test, and loops over cases reset what the previous case
 * changed.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "IdleRule.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/app/EventManager.h"
#include "src/app/EventManagerType.h"
#include "src/board/design/LevelDesign.h"
#include "src/level_ui/booster/BoosterItem.h"
#include "src/level_ui/booster/GameBuyItemPanel.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/DataManager.h"
#include "src/storage/UserLogic.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/app/PrefsFixture.h"
#include "src/ui/BackEventManager.h"
#include "support/PanelTestSupport.h"
#include "tests/rules/level/BoosterTestSupport.h"

namespace {

using Match3::PlayingMode;
using Match3::SessionInfo;

using IdleRule = LevelUiTest::IdleRule;

// Holds one player, one session and one runtime per test. The tests share the helpers for stock
// and items, and read results through Hammers and Queued.
class BoosterItems : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        // The loader is replaced before the session is built, since the session's rule is used a
        // few lines further down. IdleRule takes the place of a real level rule.
        Match3::RuleLoader::load = [] { return Engine::GameObject::Create("rule")->AddComponent<IdleRule>(); };
        BoosterTest::InstallMaker(nullptr);
        Match3::LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        // A press selects a booster only in Wait, so the tests start there and need not run a
        // level to reach it.
        SessionInfo::current->rule->mode = PlayingMode::Wait;
        // This flag lives in a singleton and would carry a spent free use from one test into the
        // next.
        Match3::LevelHelper::Inst()->FreePropUsed = false;
        DataManager::Inst()->ChangedDataInLevel().Clear();
        GameBuyItemPanel::sendPurchase = [](int) {};
        // The hook captures the fixture, so TearDown has to clear it before the fixture is
        // destroyed.
        BoosterItem::reportUse = [this](int goods) { reported.push_back(goods); };
    }
    // Runs while the runtime member is still alive, so the session goes before the engine objects
    // it works with. The static hooks are emptied here because they would outlive the test.
    void TearDown() override {
        SessionInfo::current.reset();
        Match3::ILiveContent::Clear();
        Match3::Boosters::SetMaker({});
        Match3::RuleLoader::load = nullptr;
        GameBuyItemPanel::sendPurchase = nullptr;
        BoosterItem::reportUse = nullptr;
    }
    // Gives the same stock to the hammer (201) and the shuffle (205), whatever the parameter's
    // name suggests.
    void Player(int level, int hammers, int coins = 0) {
        UserModel user;
        user.Level = level;
        user.Coin = coins;
        // A new user replaces the old one, so stock does not pile up between cases: after a case
        // with 2 hammers, a case with 0 really starts at 0.
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
        UserLogic::Inst()->AddGoods(201, hammers);
        UserLogic::Inst()->AddGoods(205, hammers);
    }
    // Bar position 1 holds the hammer, 4 the shuffle.
    BoosterItem* Item(int position, int goods) {
        Engine::GameObject* go = Engine::InstantiateTemplate("Prefab/PlayUI/Item/BoosterItem" + std::to_string(position));
        // A template that can't be made gives null here and not a crash. Callers assert on the
        // result before they use it.
        auto* item = go ? go->GetComponent<BoosterItem>() : nullptr;
        // The same id serves as goods row and bundle row, and the index counts from zero, so
        // position 4 passes index 3.
        if (item) item->setData(goods, goods, position - 1);
        rt.StepFrames(1);
        return item;
    }
    int Hammers() { return UserLogic::Inst()->User.GetGoodsCount(201); }
    size_t Queued() { return SessionInfo::current->mBooster.size(); }

    // Members are destroyed in reverse order, so the preferences and game content outlive the
    // runtime and the objects in it.
    ScopedPrefs prefs;
    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    std::vector<int> reported;
};

TEST_F(BoosterItems, TheTemplatesValidate) {
    for (int i = 1; i <= 4; ++i) {
        const std::string path = "Prefab/PlayUI/Item/BoosterItem" + std::to_string(i);
        auto t = Engine::Assets::Load<Engine::Template>(path);
        ASSERT_NE(t, nullptr) << path;
        // Issues are added as non-fatal failures, so one run lists the problems of all four
        // templates. Only a template that fails to load stops the test.
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

// Stock shows as a count; none as the plus; the free use of a booster that unlocked at the level
// before shows the tag and neither badge; below the unlock level the lock shows alone.
TEST_F(BoosterItems, TheBadgesFollowStockFreeUseAndLock) {
    struct Case {
        int level, stock;
        bool plus, count, tag, lock;
        const char* why;
    };
    // The last case has stock 2 and still expects no count, because the lock wins over the stock.
    // The free use needs FreePropUsed to be false, as SetUp leaves it.
    for (const Case& c : {Case{10, 2, false, true, false, false, "in stock"},
                          Case{10, 0, true, false, false, false, "out of stock"},
                          Case{8, 0, false, false, true, false, "free once at the level after unlocking"},
                          Case{5, 2, false, false, false, true, "locked below level 7"}}) {
        Player(c.level, c.stock);
        BoosterItem* item = Item(1, 201);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(PanelTest::Shown(item, "BoosterIcon/PlusImage"), c.plus) << c.why;
        EXPECT_EQ(PanelTest::Shown(item, "CountImage"), c.count) << c.why;
        EXPECT_EQ(PanelTest::Shown(item, "TagImage"), c.tag) << c.why;
        EXPECT_EQ(PanelTest::Shown(item, "LockImage"), c.lock) << c.why;
        if (c.count) EXPECT_EQ(PanelTest::TextAt(item, "CountImage/Count"), std::to_string(c.stock)) << c.why;
        // Setting up an unlocked item records the unlock in the preferences. A missing key reads
        // as 0, which is what the locked case expects.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("unlock_goods_201"), c.lock ? 0 : 1) << c.why;
        // Without this the 1 written by an earlier case would still be there when the locked case
        // expects 0.
        Engine::PlayerPrefs::DeleteKey("unlock_goods_201");
        Engine::GameObject::Destroy(item->gameObject());
        rt.StepFrames(1);
    }
}

// A launch spends one from stock; a free-once launch spends the free use and no stock.
TEST_F(BoosterItems, ALaunchSpendsStockOrTheFreeUse) {
    struct Case {
        int level, stock;
        BoosterItem::Spent spent;
        int stockAfter;
        bool freeUsed;
    };
    // At level 10 a launch takes the stock from 2 to 1 and reports 201. At level 8 the stock stays
    // 0, the free-use flag turns true and nothing is reported.
    for (const Case& c : {Case{10, 2, BoosterItem::Spent::Stock, 1, false},
                          Case{8, 0, BoosterItem::Spent::FreeUse, 0, true}}) {
        Player(c.level, c.stock);
        // SetUp runs once per test and not once per case, so the flag is reset here as well.
        Match3::LevelHelper::Inst()->FreePropUsed = false;
        BoosterItem* item = Item(1, 201);
        ASSERT_NE(item, nullptr);
        // False means that the press did not cancel a selection. It does not mean that the press
        // failed, so the selected flag is checked separately.
        EXPECT_FALSE(item->UseBooster());
        ASSERT_TRUE(item->selected) << "level " << c.level;
        EXPECT_EQ(Queued(), 1u);
        EventManager::Fire(EventManagerType::BoosterLaunch);
        EXPECT_FALSE(item->selected);
        EXPECT_EQ(item->LastSpent(), c.spent);
        EXPECT_EQ(Hammers(), c.stockAfter);
        EXPECT_EQ(Match3::LevelHelper::Inst()->FreePropUsed, c.freeUsed);
        // Only a use from stock is reported to the backend.
        EXPECT_EQ(reported, c.freeUsed ? std::vector<int>{} : std::vector<int>{201});
        reported.clear();
        // The free use is gone: the next press needs stock, and there is none.
        if (c.freeUsed) EXPECT_TRUE(PanelTest::Shown(item, "BoosterIcon/PlusImage"));
        // The queue is emptied by hand, because a booster left in it would block the selection in
        // the next case.
        SessionInfo::current->mBooster.clear();
        Engine::GameObject::Destroy(item->gameObject());
        rt.StepFrames(1);
    }
}

// A failure gives back exactly what the launch took: the stock, the free use, or nothing when the
// booster failed before it launched.
TEST_F(BoosterItems, AFailureGivesBackWhatTheLaunchTook) {
    struct Case {
        int level, stock;
        bool launch;
        int stockAfter;
        bool freeUsedAfter;
        const char* why;
    };
    // In the first case the stock goes 2, 1 at the launch, and 2 again at the failure. The third
    // never launches, so a failure that always added one would show up as 3.
    for (const Case& c : {Case{10, 2, true, 2, false, "stock back"},
                          Case{8, 0, true, 0, false, "the free use back"},
                          Case{10, 2, false, 2, false, "nothing taken, nothing back"}}) {
        Player(c.level, c.stock);
        Match3::LevelHelper::Inst()->FreePropUsed = false;
        BoosterItem* item = Item(1, 201);
        ASSERT_NE(item, nullptr);
        item->UseBooster();
        ASSERT_TRUE(item->selected) << c.why;
        if (c.launch) EventManager::Fire(EventManagerType::BoosterLaunch);
        EventManager::Fire(EventManagerType::BoosterFailed);
        EXPECT_FALSE(item->selected) << c.why;
        // The failed booster also has to leave the queue, or no other booster could be selected
        // afterwards.
        EXPECT_EQ(Queued(), 0u) << c.why;
        EXPECT_EQ(Hammers(), c.stockAfter) << c.why;
        EXPECT_EQ(Match3::LevelHelper::Inst()->FreePropUsed, c.freeUsedAfter) << c.why;
        // A second failure report gives nothing more.
        EventManager::Fire(EventManagerType::BoosterFailed);
        EXPECT_EQ(Hammers(), c.stockAfter) << c.why;
        Engine::GameObject::Destroy(item->gameObject());
        rt.StepFrames(1);
    }
}

// Selection needs an empty queue and the rule waiting for a move.
TEST_F(BoosterItems, SelectionNeedsAnEmptyQueueInWait) {
    Player(20, 3);
    BoosterItem* hammer = Item(1, 201);
    BoosterItem* shuffle = Item(4, 205);
    ASSERT_NE(hammer, nullptr);
    ASSERT_NE(shuffle, nullptr);
    std::vector<int> selectedIds;
    // The handler writes to a local vector by reference, so it is removed at the end of the test.
    // The event carries the goods id as an int, and any other type would make any_cast throw.
    EventManager::Subscribe(EventManagerType::BoosterSelected, EventManager::Handler([&](const std::any& a) {
                                selectedIds.push_back(std::any_cast<int>(a));
                            }));
    SessionInfo::current->rule->mode = PlayingMode::Matching;
    hammer->UseBooster();
    EXPECT_FALSE(hammer->selected) << "not while matching";
    SessionInfo::current->rule->mode = PlayingMode::Wait;
    hammer->UseBooster();
    EXPECT_TRUE(hammer->selected);
    shuffle->UseBooster();
    EXPECT_FALSE(shuffle->selected) << "the queue holds the hammer";
    EXPECT_EQ(Queued(), 1u);
    EXPECT_EQ(selectedIds, std::vector<int>{201});
    // The use is counted at the selection, before any launch. The hammer was pressed twice, but
    // the press refused while matching added nothing, so the count is 1.
    const int* uses = DataManager::Inst()->ChangedDataInLevel().InLevelUsedGoods.Find(201);
    ASSERT_NE(uses, nullptr);
    EXPECT_EQ(*uses, 1);
    EventManager::Unsubscribe(EventManagerType::BoosterSelected);
}

// The back key cancels a selection and is consumed; with nothing selected it passes on. A second
// press of the button cancels too.
TEST_F(BoosterItems, BackKeyAndSecondPressCancel) {
    Player(20, 3);
    BoosterItem* hammer = Item(1, 201);
    ASSERT_NE(hammer, nullptr);
    int cancels = 0;
    EventManager::Subscribe(EventManagerType::BoosterCancle, EventManager::Handler([&](const std::any&) { ++cancels; }));
    // A back key that is not consumed returns false, so another listener can have it.
    EXPECT_FALSE(hammer->OnBack());
    hammer->UseBooster();
    EXPECT_TRUE(hammer->OnBack());
    EXPECT_FALSE(hammer->selected);
    EXPECT_EQ(Queued(), 0u);
    ASSERT_TRUE(PanelTest::Press(hammer, "BoosterIcon"));
    EXPECT_TRUE(hammer->selected);
    EXPECT_TRUE(hammer->UseBooster());
    EXPECT_FALSE(hammer->selected);
    // One cancel comes from the back key and one from the second press. The first OnBack had
    // nothing to cancel and raised no event.
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(Hammers(), 3) << "a cancel spends nothing";
    EXPECT_FALSE(DataManager::Inst()->ChangedDataInLevel().InLevelUsedGoods.ContainsKey(201))
        << "a cancelled selection is not counted as a use";
    EventManager::Unsubscribe(EventManagerType::BoosterCancle);
}

// Without stock the press opens the buy panel; the purchase selects the bought booster at once.
TEST_F(BoosterItems, APurchaseFromTheButtonSelectsTheBooster) {
    Player(20, 0, 2000);
    BoosterItem* hammer = Item(1, 201);
    ASSERT_NE(hammer, nullptr);
    hammer->UseBooster();
    EXPECT_FALSE(hammer->selected);
    auto* panel = dynamic_cast<GameBuyItemPanel*>(ui->GetUI(GameBuyItemPanel::Path));
    ASSERT_NE(panel, nullptr);
    // Gives the panel time to finish opening before its button is pressed.
    rt.StepFrames(45);
    ASSERT_TRUE(PanelTest::Press(panel, "root/BuyButton"));
    // The purchase hook does nothing in this fixture, so the three hammers are credited on the
    // client without waiting for an answer.
    EXPECT_EQ(Hammers(), 3);
    EXPECT_TRUE(hammer->selected);
    EXPECT_EQ(Queued(), 1u);
}

// A level that ends with a booster selected leaves nothing selected or queued, and the taps back
// with the board.
TEST_F(BoosterItems, TheLevelEndClearsTheSelection) {
    Player(20, 3);
    auto* control = Engine::GameObject::Create("Control")->AddComponent<Match3::ControlAssistant>();
    Match3::ControlAssistant::main = control;
    BoosterItem* hammer = Item(1, 201);
    BoosterItem* shuffle = Item(4, 205);
    ASSERT_NE(hammer, nullptr);
    hammer->UseBooster();
    ASSERT_TRUE(PanelTest::Shown(hammer, "selectBG"));
    // Puts the control into Click by hand, so that the return to Regular below can only come from
    // the end of the level.
    control->ChangeMode(Match3::ControlAssistant::ControlMode::Click);
    EventManager::Fire(EventManagerType::LevelComplete);
    EXPECT_FALSE(hammer->selected);
    EXPECT_FALSE(PanelTest::Shown(hammer, "selectBG"));
    EXPECT_EQ(Queued(), 0u);
    EXPECT_TRUE(PanelTest::Shown(hammer, "CountImage"));
    EXPECT_EQ(control->GetMode(), Match3::ControlAssistant::ControlMode::Regular);
    EXPECT_EQ(Hammers(), 3) << "nothing was spent";
    // An item that was not selected leaves the control alone.
    control->ChangeMode(Match3::ControlAssistant::ControlMode::Autopilot);
    // Resetting an unselected item must not touch the mode, or the idle shuffle button would
    // switch off a running autopilot.
    shuffle->ResetSelection();
    EXPECT_EQ(control->GetMode(), Match3::ControlAssistant::ControlMode::Autopilot);
}

// While selected the item sits above the tip's mask without badges; afterwards it is back in the bar.
TEST_F(BoosterItems, ASelectedItemIsLiftedAboveTheMask) {
    Player(20, 3);
    Engine::GameObject* bar = Engine::GameObject::Create("content");
    Engine::GameObject* tip = Engine::GameObject::Create("BoosterTip");
    Engine::GameObject* go = Engine::InstantiateTemplate("Prefab/PlayUI/Item/BoosterItem1", bar);
    ASSERT_NE(go, nullptr);
    auto* hammer = go->GetComponent<BoosterItem>();
    // The item is built here and not through Item, because it needs a bar as parent and a place to
    // be lifted to before setData runs.
    hammer->highlightParent = Engine::Handle<Engine::GameObject>(tip);
    ASSERT_TRUE(hammer->setData(201, 201, 0));
    hammer->UseBooster();
    EXPECT_EQ(go->transform()->Parent(), tip->transform());
    EXPECT_FALSE(PanelTest::Shown(hammer, "CountImage"));
    EventManager::Fire(EventManagerType::BoosterLaunch);
    EXPECT_EQ(go->transform()->Parent(), bar->transform());
    EXPECT_TRUE(PanelTest::Shown(hammer, "CountImage"));
    // The launch spent one of the three, and the badge is refreshed when the item returns to the
    // bar.
    EXPECT_EQ(PanelTest::TextAt(hammer, "CountImage/Count"), "2");
}

// A press on a locked booster names its unlock level at the lock and bounces the item back to rest.
TEST_F(BoosterItems, ALockedPressShowsTheUnlockLevelAndBounces) {
    Player(5, 3);
    BoosterItem* hammer = Item(1, 201);
    ASSERT_NE(hammer, nullptr);
    ASSERT_TRUE(hammer->Locked());
    const float rest = hammer->transform()->LocalPosition().y;
    ASSERT_TRUE(PanelTest::Press(hammer, "LockImage"));
    // Four frames catch the item below its rest height. Twenty more let the bounce end, and it has
    // to land on the same height so that repeated presses don't shift the button.
    rt.StepFrames(4);
    EXPECT_LT(hammer->transform()->LocalPosition().y, rest);
    rt.StepFrames(20);
    EXPECT_FLOAT_EQ(hammer->transform()->LocalPosition().y, rest);
    bool named = false;
    // The message appears under the UI manager and not under the item, so the texts of the whole
    // UI are searched and one match is enough.
    for (auto* text : ui->gameObject()->GetComponentsInChildren<Engine::UI::Text>(true))
        named = named || text->GetText() == "Lv.7";
    EXPECT_TRUE(named);
    EXPECT_FALSE(hammer->UseBooster());
    EXPECT_FALSE(hammer->selected) << "a locked booster cannot be used";
}

// A button without one of its parts, its goods row or its bundle row is hidden instead of half working.
TEST_F(BoosterItems, AMissingPartOrRowHidesTheButton) {
    Player(20, 3);
    struct Case {
        const char* removedChild;
        int goods, bundle;
        const char* why;
    };
    for (const Case& c : {Case{"CountImage", 201, 201, "no count badge"}, Case{nullptr, 9999, 201, "no goods row"},
                          Case{nullptr, 201, 9999, "no bundle row"}}) {
        Engine::GameObject* go = Engine::InstantiateTemplate("Prefab/PlayUI/Item/BoosterItem1");
        ASSERT_NE(go, nullptr);
        // The child is removed and a frame stepped before setData, which then has to notice that
        // the part is gone.
        if (c.removedChild) Engine::GameObject::Destroy(go->FindChild(c.removedChild));
        rt.StepFrames(1);
        auto* item = go->GetComponent<BoosterItem>();
        EXPECT_FALSE(item->setData(c.goods, c.bundle, 0)) << c.why;
        EXPECT_FALSE(go->ActiveSelf()) << c.why;
        // A hidden button must not swallow the back key either.
        EXPECT_FALSE(item->OnBack()) << c.why;
        Engine::GameObject::Destroy(go);
        rt.StepFrames(1);
    }
}

} // namespace
