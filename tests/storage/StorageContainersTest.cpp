/*
 * Pins down what tracked container operations announce and in which order: counter, log lines,
 * warnings and events, each recorded as a short string in a Journal. Tests hand Run a table of
 * cases, and each case gets a fresh journal and a reset dispatcher. The containers are not reset
 * between cases, so every case works on what the earlier ones left and the order of the rows
 * matters. The last two tests cover what stays silent and what happens before the manager is
 * initialised.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/storage/StorageDictionary.h"
#include "src/storage/StorageHashSet.h"
#include "src/storage/StorageList.h"
#include "src/storage/StoragePair.h"
#include "tests/storage/StorageTestSupport.h"

namespace {

using namespace Framework::Storage;
using StorageTest::Journal;
using Steps = std::vector<std::string>;

// One tracked operation and what it must announce, in order.
struct Case {
    const char* name;
    // Registers the event listener with the argument types the operation is expected to send,
    // since one key may be used with different argument lists.
    std::function<void(Journal&)> listen;
    std::function<void()> act;
    // Compared as a whole, so an extra or swapped entry fails just as a missing one does; an empty
    // list means the operation must stay silent.
    Steps expected;
};

class StorageContainersTest : public StorageTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Initialised();
        // The plain container calls announce nothing, so each test starts quietly from the list 1,
        // 2, 3, the map entry 1 to 10 and the set member 1.
        list.push_back(1);
        list.push_back(2);
        list.push_back(3);
        map.insert_or_assign(1, 10);
        set.insert(1);
    }

    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Clears the dispatcher so that listeners registered for an earlier case do not carry
            // over into this one.
            EventUtil::EventDispatcher::internal_Reset();
            Journal journal;
            journal.ListenToCounter();
            c.listen(journal);
            c.act();
            EXPECT_EQ(journal.entries, c.expected);
        }
    }

    StorageList<int> list{"L"};
    StorageDictionary<int, int> map{"M"};
    StorageHashSet<int> set{"S"};
    StoragePair<int, int> pair{"P"};
};

TEST_F(StorageContainersTest, ListOperationsAnnounceInTheirOrder) {
    auto one = [](Journal& j) { j.Listen<int>("L"); };
    // The list goes from 1,2,3 to 9,4,1,2,3,5,7,8 after the four additions. Remove takes the 2,
    // and RemoveAll takes 9, 7 and 8, hence its result of 3. RemoveAt and RemoveRange leave 3,5,
    // so Set other turns the first 3 into 6. A Remove that finds nothing still warns and counts,
    // but neither logs nor sends an event.
    Run({
        {"Add", one, [&] { list.Add(5); }, {"counter", "log:StorageList,Add:5", "event:5"}},
        {"AddRange",
         one,
         [&] {
             list.AddRange(std::vector<int>{7, 8});
         },
         {"counter"}},
        {"Insert", one, [&] { list.Insert(0, 9); }, {"counter"}},
        {"InsertRange", one, [&] { list.InsertRange(1, std::vector<int>{4}); }, {"counter"}},
        {"Remove present",
         one,
         [&] { EXPECT_TRUE(list.Remove(2)); },
         {"warn:D", "counter", "log:StorageList,Remove:2", "event:2"}},
        {"Remove missing", one, [&] { EXPECT_FALSE(list.Remove(42)); }, {"warn:D", "counter"}},
        {"RemoveAll",
         one,
         [&] { EXPECT_EQ(list.RemoveAll([](int v) { return v > 6; }), 3); },
         {"warn:D", "counter", "log:StorageList,RemoveAll"}},
        {"RemoveAt", one, [&] { list.RemoveAt(0); }, {"warn:D", "counter"}},
        {"RemoveRange", one, [&] { list.RemoveRange(0, 1); }, {"warn:D", "counter"}},
        {"Reverse", one, [&] { list.Reverse(); }, {"warn:S", "counter"}},
        {"Sort", one, [&] { list.Sort(std::less<int>()); }, {"warn:S", "counter"}},
        {"Set equal", one, [&] { list.Set(0, list.Get(0)); }, {}},
        {"Set other", one, [&] { list.Set(0, 6); }, {"log:StorageList,[]:6", "counter"}},
        {"ConvertAll",
         one,
         [&] { EXPECT_EQ(list.ConvertAll([](int v) { return v * 2; }).size(), list.size()); },
         {}},
        {"Clear", one, [&] { list.Clear(); }, {"warn:D", "log:StorageList,Clear:", "counter"}},
        {"Clear empty", one, [&] { list.Clear(); }, {"warn:D", "log:StorageList,Clear:", "counter"}},
    });
    EXPECT_TRUE(list.empty());
}

TEST_F(StorageContainersTest, DictionaryOperationsAnnounceInTheirOrder) {
    // The same key carries three argument lists: Add sends key and value, Set sends key, old value
    // and new value, and Remove sends the key alone.
    auto two = [](Journal& j) { j.Listen<int, int>("M"); };
    auto three = [](Journal& j) { j.Listen<int, int, int>("M"); };
    auto one = [](Journal& j) { j.Listen<int>("M"); };
    // Set on a new key reports 0 as the old value. The later event 1,10,12 also shows that the
    // refused Add of 1,11 left the 10 in place. Add sends its event before the count, while Set
    // and Remove count first.
    Run({
        {"Add", two, [&] { map.Add(2, 20); }, {"event:2,20", "counter"}},
        {"Add present", two, [&] { EXPECT_THROW(map.Add(1, 11), std::invalid_argument); }, {}},
        {"Set new key", three, [&] { map.Set(5, 7); }, {"counter", "event:5,0,7"}},
        {"Set equal", three, [&] { map.Set(5, 7); }, {}},
        {"Set other", three, [&] { map.Set(1, 12); }, {"counter", "event:1,10,12"}},
        {"Remove present", one, [&] { EXPECT_TRUE(map.Remove(1)); }, {"warn:D", "counter", "event:1"}},
        {"Remove missing", one, [&] { EXPECT_FALSE(map.Remove(9)); }, {"warn:D", "counter"}},
        {"StorageChanged", one, [&] { map.StorageChanged(); }, {"counter"}},
        {"Clear", one, [&] { map.Clear(); }, {"warn:D", "counter"}},
    });
    EXPECT_EQ(map.Get(1), 0) << "a missing key reads as the default";
}

TEST_F(StorageContainersTest, SetAndPairOperationsAnnounceInTheirOrder) {
    auto one = [](Journal& j) { j.Listen<int>("S"); };
    auto two = [](Journal& j) { j.Listen<int, int>("P"); };
    // Unlike the list and map setters, these do not stay silent when nothing changes: adding a
    // present member logs, sends and counts, and setting the pair's value to the 0 it already
    // holds still sends an event. The pair's events carry the old and new value of the half that
    // was set, so Key(3) gives 0,3.
    Run({
        {"Set Add",
         one,
         [&] { EXPECT_TRUE(set.Add(2)); },
         {"log:StorageHashSet,Add:2", "event:2", "counter"}},
        {"Set Add present",
         one,
         [&] { EXPECT_FALSE(set.Add(1)); },
         {"log:StorageHashSet,Add:1", "event:1", "counter"}},
        {"Set Remove",
         one,
         [&] { EXPECT_TRUE(set.Remove(1)); },
         {"counter", "log:StorageHashSet,Remove:1", "event:1"}},
        {"Set Remove missing", one, [&] { EXPECT_FALSE(set.Remove(9)); }, {"counter"}},
        {"Set Clear", one, [&] { set.Clear(); }, {"log:StorageHashSet,Clear", "counter"}},
        {"Pair Key", two, [&] { pair.Key(3); }, {"counter", "event:0,3"}},
        {"Pair Value unchanged", two, [&] { pair.Value(0); }, {"counter", "event:0,0"}},
    });
    EXPECT_EQ(set.size(), 0u);
    EXPECT_EQ(pair.Key(), 3);
}

TEST_F(StorageContainersTest, PlainInterfaceAndOutOfRangeIndexesAnnounceNothing) {
    Journal journal;
    journal.ListenToCounter();
    journal.Listen<int>("L");
    list.push_back(4);
    map.insert_or_assign(2, 3);
    set.insert(8);
    // Insert and Set reject the index before they announce anything, so the journal is still empty
    // after both.
    EXPECT_THROW(list.Insert(99, 1), std::out_of_range);
    EXPECT_THROW(list.Set(99, 1), std::out_of_range);
    EXPECT_TRUE(journal.entries.empty());
    // RemoveAt warns before it finds the index bad, and then counts nothing.
    EXPECT_THROW(list.RemoveAt(99), std::out_of_range);
    EXPECT_EQ(journal.entries, Steps{"warn:D"});
}

TEST(StorageContainersBeforeInit, ChangesThrowTheManagersError) {
    // A bare runtime without the fixture, so no manager has been initialised when Add tries to
    // record its change.
    Engine::Runtime rt;
    StorageList<int> early("E");
    try {
        early.Add(1);
        FAIL() << "no exception";
    } catch (const StorageException& e) {
        EXPECT_STREQ(e.what(), StorageManager::kNotInitialised);
    }
}

} // namespace
