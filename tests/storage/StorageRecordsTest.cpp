/*
 * Checks, through a live manager, which record setters announce an event, which also raise the
 * change counter, what Clear leaves behind and how GetStorage answers misuse. The fixture
 * initialises the manager, then lets a journal record events and counter writes in one ordered
 * list, so a single comparison covers both content and order. Events are heard only once a test
 * has registered for them, so listeners come before the writes under test. The last test does
 * without the fixture because it needs a manager on which Init has not run.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/storage/StorageTestSupport.h"

namespace {

using namespace Framework::Storage;
using StorageTest::Journal;
using Steps = std::vector<std::string>;

class StorageRecordsTest : public StorageTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Initialised();
        journal.ListenToCounter();
    }
    // Hears log lines from construction on, before SetUp, but counter writes only after
    // ListenToCounter.
    Journal journal;
};

TEST_F(StorageRecordsTest, ChangeRuleRaisesTheEventThenCountsOnlyImmediateFields) {
    auto& user = Record<StorageUserInfo>();
    auto& account = Record<StorageAccountInfo>();
    journal.Listen<int, int>(StorageUserInfo::StorageUserInfo_Change_Level);
    journal.Listen<Text, Text>(StorageAccountInfo::StorageAccountInfo_Change_Uid);
    journal.Listen<bool, bool>(StorageUserInfo::StorageUserInfo_Change_HasSetDefault);

    // Fixes the old value at 3, so the next write must report "event:3,4" whatever level a new
    // record holds.
    user.Level(3);
    journal.entries.clear();
    user.Level(4);
    EXPECT_EQ(journal.entries, (Steps{"event:3,4", "counter"}));

    journal.entries.clear();
    user.Level(4);
    account.Uid(account.Uid());
    EXPECT_TRUE(journal.entries.empty()) << "an equal value changes nothing";

    const uint64_t before = Manager().LocalVersion();
    account.Uid("u-1");
    user.HasSetDefault(true);
    EXPECT_EQ(journal.entries, (Steps{"event:,u-1", "event:False,True"}));
    EXPECT_EQ(Manager().LocalVersion(), before) << "Uid and HasSetDefault do not raise the counter";
}

TEST_F(StorageRecordsTest, EveryCounterWriteRaisesStorageVersionByOne) {
    auto& account = Record<StorageAccountInfo>();
    const int32_t storageVersion = account.StorageVersion();
    Record<StorageUserInfo>().GuideFinishLevel(2);
    Record<StorageGrandTaskInfo>().TaskId(7);
    Record<StorageUserInfo>().collections().Add(3);
    // The absolute 3 also shows that Init leaves the counter at zero; StorageVersion is compared
    // with its starting value instead.
    EXPECT_EQ(Manager().LocalVersion(), 3u);
    EXPECT_EQ(account.StorageVersion(), storageVersion + 3);
}

TEST_F(StorageRecordsTest, NickNameReadsTheDefaultWhileAbsentOrEmpty) {
    auto& user = Record<StorageUserInfo>();
    EXPECT_EQ(user.NickName(), "玩家");
    EXPECT_FALSE(user.StoredNickName().has_value());
    user.NickName(std::string());
    EXPECT_EQ(user.NickName(), "玩家");
    // The default comes from the getter and is not written back, so the stored value still tells
    // empty from absent.
    EXPECT_EQ(user.StoredNickName(), Text(""));
    user.NickName("Mira");
    EXPECT_EQ(user.NickName(), "Mira");
}

TEST_F(StorageRecordsTest, ClearEmptiesThroughTheSettersAndContainers) {
    auto& user = Record<StorageUserInfo>();
    user.NickName("Mira");
    user.Level(9);
    user.HasSetDefault(true);
    user.Rated(true);
    user.Furniture().Set("Bed", std::string("2"));
    journal.Listen<Text, Text>(StorageUserInfo::StorageUserInfo_Change_NickName);
    const uint64_t before = Manager().LocalVersion();
    int warnings = 0;
    // Drops warnings logged by the setup writes, so the count below covers Clear alone.
    log.Clear();

    user.Clear();

    EXPECT_EQ(user.StoredNickName(), Text("")) << "texts become empty, not absent";
    EXPECT_EQ(user.Level(), 0);
    EXPECT_FALSE(user.HasSetDefault());
    EXPECT_FALSE(user.Rated());
    EXPECT_TRUE(user.Furniture().empty());
    for (const auto& line : log.Lines())
        warnings += line.text == kWarningDelete;
    // Only Furniture was filled here, so the other nineteen containers warn and count without this
    // test having added anything to them.
    EXPECT_EQ(warnings, 20) << "one warning per container";
    // NickName, Level and Rated are immediate fields that changed; HasSetDefault is not immediate;
    // every one of the twenty containers counts once.
    EXPECT_EQ(Manager().LocalVersion() - before, 3u + 20u);
    // Searched for rather than compared as a whole, since counter and warning entries share the
    // journal.
    EXPECT_NE(std::find(journal.entries.begin(), journal.entries.end(), "event:Mira,"),
              journal.entries.end());
    const std::string document = Manager().getJson();
    EXPECT_NE(document.find("\"_NickName\":\"\""), std::string::npos);
}

// Stand-ins for records the manager does not hold.
struct StorageShopInfo : StorageRecord<StorageShopInfo> {
    static constexpr const char* kClassName = "StorageShopInfo";
    const char* ClassName() const override { return kClassName; }
    template <class V> void VisitFields(V&&) {}
};
// Carries the class name of a record the manager does hold but is a different type, so the request
// gets past the "not initialised" refusal and fails with std::bad_cast.
struct FakeUserInfo : StorageRecord<FakeUserInfo> {
    static constexpr const char* kClassName = "StorageUserInfo";
    const char* ClassName() const override { return kClassName; }
    template <class V> void VisitFields(V&&) {}
};

// Catches StorageException only; another exception type escapes and fails the test. The marker
// text makes a call that did not throw show up as a readable mismatch.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const StorageException& e) {
        return e.what();
    }
    return "(no StorageException)";
}

TEST_F(StorageRecordsTest, GetStorageRefusesMisuse) {
    EXPECT_EQ(MessageOf([&] { Manager().GetStorage<StorageShopInfo>(); }),
              "Storage: =StorageShopInfo= has not been initialised,You should init it before use it");
    EXPECT_THROW(Manager().GetStorage<FakeUserInfo>(), std::bad_cast);
}

TEST(StorageManagerBeforeInit, RecordsAndTheCounterAreRefused) {
    Engine::Runtime rt;
    auto& manager = *StorageManager::Inst();
    EXPECT_EQ(MessageOf([&] { manager.GetStorage<StorageUserInfo>(); }), StorageManager::kNotInitialised);
    EXPECT_EQ(MessageOf([&] { manager.LocalVersion(1); }), StorageManager::kNotInitialised);
    // Neither Inst nor the refused calls initialise the manager as a side effect.
    EXPECT_FALSE(manager.Inited());
}

} // namespace
