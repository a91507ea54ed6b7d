/*
 * Checks the file helpers and the JSON helpers built for documents on disk. Each test that touches
 * the disk works in its own temporary folder, so the exact list of files left behind can be
 * compared. Failures are expected as return values, with an error text where the caller asks for
 * one, and not as exceptions.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include "engine/io/Json.h"
#include "support/TempFolder.h"

namespace {

using Engine::Files;

TEST(Files, TextAndBytesRoundTripAndCreateTheFolder) {
    TestSupport::TempFolder folder;
    // Neither a nor b exists yet; the write has to create both.
    const auto text = folder / "a/b/c.txt";
    ASSERT_TRUE(Files::WriteText(text, "line 1\n灯\n"));
    EXPECT_EQ(Files::ReadText(text), "line 1\n灯\n");
    ASSERT_TRUE(Files::AppendText(text, "more"));
    EXPECT_EQ(Files::ReadText(text), "line 1\n灯\nmore");
    // The new text is shorter than the old one, so any part of the old contents left behind would
    // show.
    ASSERT_TRUE(Files::WriteText(text, "short"));
    EXPECT_EQ(Files::ReadText(text), "short");

    // Zeros, 255 and the line-end bytes 13 and 10 would be lost or changed if the data were
    // handled as a C string or in text mode.
    const Engine::Bytes bytes{0, 255, 10, 13, 0, 7};
    ASSERT_TRUE(Files::WriteBytes(folder / "bin", bytes));
    EXPECT_EQ(Files::ReadBytes(folder / "bin"), bytes);
    EXPECT_EQ(Files::FileSize(folder / "bin"), 6u);
}

TEST(Files, MissingFilesAreReportedNotThrown) {
    TestSupport::TempFolder folder;
    std::string error;
    EXPECT_FALSE(Files::ReadText(folder / "none", &error).has_value());
    // The message names the path, so a caller can log it as it is.
    EXPECT_NE(error.find("none"), std::string::npos);
    EXPECT_FALSE(Files::ReadBytes(folder / "none").has_value());
    EXPECT_FALSE(Files::FileSize(folder / "none").has_value());
    EXPECT_FALSE(Files::CopyFile(folder / "none", folder / "copy"));
    // Deleting what is not there counts as success, since the file is gone either way; copying or
    // reading it does not.
    EXPECT_TRUE(Files::DeleteFile(folder / "none"));
    EXPECT_TRUE(Files::ListFiles(folder / "none").empty());
}

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    TestSupport::TempFolder folder;
    const auto target = folder / "prefs.json";
    ASSERT_TRUE(Files::WriteAtomic(target, "old"));
    ASSERT_TRUE(Files::WriteAtomic(target, "new contents"));
    EXPECT_EQ(Files::ReadText(target), "new contents");
    EXPECT_EQ(Files::ListFiles(folder.Path()), (std::vector<std::string>{target.generic_string()}));

    std::string error;
    // Here prefs.json is a file, so it cannot serve as the folder for "inside" and the write must
    // fail with a message.
    EXPECT_FALSE(Files::WriteAtomic(folder / "prefs.json/inside", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST(Files, LeftoversOfAnInterruptedAtomicWriteAreRemoved) {
    TestSupport::TempFolder folder;
    const auto target = folder / "prefs.json";
    ASSERT_TRUE(Files::WriteAtomic(target, "whole"));
    // A leftover is recognised by the target's full file name followed by ".tmp-" and numbers.
    ASSERT_TRUE(Files::WriteText(folder / "prefs.json.tmp-123-0", "torn"));
    ASSERT_TRUE(Files::WriteText(folder / "prefs.json.tmp-9-4", "torn"));
    // Belongs to another target, whose own write might still be using it, so cleaning up for
    // prefs.json must leave it alone.
    ASSERT_TRUE(Files::WriteText(folder / "other.json.tmp-1-0", "not ours"));
    EXPECT_EQ(Files::RemoveAtomicLeftovers(target), 2);
    EXPECT_EQ(Files::ListFiles(folder.Path()),
              (std::vector<std::string>{(folder / "other.json.tmp-1-0").generic_string(),
                                        target.generic_string()}));
    EXPECT_EQ(Files::ReadText(target), "whole");
}

TEST(Files, FolderOperations) {
    TestSupport::TempFolder folder;
    ASSERT_TRUE(Files::CreateDirectories(folder / "x/y/z"));
    EXPECT_TRUE(Files::IsDirectory(folder / "x/y/z"));
    ASSERT_TRUE(Files::WriteText(folder / "x/top.txt", "1"));
    ASSERT_TRUE(Files::WriteText(folder / "x/y/z/deep.txt", "2"));
    ASSERT_TRUE(Files::WriteText(folder / "x/y/mid.txt", "3"));

    const std::string root = (folder / "x").generic_string();
    // The listing covers subfolders, is sorted by path and uses forward slashes, so it can be
    // compared as a whole.
    EXPECT_EQ(Files::ListFiles(folder / "x"),
              (std::vector<std::string>{root + "/top.txt", root + "/y/mid.txt", root + "/y/z/deep.txt"}));
    // With false, only the files directly in the folder are listed.
    EXPECT_EQ(Files::ListFiles(folder / "x", false), (std::vector<std::string>{root + "/top.txt"}));

    // The folder copies/sub is created by the copy; the later copy of top.txt must replace the
    // "old" text already there.
    ASSERT_TRUE(Files::CopyFile(folder / "x/y/mid.txt", folder / "copies/sub/mid.txt"));
    ASSERT_TRUE(Files::WriteText(folder / "copies/top.txt", "old"));
    ASSERT_TRUE(Files::CopyFile(folder / "x/top.txt", folder / "copies/top.txt"));
    EXPECT_EQ(Files::ReadText(folder / "copies/sub/mid.txt"), "3");
    EXPECT_EQ(Files::ReadText(folder / "copies/top.txt"), "1");

    // DeleteFile refuses a folder, so a mistaken path cannot remove the files under it;
    // DeleteDirectory is the call that removes a tree.
    EXPECT_FALSE(Files::DeleteFile(folder / "x/y"));
    ASSERT_TRUE(Files::DeleteFile(folder / "x/top.txt"));
    EXPECT_FALSE(Files::Exists(folder / "x/top.txt"));
    ASSERT_TRUE(Files::DeleteDirectory(folder / "x"));
    EXPECT_FALSE(Files::Exists(folder / "x"));
    // Repeating the deletion succeeds, as with a missing file.
    EXPECT_TRUE(Files::DeleteDirectory(folder / "x"));
}

TEST(Files, FreeSpaceIsAskedOfTheNearestExistingFolder) {
    TestSupport::TempFolder folder;
    auto here = Files::FreeSpace(folder.Path());
    ASSERT_TRUE(here.has_value());
    EXPECT_GT(*here, 0u);
    // None of the three levels exists, so the space can be checked before a target folder is made.
    EXPECT_TRUE(Files::FreeSpace(folder / "not/yet/made").has_value());
}

TEST(Json, ParseReportsErrorsAndKeepsDocumentOrder) {
    auto parsed = Engine::ParseJson(R"({"zeta":1,"alpha":[true,null],"mid":{"b":1,"a":2}})");
    ASSERT_TRUE(parsed) << parsed.Error;
    // The keys come out as they went in, zeta before alpha; a map sorted by key would turn them
    // round.
    EXPECT_EQ(Engine::DumpJson(parsed.Value), R"({"zeta":1,"alpha":[true,null],"mid":{"b":1,"a":2}})");
    EXPECT_EQ(Engine::DumpJson(Engine::Json::parse(R"({"b":[1]})"), Engine::JsonStyle::Pretty),
              "{\n  \"b\": [\n    1\n  ]\n}");

    // In turn: no text, an unclosed object, a missing value, a trailing comma, a cut-off literal,
    // and text after a complete document.
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{} extra"}) {
        auto bad = Engine::ParseJson(text);
        EXPECT_FALSE(bad.Ok) << text;
        EXPECT_FALSE(bad.Error.empty()) << text;
    }
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    // The byte 0xff cannot occur in UTF-8. It is written as U+FFFD, the three bytes EF BF BD, and
    // the valid "ok" before it is kept.
    Engine::Json value = {{"name", std::string("ok\xff")}};
    EXPECT_EQ(Engine::DumpJson(value), "{\"name\":\"ok\xEF\xBF\xBD\"}");
}

TEST(Json, FilesRoundTrip) {
    TestSupport::TempFolder folder;
    Engine::Json value = {{"version", "1.0"}, {"groups", Engine::Json::array({1, 2})}};
    ASSERT_TRUE(Engine::WriteJsonFile(folder / "Version.txt", value));
    auto read = Engine::ReadJsonFile(folder / "Version.txt");
    ASSERT_TRUE(read) << read.Error;
    EXPECT_EQ(read.Value, value);
    // A missing file gives a result that tests as false, the same way a parse error does.
    EXPECT_FALSE(Engine::ReadJsonFile(folder / "missing.json"));
}

} // namespace
