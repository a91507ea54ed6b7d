/*
 * Runs the download manager against a real HTTP server in the same process and checks what ends up
 * on disk, in the callbacks and in the server's request log. The fixture publishes files, queues
 * them by name and steps engine frames until the downloads report that they are finished. Results
 * come back through the callback given to the manager, which fills maps keyed by file name. Server
 * faults and partial files have to be in place before a file is queued, because the first frames
 * may already send requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/io/Md5.h"
#include "engine/net/HttpClient.h"
#include "src/assets/DownloadManager.h"
#include "tests/assets/AssetTestSupport.h"
#include "tools/asset_server/AssetServer.h"

namespace AssetTest {
namespace {

using AssetServerTool::AssetServer;
using AssetServerTool::Fault;
using Framework::Asset::AssetBundleManager;
using Framework::Asset::DownloadInfo;
using Framework::Asset::DownloadManager;
using Framework::Asset::DownloadResult;
using Framework::Asset::DownloadSettings;

// Builds repeatable text whose pattern shifts by one every 13 characters, so a part resumed at a
// wrong offset shows up in the comparison. For seed 'a' and i = 13 the offset is (91 + 1) % 61 =
// 31. Different seeds give different files, so a mix-up between files shows too.
std::string Content(size_t size, char seed) {
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(seed + (i * 7 + i / 13) % 61);
    return text;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The resumable downloads against the test asset server on 127.0.0.1, with delays in milliseconds.
class ResumableDownloadTest : public ::testing::Test {
protected:
    // The server is given the folder's path here, which works because serverRoot is declared, and
    // so built, before server.
    ResumableDownloadTest() : server(serverRoot.Path()) {}

    void SetUp() override {
        for (char c : std::string("abcde"))
            Publish(std::string("res/") + c + ".bundle", Content(1000, c));
        ASSERT_GT(server.Start(), 0);
        env.Runtime().Service<Engine::HttpClient>().SetWaitForReplies(true);
        AssetBundleManager::Inst()->assetUrl(server.Url());
        // The wait doubles from 1 ms and stops growing at 4 ms, so three retries wait about 1, 2
        // and 4 ms and the failing cases stay quick.
        DownloadSettings fast;
        fast.firstRetryDelaySeconds = 0.001;
        fast.maxRetryDelaySeconds = 0.004;
        fast.headTimeoutSeconds = fast.transferTimeoutSeconds = 5;
        DownloadManager::Inst()->SetSettings(fast);
    }

    // Writes the file for the server and remembers its text, from which the expected hashes and
    // contents are taken later.
    void Publish(const std::string& name, const std::string& text) {
        Engine::Files::WriteText(serverRoot.Path() + "/" + name, text);
        published[name] = text;
    }
    // The lookup uses operator[], so a name that was not published is added with empty text and
    // gets the hash of that.
    std::string Md5(const std::string& name) { return Engine::Md5::Hex(std::string_view(published[name])); }
    std::string Saved(const std::string& name) {
        return Engine::Files::ReadText(env.BundleFolder() + "/" + name).value_or("<none>");
    }
    bool Exists(const std::string& path) { return Engine::Files::Exists(path); }

    // Queues one file; its callbacks are counted and its last result kept.
    std::shared_ptr<DownloadInfo> Queue(const std::string& name, std::string md5 = "") {
        // Without a hash the published file's own is used, so a plain Queue(name) expects the
        // download to succeed.
        if (md5.empty()) md5 = Md5(name);
        // The callback may run before this call returns, as it does for refused names. It holds
        // the fixture's pointer and files its counts under info.fileName, not under the name
        // passed in.
        return DownloadManager::Inst()->DownloadInSeconds(name, md5, [this](DownloadInfo& info) {
            ++callbacks[info.fileName];
            results[info.fileName] = info.result;
        });
    }
    // Steps frames until `done` holds (at most a few hundred frames), calling `eachFrame` after each.
    void RunUntil(const std::function<bool()>& done, const std::function<void()>& eachFrame = {}) {
        // The condition is tested before the first step, so a download that is already finished
        // costs no frame.
        for (int frame = 0; frame < 400 && !done(); ++frame) {
            env.Runtime().StepFrames(1);
            if (eachFrame) eachFrame();
        }
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(done()) << "the downloads did not end";
    }
    // A GET without a Range header adds an empty string, so the list also tells how many GETs were
    // sent. HEAD requests are left out.
    std::vector<std::string> RangesOf(const std::string& name) {
        std::vector<std::string> ranges;
        for (const auto& seen : server.Requests())
            if (seen.method == "GET" && seen.path == name) ranges.push_back(seen.range);
        return ranges;
    }

    TempFolder serverRoot;
    AssetServer server; // outlives the client's kept-alive connections
    AssetEnvironment env;
    std::map<std::string, std::string> published;
    std::map<std::string, int> callbacks;
    std::map<std::string, DownloadResult> results;
};

TEST_F(ResumableDownloadTest, APartialFileIsResumedFromItsLengthAndCheckedWhateverTheHashCase) {
    const std::string name = "res/a.bundle";
    // The manager looks for its partial data under the final name plus ".temp"; 300 of the 1000
    // bytes are there already.
    Engine::Files::WriteText(env.BundleFolder() + "/" + name + ".temp", published[name].substr(0, 300));
    auto info = Queue(name, Upper(Md5(name)));
    RunUntil([&] { return info->isFinished; });

    EXPECT_EQ(results[name], DownloadResult::Success);
    EXPECT_EQ(callbacks[name], 1);
    EXPECT_EQ(Saved(name), published[name]);
    EXPECT_FALSE(Exists(info->tempPath));
    EXPECT_EQ(RangesOf(name), std::vector<std::string>{"bytes=300-"})
        << "only the missing 700 bytes are asked for";
    EXPECT_EQ(server.Count("HEAD", name), 1);
    // The size is that of the whole file, not of the 700 bytes fetched in this run.
    EXPECT_EQ(info->downloadSize, 1000);
    EXPECT_FLOAT_EQ(info->currProgress, 1.0f);
}

// Servers that answer a ranged request wrongly still end in the right file.
TEST_F(ResumableDownloadTest, ServerFaultsOnARangedRequestEndInTheRightFile) {
    struct Case {
        const char* what;
        Fault fault;
        std::vector<std::string> ranges; // the Range header of each GET, in order
    };
    // In the cut-short case half of the missing 700 bytes arrive, so the next request starts at
    // 300 + 350 = 650.
    const std::vector<Case> cases = {
        {"the whole file (200) replaces the partial one", Fault::IgnoreRange, {"bytes=300-"}},
        {"416 deletes the partial file and the retry asks from 0", Fault::Answer416, {"bytes=300-", ""}},
        {"a body cut short is resumed where it stopped", Fault::Truncate, {"bytes=300-", "bytes=650-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "res/b.bundle";
        std::error_code ec;
        // The same file serves all cases, so the finished copy of the round before has to go. The
        // error code keeps a failing removal from throwing.
        fs::remove(env.BundleFolder() + "/" + name, ec);
        Engine::Files::WriteText(env.BundleFolder() + "/" + name + ".temp", published[name].substr(0, 300));
        // The server's log grows over the rounds: 0, 1 and 3 GETs are already in it when the three
        // cases start, and these are cut off before comparing.
        const size_t before = RangesOf(name).size();
        server.SetFault(c.fault, name, 1);
        callbacks.clear();
        auto info = Queue(name);
        RunUntil([&] { return info->isFinished; });

        EXPECT_EQ(results[name], DownloadResult::Success);
        EXPECT_EQ(callbacks[name], 1);
        EXPECT_EQ(Saved(name), published[name]);
        std::vector<std::string> ranges = RangesOf(name);
        ranges.erase(ranges.begin(), ranges.begin() + static_cast<long>(before));
        EXPECT_EQ(ranges, c.ranges);
    }
}

TEST_F(ResumableDownloadTest, AWrongHashIsTriedFourTimesThenReportedOnceAsMd5Error) {
    const std::string name = "res/c.bundle";
    Engine::Files::WriteText(env.BundleFolder() + "/" + name, "the earlier file");
    server.SetFault(Fault::WrongHash, name);
    auto info = Queue(name);
    RunUntil([&] { return info->isFinished; });
    // A late retry or a second callback would show up in these extra frames.
    env.Runtime().StepFrames(5); // nothing more follows

    // One first try and three retries make four.
    EXPECT_EQ(server.Count("GET", name), 4);
    EXPECT_EQ(callbacks[name], 1);
    EXPECT_EQ(results[name], DownloadResult::Md5Error);
    EXPECT_EQ(Saved(name), "the earlier file") << "a file that fails its check replaces nothing";
    EXPECT_FALSE(Exists(info->tempPath));
    EXPECT_EQ(DownloadManager::Inst()->downloadThreads(), 0);
}

TEST_F(ResumableDownloadTest, AnUnreachableServerEndsAsServerUnreachableAfterItsRetries) {
    // Replaces the address set in SetUp; port 1 on the local machine normally has no listener, so
    // connecting fails.
    AssetBundleManager::Inst()->assetUrl("http://127.0.0.1:1");
    auto info = Queue("res/a.bundle");
    RunUntil([&] { return info->isFinished; });
    EXPECT_EQ(info->result, DownloadResult::ServerUnreachable);
    EXPECT_EQ(info->attempts, 4);
    EXPECT_EQ(callbacks["res/a.bundle"], 1);
}

TEST_F(ResumableDownloadTest, FiveFilesQueuedRunAtMostFourAtOnce) {
    // Slow replies make the downloads overlap; quick ones could end before four run together and
    // the peak would stay lower.
    server.SetFault(Fault::Stall);
    server.SetStallMilliseconds(150);
    std::vector<std::shared_ptr<DownloadInfo>> infos;
    for (char c : std::string("abcde"))
        infos.push_back(Queue(std::string("res/") + c + ".bundle"));
    int most = 0;
    RunUntil(
        [&] { return std::all_of(infos.begin(), infos.end(), [](const auto& i) { return i->isFinished; }); },
        [&] { most = std::max(most, DownloadManager::Inst()->downloadThreads()); });

    // Equality checks both sides: the limit is kept, and it is also reached.
    EXPECT_EQ(most, 4);
    EXPECT_EQ(server.MostAtOnce(), 4) << "the fifth body was asked for only after one of the four ended";
    for (const auto& info : infos) {
        EXPECT_EQ(info->result, DownloadResult::Success) << info->fileName;
        EXPECT_EQ(Saved(info->fileName), published[info->fileName]);
    }
}

TEST_F(ResumableDownloadTest, AFileQueuedTwiceIsFetchedOnceAndCallsBothCallbacks) {
    int first = 0, second = 0;
    auto a = DownloadManager::Inst()->DownloadInSeconds("res/d.bundle", Md5("res/d.bundle"),
                                                        [&](DownloadInfo&) { ++first; });
    // The backslash spelling has to count as the same file, or a second GET would be sent.
    auto b = DownloadManager::Inst()->DownloadInSeconds("res\\d.bundle", Md5("res/d.bundle"),
                                                        [&](DownloadInfo&) { ++second; });
    RunUntil([&] { return a->isFinished && b->isFinished; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(b->result, DownloadResult::Success);
    EXPECT_EQ(server.Count("GET", "res/d.bundle"), 1);
}

TEST_F(ResumableDownloadTest, NamesThatWouldLeaveTheBundleFolderAreRefusedWithoutARequest) {
    for (const char* name : {"../outside.bundle", "/etc/passwd", "res/../../outside.bundle", ""}) {
        SCOPED_TRACE(name);
        callbacks.clear();
        auto info = Queue(name, "00");
        // No frame has been stepped yet, so the refusal and its callback happen inside the
        // queueing call.
        EXPECT_TRUE(info->isFinished);
        EXPECT_EQ(info->result, DownloadResult::Failed);
        EXPECT_EQ(callbacks[info->fileName], 1);
    }
    env.Runtime().StepFrames(3);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(Exists(env.Root() + "/data/outside.bundle.temp"));
}

TEST(DownloadSettingsTest, RetryDelaysDoubleUpToTheirCeiling) {
    DownloadSettings settings; // 1 s doubling, at most a minute
    // Retry n waits 2^(n-1) seconds: the 6th waits 32, the 7th would wait 64 and is held to 60.
    // Retry 40 checks that a large count stays at the ceiling too.
    const std::vector<std::pair<int, double>> cases = {{1, 1}, {2, 2}, {3, 4}, {6, 32}, {7, 60}, {40, 60}};
    for (const auto& [retry, delay] : cases)
        EXPECT_DOUBLE_EQ(settings.RetryDelay(retry), delay) << "retry " << retry;
}

} // namespace
} // namespace AssetTest
