#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlaceholderSound.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
class PlaceholderFolder : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("lv_placeholder_" + std::to_string(getpid()));
    // Clears leftovers of an earlier run that had the same id; they would be counted as kept
    // files.
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
};
} // namespace

TEST(PlaceholderSound, EachNameHasItsOwnSoundEveryTime) {
    EXPECT_EQ(PlaceholderSound::MakeWav("Audio/Sound/button_normal"),
              PlaceholderSound::MakeWav("Audio/Sound/button_normal"));
    EXPECT_NE(PlaceholderSound::MakeWav("Audio/Sound/button_normal"),
              PlaceholderSound::MakeWav("Audio/Sound/game_lose"));
    EXPECT_EQ(PlaceholderSound::KindFor("Audio/Music/bg_game"), PlaceholderSound::Kind::Music);
    EXPECT_EQ(PlaceholderSound::KindFor("Audio/DialogMusic/theme"), PlaceholderSound::Kind::Music);
    // A folder whose name ends in Music makes a sound music, but a file name with Music in it does
    // not.
    EXPECT_EQ(PlaceholderSound::KindFor("Audio/Sound/Music_box"), PlaceholderSound::Kind::Effect);
    auto fx =
        AudioClip::LoadFromMemory(PlaceholderSound::MakeWav("Audio/Sound/level_win/level_win_panel"), "fx");
    auto music = AudioClip::LoadFromMemory(PlaceholderSound::MakeWav("Audio/Music/bg_lobby"), "music");
    ASSERT_TRUE(fx && music);
    EXPECT_GT(fx->Length(), 0.05f);
    EXPECT_LT(fx->Length(), 0.5f);
    EXPECT_FLOAT_EQ(music->Length(), 4.0f);
}

TEST_F(PlaceholderFolder, WritesWhatIsMissingKeepsWhatExistsRefusesEscapes) {
    fs::create_directories(dir / "Audio/Sound");
    { std::ofstream(dir / "Audio/Sound/authored.ogg") << "real sound"; }
    { std::ofstream(dir / "Audio/Sound/old.wav") << "older placeholder"; }
    std::string report;
    auto r = PlaceholderSound::WriteMissing(
        dir.string(),
        {"Audio/Sound/button_normal", "Match3Submodule/Export/Audio/Sound/20_coin.wav",
         "Audio/Sound/authored", "Audio/Sound/old", "../outside", "/etc/evil", "Audio/../../escape"},
        false, &report);
    // Written are button_normal and 20_coin, whose .wav ending is not doubled. Kept are authored,
    // present as .ogg, and old, present as .wav. The three refused names all lead out of the
    // folder: Audio/../../escape climbs two levels after going down one.
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(r.kept, 2);
    EXPECT_EQ(r.refused, 3);
    EXPECT_TRUE(fs::exists(dir / "Audio/Sound/button_normal.wav"));
    EXPECT_TRUE(fs::exists(dir / "Match3Submodule/Export/Audio/Sound/20_coin.wav"));
    EXPECT_FALSE(fs::exists(dir.parent_path() / "outside.wav"));
    EXPECT_NE(AudioClip::LoadFile((dir / "Audio/Sound/button_normal.wav").string()), nullptr);

    r = PlaceholderSound::WriteMissing(dir.string(), {"Audio/Sound/old", "Audio/Sound/authored"}, true);
    EXPECT_EQ(r.written, 1); // an OGG is never replaced
    // The file held plain text before, so loading it as a clip proves that it was overwritten.
    EXPECT_NE(AudioClip::LoadFile((dir / "Audio/Sound/old.wav").string()), nullptr);
}
