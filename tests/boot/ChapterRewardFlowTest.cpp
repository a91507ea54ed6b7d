#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "boot/BackendDatabase.h"
#include "boot/GameProcess.h"

// The end of chapter 1 against the real backend: the last task played, the chapter's gift box opened
// and claimed (with taps to spare), chapter 2 unlocked; a second run opens the chapter list. The backend
// then holds the reward paid once and the next chapter started.
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::optional<int> RunGame(const fs::path& dir, const Flow::Backend& backend, const std::string& name,
                           const std::string& script) {
    return Flow::RunScriptedGame(dir, backend, name, script, 300, 240s);
}

TEST(ChapterRewardFlow, TheLastTaskOpensTheBoxWhoseClaimPaysOnceAndTheNextChapterStarts) {
    const fs::path dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "chapter-reward";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Chapter 1 with tasks 1 to 5 done, two stars (task 6 costs two), 500 coins, no boosters, the
    // tutorials behind, and a chosen name (the name panel belongs to another flow).
    const fs::path newPlayer = dir / "new-player.json";
    std::ofstream(newPlayer) << R"({"user": {"star": 2, "coin": 500, "name": "Lina"},
        "userExtend": {"tutorialStep": 6, "storyIds": [2, 3, 4, 5, 6],
                       "chapters": [{"chapterId": 1, "status": 1, "taskIds": [1, 2, 3, 4, 5]}]},
        "props": []})";
    Flow::Backend backend(dir / "backend", 0, {"--new-player", newPlayer.string()});
    ASSERT_GT(backend.Port(), 0);

    // Taps on the background before the box is ready do nothing; then one opens it, one claims, and the
    // rest are spare.
    const std::string first = "tap YesButton 30\n"
                              "tap btnSkip 30\ntap btnSkip 10\ntap btnSkip 10\n"
                              "tap start/btnTapGuest 30\n"
                              "wait-for UILobby/bg/baba 30\nwait 1\n"
                              "tap UILobby/bg/baba 10\ntap bg/baba/TaskPanel/StarBtn 10\n"
                              "tap root/Dialog/SkipButton 30\n"
                              "wait-for UIChapterRewardPanel/root/ClickOpen 30\n"
                              "tap Common/BgMask 10\ntap Common/BgMask 10\nwait 4\n"
                              "tap Common/BgMask 10\nwait 4\n"
                              "tap Common/BgMask 10\ntap Common/BgMask 10\nwait 4\n"
                              "tap-if Common/BgMask 2\nwait 2\n"
                              "tap ChapterButton/IconBtnUnlock 30\n"
                              "tap UIChapterUnlock/UnlockButton 30\ntap-if UIChapterUnlock/UnlockButton 1\n"
                              "wait 2\nquit\n";
    std::optional<int> status = RunGame(dir, backend, "first", first);
    std::string log = Flow::ReadFile(dir / "first.log");
    ASSERT_EQ(status, 0) << log;
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;

    const std::string second = "wait-for UILobby/ChapterButton/IconBtnProgress 60\nwait 1\n"
                               "tap ChapterButton/IconBtnProgress 10\n"
                               "wait-for UIChapterPanel/ScrollPanel 10\nwait 1\nquit\n";
    status = RunGame(dir, backend, "second", second);
    log = Flow::ReadFile(dir / "second.log");
    ASSERT_EQ(status, 0) << log;
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;

    backend.Stop();
    const fs::path db = backend.Database();
    EXPECT_EQ(Flow::SqlText(
                  db,
                  "select group_concat(json_extract(value, '$.chapterId') || ':' || json_extract(value, "
                  "'$.status'), ',') from accounts, json_each(json_extract(state, '$.userExtend.chapters'))"),
              "1:3,2:1");
    EXPECT_EQ(Flow::SqlText(db, "select json_extract(state, '$.user.coin') from accounts"), "750");
    EXPECT_EQ(Flow::SqlText(db, "select json_extract(state, '$.user.star') from accounts"), "0");
    EXPECT_EQ(Flow::SqlText(
                  db, "select group_concat(json_extract(value, '$.propId') || ':' || "
                      "json_extract(value, '$.num'), ',') from (select value from accounts, "
                      "json_each(json_extract(state, '$.props')) order by json_extract(value, '$.propId'))"),
              "101:1,102:1,103:1,201:1,202:1,203:1,205:1");
}

} // namespace
