/*
 * Pins down the file helpers: digests, sizes, copying, listing, emptiness checks and text
 * encryption. Most tests build a small tree in a temporary folder, call a helper and compare the
 * resulting paths or contents. The hash lookup and the encryption also need the asset environment,
 * since they depend on the bundle folder and on the key setting.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/assets/AssetUtils.h"
#include "src/assets/EncryptDecrypt.h"
#include "src/assets/FileUtil.h"
#include "tests/assets/AssetTestSupport.h"

namespace AssetTest {
namespace {

using Framework::Asset::AssetUtils;
using Framework::Asset::EncryptDecrypt;

TEST(AssetUtilsTest, DigestsAreLowerCaseHex) {
    EXPECT_EQ(AssetUtils::EncryptWithMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    TempFolder folder;
    Engine::Files::WriteText(folder / "f", "abc");
    EXPECT_EQ(AssetUtils::BuildFileMd5(folder / "f"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(AssetUtils::BuildFileMd5(folder / "none"), std::nullopt);
    // The second byte guards the leading zero: 0x01 must become "01", not "1".
    const std::uint8_t bytes[] = {0xAB, 0x01};
    EXPECT_EQ(AssetUtils::FormatMD5(bytes), "ab01");
    Engine::Files::WriteText(folder / "big", std::string(3000, 'x'));
    // Sizes are in whole units of 1024 bytes with the remainder dropped: 3000 bytes are 2.93 units
    // and report as 2. A missing file gives 0 and raises nothing.
    EXPECT_EQ(AssetUtils::FileSize(folder / "big"), 2);
    EXPECT_EQ(AssetUtils::FileSize(folder / "none"), 0);
}

TEST(AssetUtilsTest, CopyFilesSkipsLabFilesAndRecursesIntoFolders) {
    TempFolder folder;
    Engine::Files::WriteText(folder / "from/a.txt", "a");
    Engine::Files::WriteText(folder / "from/b.lab", "b");
    Engine::Files::WriteText(folder / "from/sub/c.txt", "c");
    Engine::Files::WriteText(folder / "from/sub/d.lab", "d");
    EXPECT_TRUE(AssetUtils::CopyFiles(folder / "from", folder / "to"));
    EXPECT_EQ(Engine::Files::ListFiles(folder / "to"),
              (std::vector<std::string>{folder / "to/a.txt", folder / "to/sub/c.txt"}));
    EXPECT_FALSE(AssetUtils::CopyFiles(folder / "nothing", folder / "to2"));

    // Emptying removes the contents but keeps the folder itself, so later writes still have a
    // place to go.
    AssetUtils::Empty(folder / "to");
    EXPECT_TRUE(Engine::Files::IsDirectory(folder / "to"));
    EXPECT_TRUE(Engine::Files::ListFiles(folder / "to").empty());
}

TEST(FileUtilTest, ABundleIsCurrentWhenItsHashMatchesInAnyLetterCase) {
    AssetEnvironment env;
    Engine::Files::WriteText(env.BundleFolder() + "/ui/main", "abc");
    EXPECT_TRUE(FileUtil::IsFileExistsInPersistetntDataPath("ui/main", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_TRUE(FileUtil::IsFileExistsInPersistetntDataPath("ui/main", "900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_FALSE(FileUtil::IsFileExistsInPersistetntDataPath("ui/main", "00"));
    // The hash is the right one for "abc", so the refusal comes from the absent file alone.
    EXPECT_FALSE(FileUtil::IsFileExistsInPersistetntDataPath("ui/none", "900150983cd24fb0d6963f7d28e17f72"));
}

TEST(FileUtilTest, GetFilesListsSubFoldersFirstAndNeverMetaFiles) {
    TempFolder folder;
    Engine::Files::WriteText(folder / "top.txt", "");
    Engine::Files::WriteText(folder / "top.txt.meta", "");
    Engine::Files::WriteText(folder / "sub/inner.txt", "");
    EXPECT_EQ(FileUtil::GetFiles(folder.Path()),
              (std::vector<std::string>{folder / "sub/inner.txt", folder / "top.txt"}));
    EXPECT_TRUE(FileUtil::GetFiles(folder / "none").empty());
}

TEST(FileUtilTest, AFolderHasNoFileWhenItHoldsOnlyDsStoreAndFolderMetaFiles) {
    TempFolder folder;
    Engine::Files::WriteText(folder / ".DS_Store", "");
    Engine::Files::CreateDirectories(folder / "sub");
    Engine::Files::WriteText(folder / "sub.meta", "");
    // "sub.meta" is overlooked because the folder "sub" stands beside it, and an empty subfolder
    // is not a file.
    EXPECT_TRUE(FileUtil::HasNoFile(folder.Path()));
    EXPECT_TRUE(FileUtil::IsEmptyDirectory(folder.Path()));
    Engine::Files::WriteText(folder / "sub/real.txt", "");
    // HasNoFile judges just the folder's own entries, so a file inside "sub" leaves its answer
    // unchanged. IsEmptyDirectory looks into subfolders and therefore turns false.
    EXPECT_TRUE(FileUtil::HasNoFile(folder.Path()));
    EXPECT_FALSE(FileUtil::IsEmptyDirectory(folder.Path()));
    Engine::Files::DeleteDirectory(folder / "sub");
    EXPECT_FALSE(FileUtil::HasNoFile(folder.Path())) << "sub.meta has no folder beside it any more";
    EXPECT_TRUE(FileUtil::IsEmptyOrNotExit(folder / "none"));
}

TEST(FileUtilTest, FileOperationsReplaceTargetsAndPassFailuresOn) {
    TempFolder folder;
    FileUtil::CreateFile(folder / "a", "note.txt", "first");
    // Both calls end their text with a line break, so the appended text starts on a line of its
    // own.
    FileUtil::AppendText(folder / "a", "note.txt", "second");
    EXPECT_EQ(Engine::Files::ReadText(folder / "a/note.txt"), "first\nsecond\n");
    // The folders "b" and "b/c" do not exist yet; the copy has to create them.
    FileUtil::CopyFile(folder / "a/note.txt", folder / "b/c/copy.txt");
    Engine::Files::WriteText(folder / "target", "old");
    FileUtil::Rename(folder / "b/c/copy.txt", folder / "target");
    EXPECT_EQ(Engine::Files::ReadText(folder / "target"), "first\nsecond\n");
    // The filesystem error reaches the caller, who has to be ready to catch it when the source is
    // missing.
    EXPECT_THROW(FileUtil::Rename(folder / "none", folder / "x"), std::filesystem::filesystem_error);
}

TEST(EncryptDecryptTest, RoundTripsUnderTheKeySetting) {
    AssetEnvironment env;
    EXPECT_EQ(EncryptDecrypt::Encrypt(""), std::nullopt);
    auto cipher = EncryptDecrypt::Encrypt("关卡 12 · level");
    ASSERT_TRUE(cipher);
    EXPECT_NE(*cipher, "关卡 12 · level");
    // Base64 text comes in groups of four characters, padding included.
    EXPECT_EQ(cipher->size() % 4, 0u);
    EXPECT_EQ(EncryptDecrypt::Decrypt(*cipher), "关卡 12 · level");
    EXPECT_EQ(EncryptDecrypt::Decrypt("not base64!"), std::nullopt);
    // This text is valid base64, unlike the one above, so it gets past decoding and is refused at
    // a later step.
    EXPECT_EQ(EncryptDecrypt::Decrypt("AAAAAAAAAAAAAAAAAAAAAA=="), std::nullopt) << "bad padding";

    // The same text under another key does not decrypt to the text.
    AssetBundleConfig::Inst().EncryptKey = "fedcba9876543210";
    // Changing the setting alone is not enough: the reset makes the next call pick up the new key.
    EncryptDecrypt::internal_Reset();
    // Decrypting under the wrong key may fail outright or happen to produce garbage, so the check
    // only rules out the original text.
    EXPECT_NE(EncryptDecrypt::Decrypt(*cipher), std::optional<std::string>("关卡 12 · level"));

    Engine::LogCapture log;
    AssetBundleConfig::Inst().EncryptKey = "short";
    EncryptDecrypt::internal_Reset();
    EXPECT_EQ(EncryptDecrypt::Encrypt("x"), std::nullopt);
    EXPECT_TRUE(log.Contains("EncryptKey setting must be 16 characters"));
}

} // namespace
} // namespace AssetTest
