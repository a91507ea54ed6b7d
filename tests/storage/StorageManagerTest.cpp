/*
 * Drives the storage manager through whole life cycles: loading, change counting, timed saves,
 * saves at pause and quit, broken documents and the remote sender. Most tests put a document into
 * PlayerPrefs or change a record, then start the manager or step frames, and look at the stored
 * text, the version counters and the log. A document has to be in PlayerPrefs before the manager
 * starts, because it is read during initialisation. Restart builds a new manager over the same
 * PlayerPrefs, which stands for the next launch.
 */
#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "src/app/EventKey.h"
#include "tests/storage/StorageTestSupport.h"
#include "tests/storage/TableFixtures.h"

namespace {

using namespace Framework::Storage;
using Engine::PlayerPrefs;

// Gives every field of a record a value of its own, and every container a few entries, through the
// records' field walk; texts include an absent one, an empty one and Chinese text.
struct Filler {
    // Runs on across all records visited by the same Filler, so no two numeric fields in the
    // document share a value and swapped fields show up.
    int n = 0;
    // The field arrives by value, but its Value and Container refer to the record's own data, so
    // writes here reach the record.
    template <class Field> void operator()(Field field) {
        ++n;
        if constexpr (IsStoredValue<Field>::value) {
            using T = std::remove_reference_t<decltype(field.Value)>;
            // The test for 7 comes first: field 7 gets an absent text, field 5 an empty one, and
            // field 35 an absent one although 5 divides it too. The other texts contain quotes, so
            // escaping is covered as well.
            if constexpr (std::is_same_v<T, Text>)
                field.Value = n % 7 == 0   ? Text()
                              : n % 5 == 0 ? Text("")
                                           : Text("值 \"" + std::to_string(n) + "\"");
            else if constexpr (std::is_same_v<T, bool>)
                field.Value = n % 2 == 0;
            else
                field.Value = 1000 + n;
        } else {
            auto& c = field.Container;
            using C = std::remove_reference_t<decltype(c)>;
            if constexpr (std::is_same_v<C, IntIntStorageDictionary>) {
                c.insert_or_assign(n, n * 2);
                // JSON object keys are texts, so a negative key checks that the sign survives the
                // way out and back.
                c.insert_or_assign(-5, 7);
            } else if constexpr (std::is_same_v<C, TextTextStorageDictionary>) {
                c.insert_or_assign("Bed", Text("床 " + std::to_string(n)));
                c.insert_or_assign("lamp", Text());
            } else if constexpr (std::is_same_v<C, TextIntStorageDictionary>) {
                c.insert_or_assign("Key_A", n);
                c.insert_or_assign("2024_3_5", -n);
            } else if constexpr (std::is_same_v<C, TextBoolStorageDictionary>) {
                c.insert_or_assign("Day1", true);
                c.insert_or_assign("Day2", false);
            } else if constexpr (std::is_same_v<C, DailyCountStorageDictionary>) {
                c.insert_or_assign("2024_3_5", std::map<int32_t, int32_t>{{1, 2}, {3, 4}});
                // A day without counts must come back as an entry with an empty map, not vanish.
                c.insert_or_assign("2024_3_6", std::map<int32_t, int32_t>{});
            } else if constexpr (std::is_same_v<C, ArchiveStorageDictionary>) {
                c.insert_or_assign("Role1", std::vector<int32_t>{1, 2});
            } else if constexpr (std::is_same_v<C, IntStorageList>) {
                // The same number twice, since a list has to keep duplicates.
                c.push_back(n);
                c.push_back(n);
            } else {
                // A container type without a branch of its own stops the build here instead of
                // being left unfilled.
                static_assert(std::is_same_v<C, TextStorageList>);
                c.push_back(Text("p" + std::to_string(n)));
                c.push_back(Text());
            }
        }
    }
};

class StorageManagerTest : public StorageTest::Fixture {
protected:
    std::string Stored() { return PlayerPrefs::GetString(StorageManager::storageKey); }
    // The old manager has to be gone before Initialised runs, so that the stored document is read
    // again into new records.
    void Restart() {
        Engine::Object::DestroyImmediate(Manager().gameObject());
        Initialised();
    }
    // Counts over the whole log, so a test that checks a second start clears the log first.
    int ErrorLines() const { return log.Count(Engine::LogType::Error); }
};

TEST_F(StorageManagerTest, FirstRunStartsFromDefaultsAndStoresNothing) {
    int inits = 0;
    EventUtil::EventDispatcher::AddEventListener(EventKey::StorageInit, [&] { ++inits; });
    // Installed before Init, which copies the version into the account record.
    StorageManager::SetAppVersionSource([] { return std::string("1.4.2"); });
    Manager().Init();
    Manager().Init();
    // The source is set on the class and not on one manager, so it is taken out again before the
    // test ends.
    StorageManager::SetAppVersionSource({});

    EXPECT_TRUE(log.Contains("[I]> No local storage data can read! "));
    EXPECT_EQ(inits, 1) << "a second Init does nothing";
    EXPECT_EQ(Record<StorageAccountInfo>().AppVersion(), Text("1.4.2"));
    EXPECT_EQ(Manager().LocalVersion(), 0u);
    // 300 frames are five seconds at 60 frames a second, well past the two-second save interval.
    // Filling in the version counted no change, so the timer has nothing to write.
    rt.StepFrames(300);
    EXPECT_FALSE(PlayerPrefs::HasKey(StorageManager::storageKey));
}

TEST_F(StorageManagerTest, DocumentKeepsNamesVerbatimInDeclarationOrder) {
    Initialised();
    Record<StorageAccountInfo>().Uid("42");
    Record<StorageAccountInfo>().adChannel("Store");
    const std::string text = Manager().getJson();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The prefix fixes member names, their order, and null for absent texts.
    EXPECT_EQ(text.rfind(
                  "{\"StorageAccountInfo\":{\"_Uid\":\"42\",\"_FbId\":null,\"_DevId\":null,\"_AppVersion\":"
                  "\"1.0.0\","
                  "\"_StorageVersion\":1,\"_StorageId\":0,\"_OtherData\":null,\"_InstallTime\":0,"
                  "\"_OnlineDay\":0,\"_adChannel\":\"Store\"},\"StorageUserInfo\":{\"_HasSetDefault\":false,",
                  0),
              0u)
        << text;
    EXPECT_NE(text.find("\"_LevelBox_GainLevel\":0,"), std::string::npos);
    EXPECT_NE(text.find("\"_task_chapter_id\":0,"), std::string::npos);
    EXPECT_NE(text.find("\"_BuffDict\":{}},\"StorageGrandTaskInfo\":{\"_TaskId\":0,"), std::string::npos);
    EXPECT_EQ(text.find(' '), std::string::npos) << "compact";
}

TEST_F(StorageManagerTest, EveryFieldAndEntryComesBackAfterARestart) {
    Initialised();
    Filler filler;
    Record<StorageAccountInfo>().VisitFields(filler);
    Record<StorageUserInfo>().VisitFields(filler);
    Record<StorageGrandTaskInfo>().VisitFields(filler);
    // Without this line the restarted document would differ from the original in this one field,
    // as Filler had put its own text there.
    Record<StorageAccountInfo>().AppVersion("1.0.0"); // every start sets it to the running version
    const std::string original = Manager().getJson();
    Manager().SaveToLocal(original);

    Restart();
    // Comparing whole documents covers every filled field and entry at once; the checks after it
    // single out the entries that are easiest to lose.
    EXPECT_EQ(Manager().getJson(), original);
    const auto& user = Record<StorageUserInfo>();
    EXPECT_EQ(user.Furniture().Get("Bed").value_or("").rfind("床 ", 0), 0u)
        << "upper-case keys stay as they are";
    EXPECT_FALSE(user.Furniture().Get("lamp").has_value());
    EXPECT_EQ(user.DailyBI().Get("2024_3_5").at(3), 4);
    EXPECT_EQ(user.LevelScore().Get(-5), 7);
    EXPECT_EQ(user.Purchased().size(), 2u);
    EXPECT_EQ(Manager().LocalVersion(), 0u) << "loading counts nothing";

    auto& old = Record<StorageUserInfo>();
    const int32_t level = old.Level();
    // Refresh puts new record objects with the same content in place of the old ones, so
    // references have to be fetched again after it.
    Manager().Refresh();
    EXPECT_EQ(Manager().getJson(), original);
    ASSERT_NE(&old, &Record<StorageUserInfo>());
    old.Level(1); // a record held from before stays usable but no longer reaches the document
    EXPECT_EQ(Record<StorageUserInfo>().Level(), level);
}

TEST_F(StorageManagerTest, LoadingAddsToContainersWithoutAnnouncing) {
    PlayerPrefs::SetString(StorageManager::storageKey,
                           R"({"StorageUserInfo":{"_collections":[4,5],"_Furniture":{"Bed":"1"}}})");
    // Created before the manager starts, so it hears everything that loading gives out.
    StorageTest::Journal journal;
    Initialised();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"log: read storage json from local : " + Stored(),
                                                         "log:=========local UId:"}))
        << "no event, warning or count";
    EXPECT_EQ(Record<StorageUserInfo>().collections(), (std::vector<int32_t>{4, 5}));
    // This document goes into records that are already filled and merges with them: 6 joins 4 and
    // 5, Bed changes from 1 to 3, and Desk is added.
    Manager().SetData(R"({"StorageUserInfo":{"_collections":[6],"_Furniture":{"Bed":"3","Desk":"2"}}})",
                      true);
    const auto& user = Record<StorageUserInfo>();
    EXPECT_EQ(user.collections(), (std::vector<int32_t>{4, 5, 6})) << "lists append";
    EXPECT_EQ(user.Furniture().Get("Bed"), Text("3")) << "maps replace equal keys";
    EXPECT_EQ(user.Furniture().size(), 2u);
}

TEST_F(StorageManagerTest, NullAndMissingMembersKeepTheirValues) {
    PlayerPrefs::SetString(StorageManager::storageKey,
                           R"({"StorageAccountInfo":{"_Uid":"7","_StorageId":null},)"
                           R"("StorageUserInfo":{"_NickName":null,"_Level":null,"_Unknown":3,"_level":8}})");
    // Null leaves the default in place for texts and numbers alike. The unknown member and the
    // lower-case _level match no field and are passed over without an error line.
    Initialised();
    EXPECT_EQ(ErrorLines(), 0) << "no member is of the wrong shape; none is missing by mistake";
    EXPECT_EQ(Record<StorageAccountInfo>().Uid(), Text("7"));
    EXPECT_EQ(Record<StorageUserInfo>().NickName(), "玩家");
    EXPECT_EQ(Record<StorageUserInfo>().Level(), 0) << "names match exactly";
    EXPECT_EQ(Record<StorageGrandTaskInfo>().TaskId(), 0);
}

TEST_F(StorageManagerTest, AMalformedMemberSpoilsOnlyItsRecord) {
    // The text in _Rated is the wrong shape for a bool. It stands between _Level and _PayTotal, so
    // the test can tell what was read before the failure from what was not, and the records on
    // both sides show that the damage stays in one.
    const std::string stored = R"({"StorageAccountInfo":{"_Uid":"7"},)"
                               R"("StorageUserInfo":{"_Level":4,"_Rated":"yes","_PayTotal":9},)"
                               R"("StorageGrandTaskInfo":{"_TaskId":12}})";
    PlayerPrefs::SetString(StorageManager::storageKey, stored);
    Initialised();
    EXPECT_EQ(ErrorLines(), 4);
    EXPECT_TRUE(log.Contains(
        "[E]> StorageManager.FromJson,  initialise Storage error , it is a very serious matter"));
    EXPECT_TRUE(
        log.Contains("[E]> StorageManager.FromJson, Initialise Storage:StorageUserInfo, storage string:"
                     R"({"_Level":4,"_Rated":"yes","_PayTotal":9} )"));
    const auto& user = Record<StorageUserInfo>();
    EXPECT_EQ(user.Level(), 4) << "read before the bad member";
    EXPECT_FALSE(user.Rated());
    EXPECT_EQ(user.PayTotal(), 0) << "not read after it";
    EXPECT_EQ(Record<StorageAccountInfo>().Uid(), Text("7"));
    EXPECT_EQ(Record<StorageGrandTaskInfo>().TaskId(), 12);
    EXPECT_EQ(Engine::Files::ReadText(folder.Path() / StorageManager::badDocumentFile), stored)
        << "the stored text is kept before a save overwrites it";

    // Here the whole record is a number instead of an object. The error count is the same, and the
    // record after it still loads.
    PlayerPrefs::SetString(StorageManager::storageKey,
                           R"({"StorageUserInfo":5,"StorageGrandTaskInfo":{"_TaskId":3}})");
    log.Clear();
    Restart();
    EXPECT_EQ(ErrorLines(), 4);
    EXPECT_EQ(Record<StorageGrandTaskInfo>().TaskId(), 3);
}

TEST_F(StorageManagerTest, ADocumentThatDoesNotParseIsKeptAsideAndDefaultsAreUsed) {
    // Each start with a broken document keeps its own copy; none replaces an earlier one.
    const std::pair<const char*, const char*> bad[] = {
        {"{\"StorageAccountInfo\":{\"_Uid\":\"7\"", "StorageData.bad"},
        {"", "StorageData.bad.1"},
        {"[1,2]", "StorageData.bad.2"},
        {"\"text\"", "StorageData.bad.3"}};
    // Ties the first literal name to the constant; the later names add a running number to it.
    ASSERT_STREQ(bad[0].second, StorageManager::badDocumentFile);
    // An empty text under an existing key is treated as a broken document, unlike a missing key,
    // which is an ordinary first run. Valid JSON that is not an object, such as an array or a bare
    // text, is refused too.
    for (const auto& [text, copy] : bad) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString(StorageManager::storageKey, text);
        log.Clear();
        Restart();
        EXPECT_TRUE(Manager().Inited());
        EXPECT_TRUE(log.Contains("[E]> Storage deserialization error,Can't load data from local"));
        EXPECT_FALSE(Record<StorageAccountInfo>().Uid().has_value());
        EXPECT_EQ(Engine::Files::ReadText(folder.Path() / copy), std::string(text));
    }
    // Checked again after all the starts, since only now could a later copy have overwritten an
    // earlier one.
    for (const auto& [text, copy] : bad)
        EXPECT_EQ(Engine::Files::ReadText(folder.Path() / copy), std::string(text)) << "kept: " << copy;
    Record<StorageUserInfo>().Level(2);
    // 130 frames are a little over two seconds, enough for the save timer to run out.
    rt.StepFrames(130);
    Engine::JsonParseResult parsed = Engine::ParseJson(Stored());
    ASSERT_TRUE(parsed) << "the next save replaces the bad text with a whole document";
    EXPECT_EQ(parsed.Value["StorageUserInfo"]["_Level"], 2);
}

TEST_F(StorageManagerTest, TenChangesWithinASecondGiveOneSaveTwoSecondsAfterThePrevious) {
    Initialised();
    auto& user = Record<StorageUserInfo>();
    rt.StepFrames(180); // a quiet spell: the timer has long run out
    user.Level(1);
    uint64_t savedAt = Manager().lastSavedLocalVersion;
    rt.StepFrames(1);
    ASSERT_EQ(Manager().lastSavedLocalVersion, 1u)
        << "after a quiet spell the first change goes out next frame";
    // Starting point for measuring the gap to the next save.
    const double firstSave = Engine::Time::UnscaledTime();

    const int32_t storageVersion = Record<StorageAccountInfo>().StorageVersion();
    std::vector<double> saves;
    savedAt = Manager().lastSavedLocalVersion;
    // 240 frames are four seconds, so a second save two seconds after the expected one would
    // probably still fall inside the loop and be noticed.
    for (int frame = 0; frame < 240; ++frame) {
        // Changes fall on frames 0, 6 and so on up to 54, ten in all, raising the level from 1 to
        // 11.
        if (frame < 60 && frame % 6 == 0) user.Level(user.Level() + 1);
        rt.StepFrames(1);
        // Looked at after every single frame, so the time noted is that of the frame that saved.
        if (Manager().lastSavedLocalVersion != savedAt) {
            saves.push_back(Engine::Time::UnscaledTime());
            savedAt = Manager().lastSavedLocalVersion;
        }
    }
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_GT(saves[0] - firstSave, 2.0);
    // The timer is only looked at once a frame, so the save may come up to two frames after the
    // two seconds are over.
    EXPECT_LT(saves[0] - firstSave, 2.0 + 2.5 / 60);
    EXPECT_EQ(Manager().lastSavedLocalVersion, 11u);
    EXPECT_EQ(Manager().LocalVersion(), 11u);
    // The record's version rises with each counted change and not with each save: ten changes add
    // 10 although only one save was made.
    EXPECT_EQ(Record<StorageAccountInfo>().StorageVersion(), storageVersion + 10);
    EXPECT_NE(Stored().find("\"_Level\":11"), std::string::npos);
}

TEST_F(StorageManagerTest, PauseAndResumeSaveAtOnce) {
    Initialised();
    Record<StorageUserInfo>().Level(5);
    // No frame is stepped between the change and the pause, so the timer cannot have made this
    // save.
    rt.NotifyPause(true);
    EXPECT_EQ(Manager().lastSavedLocalVersion, Manager().LocalVersion());
    EXPECT_NE(Stored().find("\"_Level\":5"), std::string::npos);
    // With the key deleted, any further write would bring it back, which makes an unwanted save
    // visible.
    PlayerPrefs::DeleteKey(StorageManager::storageKey);
    rt.StepFrames(300);
    rt.NotifyPause(false);
    EXPECT_FALSE(PlayerPrefs::HasKey(StorageManager::storageKey))
        << "nothing new for the timer or the resume";
}

TEST_F(StorageManagerTest, ChangesThatDoNotCountAreStillSavedAtPauseOrQuit) {
    Initialised();
    auto& account = Record<StorageAccountInfo>();
    // Setting this field alters the document without raising the local version, which is what the
    // timer goes by. Pause and quit therefore have to notice such a change in another way.
    account.Uid("u-9");
    rt.StepFrames(300);
    EXPECT_FALSE(PlayerPrefs::HasKey(StorageManager::storageKey)) << "the timer waits for a counted change";
    rt.NotifyPause(true);
    EXPECT_NE(Stored().find("\"_Uid\":\"u-9\""), std::string::npos);

    account.DevId("dev-1");
    rt.NotifyQuit();
    EXPECT_NE(Stored().find("\"_DevId\":\"dev-1\""), std::string::npos);

    // Once written, nothing is pending any more.
    PlayerPrefs::DeleteKey(StorageManager::storageKey);
    rt.NotifyPause(true);
    EXPECT_FALSE(PlayerPrefs::HasKey(StorageManager::storageKey));
}

TEST_F(StorageManagerTest, ParsedDocumentsReadTheUserRecordUnderItsServerName) {
    Initialised();
    Engine::Json node =
        Engine::ParseJson(R"({"userGame":{"_Level":6},"StorageGrandTaskInfo":{"_Status":2}})").Value;
    // Only the user record is looked up under another name here; the grand-task record keeps its
    // own.
    Manager().SetData(&node, false);
    EXPECT_EQ(Record<StorageUserInfo>().Level(), 6);
    EXPECT_EQ(Record<StorageGrandTaskInfo>().Status(), 2);
    // The node is stored just as it was given, with its two members, and not as the full document
    // built from all records.
    EXPECT_EQ(Stored(), Engine::DumpJson(node));
    // A null node has to end in an error line and must not be read.
    Manager().SetData(static_cast<const Engine::Json*>(nullptr), false);
    EXPECT_TRUE(log.Contains("[E]> StorageManager SetData, but jObj is null"));
    EXPECT_EQ(StorageManager::convertTypeNameToRemoteName("StorageAccountInfo"), "userInfo");
    EXPECT_EQ(StorageManager::convertTypeNameToRemoteName("StorageUserInfo"), "userGame");
    EXPECT_EQ(StorageManager::convertTypeNameToRemoteName("StorageGrandTaskInfo"), "StorageGrandTaskInfo");
}

TEST_F(StorageManagerTest, ClearDeletesTheStoredDocumentAndTheNextSaveWritesItAgain) {
    StorageManager::Clear(); // before Init: nothing to do
    Initialised();
    Record<StorageUserInfo>().Level(3);
    Manager().SaveToLocal();
    StorageManager::Clear();
    EXPECT_FALSE(PlayerPrefs::HasKey(StorageManager::storageKey));
    Record<StorageUserInfo>().Level(4);
    // Clear does not stop the manager: the next counted change brings the document back once the
    // timer has run.
    rt.StepFrames(130);
    EXPECT_NE(Stored().find("\"_Level\":4"), std::string::npos);
}

TEST_F(StorageManagerTest, RemoteSaveGoesThroughTheInstalledSender) {
    Initialised();
    std::function<void(const std::string&)> succeed, fail;
    std::string sent;
    // The sender keeps both callbacks instead of answering at once, so the test can look at the
    // lock while the request is open.
    StorageManager::SetRemoteSender([&](const std::string& text, auto onSuccess, auto onFailure) {
        sent = text;
        succeed = onSuccess;
        fail = onFailure;
    });
    Manager().SaveToRemote(8);
    EXPECT_TRUE(Manager().syncLock);
    EXPECT_EQ(sent, Manager().getJson());
    // The version passed to SaveToRemote is recorded when the success callback runs.
    succeed("{\"code\":0}");
    EXPECT_FALSE(Manager().syncLock);
    EXPECT_EQ(Manager().lastSavedRemoteVersion, 8u);
    EXPECT_TRUE(log.Contains("SaveToRemote Sucess :{\"code\":0}"));

    Manager().SaveToRemote(9);
    // A failure keeps the recorded version at 8 but still releases the lock.
    fail("timeout");
    EXPECT_EQ(Manager().lastSavedRemoteVersion, 8u);
    EXPECT_FALSE(Manager().syncLock);
    EXPECT_TRUE(log.Contains("SaveToRemote Fail :timeout"));
    // The sender refers to local variables of this test, so it must be removed before they go out
    // of scope.
    StorageManager::SetRemoteSender({});
}

TEST_F(StorageManagerTest, TablesReadTheVariantOfTheStoredAdvertisingChannel) {
    // The stored channel Store finds the postfix _store, so Chest is read from Table/Chest_store.
    // Both variants have a row with Id 1, and only the Key tells which one was used.
    StorageTest::TableTexts tables({
        {"Table/AdChannelPostfix", R"([{"Id":"Store","Postfix":"_store"}])"},
        {"Table/Chest", R"([{"Id":1,"Key":"ChestPlain"}])"},
        {"Table/Chest_store", R"([{"Id":1,"Key":"ChestStore"}])"},
    });
    PlayerPrefs::SetString(StorageManager::storageKey, R"({"StorageAccountInfo":{"_adChannel":"Store"}})");
    Initialised();
    EXPECT_EQ(Table::Chest.Get(1)->Key, Text("ChestStore"));
}

} // namespace
