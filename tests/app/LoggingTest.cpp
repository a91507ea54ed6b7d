/*
 * Checks the logging side of the app: level-tagged debug lines, exception entries, stack
 * information and the daily log file. Engine::LogCapture collects what the code under test writes,
 * so a test acts first and then reads the captured lines in order. The debug tests also depend on
 * the process-wide GameConfig, which the fixture installs before each test and resets afterwards.
 * The file tests work in a temporary folder and read the result back from disk with ReadLines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TempFolder.h"
#include "src/app/BetaLog.h"
#include "src/app/DebugUtil.h"
#include "src/app/GameConfig.h"
#include "src/app/LogFileWriter.h"

namespace {

class DebugUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = std::make_unique<GameConfig>();
        config->DebugEnable = true;
        GameConfig::internal_SetInstance(std::move(config));
    }
    void TearDown() override { GameConfig::internal_Reset(); }
    Engine::LogCapture log;
};

TEST_F(DebugUtilTest, FormatsOnlyWithArgumentsAndMarksTheLevel) {
    // With no arguments the text is not treated as a format, so its braces come through unchanged.
    DebugUtil::Log("a{b} {0}");
    DebugUtil::LogError("AssetBundle __{0}__ is not exist", "ui/panel");
    DebugUtil::LogWarning("{0}+{1}={2}", 1, 2, 3);
    // One argument fills only index 0, so {1} cannot be resolved. Log swallows that and writes the
    // raw format behind its level mark, while GetLogString lets the FormatError out.
    DebugUtil::Log("{1} needs two", 5);
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].text, "[I]> a{b} {0}");
    EXPECT_EQ(log.Lines()[0].type, Engine::LogType::Log);
    EXPECT_EQ(log.Lines()[1].text, "[E]> AssetBundle __ui/panel__ is not exist");
    EXPECT_EQ(log.Lines()[1].type, Engine::LogType::Error);
    EXPECT_EQ(log.Lines()[2].text, "[W]> 1+2=3");
    EXPECT_EQ(log.Lines()[3].text, "[I]> {1} needs two") << "a bad format is written as it stands";
    EXPECT_THROW(DebugUtil::GetLogString("{1}", 5), TextFormat::FormatError);
}

TEST_F(DebugUtilTest, WritesNothingWhenDebugIsOff) {
    GameConfig::Inst().DebugEnable = false;
    DebugUtil::Log("info");
    DebugUtil::LogWarning("warn {0}", 1);
    DebugUtil::LogError("error");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(BetaLogTest, ExceptionIsWrittenAloneOrWithItsContext) {
    Engine::LogCapture log;
    BetaLog::Log::Exception(std::runtime_error("boom"));
    // The first exception was logged before any Runtime existed. The second has an object as
    // context, whose name goes on a second line inside the same entry, so two calls still make two
    // entries.
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Lobby");
    BetaLog::Log::Exception(std::logic_error("bad"), go);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].type, Engine::LogType::Exception);
    EXPECT_EQ(log.Lines()[0].text, "std.runtime_error: boom");
    EXPECT_EQ(log.Lines()[1].text, "std.logic_error: bad\n(context: Lobby)");
}

struct Caller {
    std::string Where() { return BetaLog::Log::GetStackInfo(); }
};

TEST(BetaLogTest, StackInfoNamesTheCallingTypeAndMethod) {
    // The expected name leaves out the anonymous namespace that Caller sits in.
    EXPECT_EQ(Caller().Where(), "Caller.Where(): ");
    EXPECT_FALSE(BetaLog::Log::GetStacksInfo().empty());
}

std::vector<std::string> ReadLines(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

TEST(LogFileWriterTest, TwoWritersOfOneDayAppendToTheSameFile) {
    TestSupport::TempFolder folder;
    {
        // The inner scope destroys the first writer before the second opens the file, so "first"
        // survives only if opening appends and does not truncate.
        BetaLog::LogFileWriter a(folder.Path().string());
        a.WriteLog("first");
    }
    BetaLog::LogFileWriter b(folder.Path().string());
    b.WriteLog("second");
    EXPECT_EQ(b.FilePath(), (folder / ("logs/" + BetaLog::LogFileWriter::FileNameForToday())).string());
    EXPECT_EQ(ReadLines(b.FilePath()), (std::vector<std::string>{"first", "second"}));
    // Only the length is compared, 4 + 8 + 4 = 16 characters, so the check holds on any date.
    EXPECT_EQ(BetaLog::LogFileWriter::FileNameForToday().size(), std::string("log_yyyyMMdd.txt").size());
}

TEST(LogFileWriterTest, FolderThatCannotBeMadeIsReportedOnceAndWritesAreIgnored) {
    TestSupport::TempFolder folder;
    // A regular file now occupies the path, so a folder cannot be made there. The temporary stream
    // closes at the end of this statement.
    std::ofstream(folder / "blocked") << "a file where the folder should go";
    Engine::LogCapture log;
    BetaLog::LogFileWriter w((folder / "blocked").string());
    w.WriteLog("lost");
    w.WriteLog("lost");
    EXPECT_FALSE(w.IsOpen());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

TEST(LogFileWriterTest, LinesFromManyThreadsLandWhole) {
    TestSupport::TempFolder folder;
    BetaLog::LogFileWriter w(folder.Path().string());
    std::vector<std::thread> threads;
    const std::string line(200, 'x');
    // The lambdas hold w and line by reference, so every thread must be joined before either goes
    // out of scope.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i)
                w.WriteLog(line);
        });
    for (auto& t : threads)
        t.join();
    // All threads have been joined and the writer released before the file is read, so the count
    // is final: 4 threads times 100 lines is 400. Two lines run together would change the count or
    // a line's length of 200.
    w.Release();
    auto lines = ReadLines(w.FilePath());
    ASSERT_EQ(lines.size(), 400u);
    for (const auto& l : lines)
        EXPECT_EQ(l, line);
}

} // namespace
