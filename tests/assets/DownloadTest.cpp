#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Md5.h"
#include "src/assets/DownloadManager.h"
#include "src/assets/ProgressInfo.h"
#include "tests/assets/AssetTestSupport.h"

namespace AssetTest {
namespace {

using Framework::Asset::DownloadManager;
using Framework::Asset::WebFileRequest;

class DownloadTest : public ::testing::Test {
protected:
    std::string Source(const std::string& name, const std::string& text) {
        const std::string path = env.Root() + "/source/" + name;
        Engine::Files::WriteText(path, text);
        return path;
    }
    // Runs one whole-file fetch to its end; the progress record tells whether it counted as done.
    std::shared_ptr<ProgressInfo> Fetch(const std::string& name, const std::string& locator,
                                        const std::string& md5) {
        auto progress = std::make_shared<ProgressInfo>();
        int completions = 0;
        // The callback holds a reference to the local counter, so the routine has to finish before
        // this function returns, which the IsRunning check confirms.
        Engine::Coroutine routine = DownloadManager::Inst()->StartCoroutine(DownloadManager::DownLoadFile(
            name, locator, env.Root() + "/dest", progress, [&] { ++completions; }, md5));
        env.Runtime().StepFrames(2);
        EXPECT_FALSE(routine.IsRunning());
        // A failed fetch also completes exactly once, so a caller cannot take the callback as a
        // sign of success.
        EXPECT_EQ(completions, 1);
        return progress;
    }
    std::string Dest(const std::string& name) {
        // The marker keeps a file that is absent distinct from one that exists but is empty.
        return Engine::Files::ReadText(env.Root() + "/dest/" + name).value_or("<none>");
    }

    AssetEnvironment env;
};

TEST_F(DownloadTest, AFileCountsAsDoneOnlyWhenItsBodyMatchesItsHashAndWasWritten) {
    const std::string body = "bundle bytes";
    const std::string md5 = Engine::Md5::Hex(body);
    std::string upper = md5;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        const char* name;
        std::string hash;
        bool done;
    };
    const Case cases[] = {{"matching", md5, true},
                          {"upper case", upper, true},
                          {"no hash known", "", true},
                          {"wrong", Engine::Md5::Hex("other"), false}};
    for (const Case& c : cases) {
        // The target is rewritten for each case. Otherwise the body left by an accepted case would
        // still be there when the wrong hash is tried, and "earlier" could not be told from a
        // fresh write.
        Engine::Files::WriteText(env.Root() + "/dest/sub/file", "earlier");
        auto progress = Fetch("sub/file", "file://" + Source("file", body), c.hash);
        EXPECT_EQ(progress->curIndexDone(), c.done) << c.name;
        EXPECT_EQ(Dest("sub/file"), c.done ? body : "earlier")
            << c.name << ": a rejected body leaves the earlier file";
    }
}

TEST_F(DownloadTest, FailedRequestsAndUnsafeNamesCountAsNotDone) {
    Engine::LogCapture log;
    EXPECT_FALSE(Fetch("missing", env.Root() + "/source/missing", "")->curIndexDone());
    EXPECT_TRUE(log.Contains("DownLoadFile: copy error:"));
    EXPECT_FALSE(Fetch("missing", "https://assets.example/missing", "")->curIndexDone());
    EXPECT_TRUE(log.Contains("no HTTP client"));
    // The source exists and no hash is given, so a refusal can come only from the destination
    // name. From "/dest", both "../x" and "a/../../x" would land on "x" directly under the root,
    // which is the path checked after the loop.
    const std::string source = Source("x", "x");
    for (const char* name : {"../x", "/tmp/x", "a/../../x"}) {
        EXPECT_FALSE(Fetch(name, source, "")->curIndexDone()) << name;
    }
    EXPECT_FALSE(Engine::Files::Exists(env.Root() + "/x"));
}

TEST_F(DownloadTest, ARequestThatTakesFramesReportsItsProgressMeanwhile) {
    std::shared_ptr<WebFileRequest> pending;
    // This reader keeps the request instead of answering it, so the test decides when progress
    // moves and when the body arrives.
    WebFileRequest::SetLocalReader(
        [&](const std::string&, std::shared_ptr<WebFileRequest> request) { pending = request; });
    auto progress = std::make_shared<ProgressInfo>();
    bool completed = false;
    DownloadManager::Inst()->StartCoroutine(
        DownloadManager::DownLoadFile("f", "f", env.Root() + "/dest", progress, [&] { completed = true; }));
    // No frame has been stepped yet: StartCoroutine itself runs the routine as far as issuing the
    // request.
    ASSERT_TRUE(pending);
    pending->SetProgress(0.25f);
    env.Runtime().StepFrames(1);
    EXPECT_FLOAT_EQ(progress->curProgress, 0.25f);
    EXPECT_FALSE(completed);
    pending->Succeed(Engine::Bytes{'o', 'k'});
    env.Runtime().StepFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Dest("f"), "ok");
}

TEST_F(DownloadTest, ABatchEmptiesTheTargetAndReportsOnceAfterTheLastFileEvenWithFailures) {
    Source("a", "A");
    Source("dir/b", "B");
    Engine::Files::WriteText(env.Root() + "/dest/stale", "stale");
    int calls = 0;
    std::vector<std::string> failed;
    // Only "a" has a known hash; "dir/b" is accepted without one. "missing" fails for want of a
    // source and "../escape" for its name, and the failed list keeps the order of the request.
    DownloadManager::DownloadBatchFiles(env.Root() + "/source", env.Root() + "/dest",
                                        {"a", "missing", "dir/b", "../escape"},
                                        [&](const std::vector<std::string>& f) {
                                            ++calls;
                                            failed = f;
                                        },
                                        {{"a", Engine::Md5::Hex("A")}});
    env.Runtime().StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(failed, (std::vector<std::string>{"missing", "../escape"}));
    EXPECT_EQ(Dest("a"), "A");
    EXPECT_EQ(Dest("dir/b"), "B");
    EXPECT_FALSE(Engine::Files::Exists(env.Root() + "/dest/stale"));

    calls = 0;
    // With no files there is nothing to wait for, so the callback runs inside the call, before any
    // frame is stepped.
    DownloadManager::DownloadBatchFiles(env.Root() + "/source", env.Root() + "/dest", {},
                                        [&](const std::vector<std::string>&) { ++calls; });
    EXPECT_EQ(calls, 1) << "an empty batch is complete at once";
}

TEST(ProgressInfoTest, ProgressIsOneWithNothingToDoAndNeverShownBelowThreePercent) {
    ProgressInfo info;
    EXPECT_FLOAT_EQ(info.progress(), 1.0f);
    info.totalCount = 5;
    // A progress of 0.01 is raised to the floor of 0.03, while 0.5 below passes through unchanged.
    info.curProgress = 0.01f;
    EXPECT_FLOAT_EQ(info.progress(), 0.03f);
    info.curProgress = 0.5f;
    EXPECT_FLOAT_EQ(info.progress(), 0.5f);

    info.curIndexDone(true);
    // Assigning the current index again must not clear the done flag; moving from 0 to 1 does,
    // because the flag belongs to the current file.
    info.curIndex(0);
    EXPECT_TRUE(info.curIndexDone()) << "the same index keeps its state";
    info.curIndex(1);
    EXPECT_FALSE(info.curIndexDone());
    info.curIndexDone(true);
    info.start = info.sucess = info.fail = true;
    info.Reset();
    EXPECT_FALSE(info.start || info.sucess || info.fail || info.curIndexDone());
    EXPECT_EQ(info.totalCount, 0);
    EXPECT_EQ(info.curIndex(), 0);
}

} // namespace
} // namespace AssetTest
