/*
 * Pins how the game finds its writable, shipped and built-in folders, and how path pieces are
 * joined and vetted. For the writable folder the sources rank, from weakest to strongest: HOME,
 * XDG_DATA_HOME, LANTERVALE_DATA, the command line. Environment and overrides belong to the whole
 * process, so the fixture clears both before a test and restores the environment afterwards.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "support/TempFolder.h"

namespace {

using Engine::Paths;

// Each test sets the variables it needs on a clean slate and puts the old ones back.
class PathsTest : public testing::Test {
protected:
    // A variable that a test sets must be listed here, or its value would leak into the tests that
    // follow.
    static constexpr const char* Variables[] = {"LANTERVALE_DATA", "LANTERVALE_SHIPPED", "LANTERVALE_BUILTIN",
                                                "XDG_DATA_HOME", "HOME"};

    void SetUp() override {
        for (const char* name : Variables) {
            const char* value = std::getenv(name);
            // nullopt records that the variable was unset, which differs from set but empty. The
            // value is copied into a string before unsetenv, since the pointer from getenv may not
            // outlive a change to the environment.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        // Overrides outrank the environment, so one left by an earlier test would hide the
        // variables set here.
        Paths::ResetOverrides();
    }
    void TearDown() override {
        for (auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
        Paths::ResetOverrides();
    }

    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST_F(PathsTest, WritableFolderPrecedence) {
    TestSupport::TempFolder folder;
    const std::string home = (folder / "home").string(), xdg = (folder / "xdg").string(),
                      env = (folder / "env").string(), flag = (folder / "flag").string();
    ::setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(Paths::WritableFolder(), home + "/.local/share/lantervale");

    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // The XDG base directory rules accept absolute paths only, so a relative value counts as unset
    // and HOME decides again.
    EXPECT_EQ(Paths::WritableFolder(), home + "/.local/share/lantervale");
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    EXPECT_EQ(Paths::WritableFolder(), xdg + "/lantervale");

    ::setenv("LANTERVALE_DATA", env.c_str(), 1);
    EXPECT_EQ(Paths::WritableFolder(), env);

    const char* argv[] = {"lantervale", "--headless", "--data", flag.c_str(), "--frames", "3"};
    ASSERT_TRUE(Paths::ApplyCommandLine(6, argv));
    EXPECT_EQ(Paths::WritableFolder(), flag);
    EXPECT_TRUE(Engine::Files::IsDirectory(flag));
    // Nothing in this test creates these folders itself: asking for the writable folder does, even
    // for the one that was outranked later.
    EXPECT_TRUE(Engine::Files::IsDirectory(xdg + "/lantervale"));
}

TEST_F(PathsTest, CommandLineForms) {
    const char* joined[] = {"lantervale", "--data=/tmp/lv-joined"};
    ASSERT_TRUE(Paths::ApplyCommandLine(2, joined));
    const char* none[] = {"lantervale", "--seed", "4"};
    ASSERT_TRUE(Paths::ApplyCommandLine(3, none));
    // Drops the override that the joined form installed, so the failing calls below start without
    // one.
    Paths::SetWritableFolder(std::nullopt);
    const char* missing[] = {"lantervale", "--data"};
    EXPECT_FALSE(Paths::ApplyCommandLine(2, missing));
    const char* empty[] = {"lantervale", "--data="};
    EXPECT_FALSE(Paths::ApplyCommandLine(2, empty));
}

TEST_F(PathsTest, ShippedAndBuiltinFoldersSitNextToTheExecutableUnlessOverridden) {
    // The /proc/self/exe link leads to the running test binary, so the expected folder does not
    // depend on the working directory.
    const std::string exeFolder = std::filesystem::canonical("/proc/self/exe").parent_path().generic_string();
    EXPECT_EQ(Paths::ExecutableFolder(), exeFolder);
    EXPECT_EQ(Paths::ShippedFolder(), exeFolder + "/shipped");
    EXPECT_EQ(Paths::BuiltinFolder(), exeFolder + "/builtin");

    ::setenv("LANTERVALE_SHIPPED", "/srv/shipped", 1);
    ::setenv("LANTERVALE_BUILTIN", "/srv/builtin", 1);
    EXPECT_EQ(Paths::ShippedFolder(), "/srv/shipped");
    EXPECT_EQ(Paths::BuiltinFolder(), "/srv/builtin");

    // Overrides set in code win over the variables, which are still set at this point.
    Paths::SetShippedFolder("/test/shipped");
    Paths::SetBuiltinFolder("/test/builtin");
    EXPECT_EQ(Paths::ShippedFolder(), "/test/shipped");
    EXPECT_EQ(Paths::BuiltinFolder(), "/test/builtin");
}

// Empty pieces add no separator, and a later piece with a leading slash is appended, where
// std::filesystem's operator/ would start over from it.
TEST(PathsJoin, UsesSingleSeparatorsAndNeverRestarts) {
    EXPECT_EQ(Paths::Join("a", "b", "c.txt"), "a/b/c.txt");
    EXPECT_EQ(Paths::Join("a/", "/b"), "a/b");
    EXPECT_EQ(Paths::Join("/root", "", "x"), "/root/x");
    EXPECT_EQ(Paths::Join("", "x"), "x");
    EXPECT_EQ(Paths::Join("/", "x"), "/x");
    EXPECT_EQ(Paths::Join(std::string("data"), std::string_view("DownLoad/"), "android"),
              "data/DownLoad/android");
}

TEST(PathsJoin, SafeRelativePaths) {
    // Two dots matter only as a whole component, so "x..y/z" passes.
    for (const char* safe : {"bundle", "table/goods.ab", "a/./b", "x..y/z"})
        EXPECT_TRUE(Paths::IsSafeRelativePath(safe)) << safe;
    // A ".." component is refused even where the path would stay inside, as in "a/..".
    for (const char* unsafe : {"", "/etc/passwd", "../up", "a/../../b", "a/..", "..", "a\\b"})
        EXPECT_FALSE(Paths::IsSafeRelativePath(unsafe)) << unsafe;
}

} // namespace
