/*
 * Tests SoundPlay, the static front end that turns clip names and table ids into calls on the
 * engine's audio manager. The fixture swaps in a silent backend and a small sound table, so
 * results are read from the manager's state, the stored preferences and the captured log. Playing
 * needs Init first, while the on/off switches work without it. Because SoundPlay keeps static
 * state, it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "UITestSupport.h"
#include "app/PrefsFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "src/ui/SoundPlay.h"

namespace {

class SoundPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundPlay::internal_Reset();
        audio = Engine::AudioManager::Instance();
        audio->UseBackend(
            std::make_unique<Engine::NullAudioBackend>(Engine::AudioManager::kEffectVoices + 1));
        // Id 7 has a row whose clip does not exist, and an unlisted id gives nullopt. These are
        // separate failures: the first logs an error.
        SoundPlay::SetSoundTable([](int id) -> std::optional<std::string> {
            static const std::map<int, std::string> rows{
                {100106, "Audio/Sound/ui_click"}, {100107, "Audio/Sound/ui_back"}, {7, "Audio/Sound/gone"}};
            auto it = rows.find(id);
            if (it == rows.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        SoundPlay::internal_Reset();
        // Drops the table along with the rest of the static state, so later tests do not look up
        // these rows.
        SoundPlay::SetSoundTable(nullptr);
    }
    // An empty name stands for no clip. A muted track still has its name here, since muting does
    // not remove the clip.
    std::string Music() const { return audio->MusicClip() ? audio->MusicClip()->Name() : ""; }

    UITest::ScopedConfig config;
    UITest::ScopedContent content;
    ScopedPrefs prefs;
    Engine::Runtime rt;
    Engine::AudioManager* audio = nullptr;
    Engine::LogCapture log;
};

TEST_F(SoundPlayTest, SwitchesReadOnlyOneAsOnAndInitRewritesThem) {
    const struct {
        int stored; // -1: absent
        bool on;
        int rewritten;
    } cases[] = {{-1, true, 1}, {1, true, 1}, {0, false, 0}, {2, false, 0}, {-5, false, 0}};
    for (const auto& c : cases) {
        // Resetting and deleting the keys each time keeps one case's values out of the next, above
        // all for the absent case.
        SoundPlay::internal_Reset();
        Engine::PlayerPrefs::DeleteAll();
        if (c.stored != -1) {
            Engine::PlayerPrefs::SetInt(SoundPlay::MusicOpenKey, c.stored);
            Engine::PlayerPrefs::SetInt(SoundPlay::SoundOpenKey, c.stored);
        }
        EXPECT_EQ(SoundPlay::isMusicOpen(), c.on) << c.stored;
        EXPECT_EQ(SoundPlay::isSoundOpen(), c.on) << c.stored;
        SoundPlay::Init();
        // The fallback of -9 is not an expected value, so a key that Init failed to write would be
        // noticed. A stored 2 reads as off and is rewritten as 0.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(SoundPlay::MusicOpenKey, -9), c.rewritten) << c.stored;
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(SoundPlay::SoundOpenKey, -9), c.rewritten) << c.stored;
        EXPECT_EQ(audio->IsMuted(Engine::AudioChannel::Music), !c.on) << c.stored;
        EXPECT_EQ(audio->IsMuted(Engine::AudioChannel::Effects), !c.on) << c.stored;
    }
}

TEST_F(SoundPlayTest, NothingPlaysBeforeInit) {
    SoundPlay::PlayMusic("bg_lobby");
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_FALSE(SoundPlay::PlaySFX(std::string("Audio/Sound/ui_click")));
    EXPECT_FALSE(SoundPlay::PlaySFX(100106));
    EXPECT_EQ(audio->PlayingEffectCount(), 0);
    // The switches act on the audio manager already.
    SoundPlay::SetIsSoundOpen(false);
    EXPECT_TRUE(audio->IsMuted(Engine::AudioChannel::Effects));
}

TEST_F(SoundPlayTest, MusicComesFromTheMusicFolderUnlessAFullPathIsGiven) {
    SoundPlay::Init();
    SoundPlay::PlayMusic("bg_lobby");
    // The bare name was looked up in the music folder; the call with two true arguments below
    // passes its path complete. The error text quotes whichever form the caller gave.
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_NE(Music().find("bg_lobby"), std::string::npos);
    SoundPlay::PlayMusic("Audio/Music/bg_home", true, true);
    EXPECT_NE(Music().find("bg_home"), std::string::npos);

    SoundPlay::PlayMusic("nothing_here");
    SoundPlay::PlayMusic("Audio/Music/none_either", true, true);
    EXPECT_TRUE(log.Contains("[E]> Music __nothing_here__ is not exist "));
    EXPECT_TRUE(log.Contains("[E]> Music __Audio/Music/none_either__ is not exist "));
    EXPECT_NE(Music().find("bg_home"), std::string::npos); // the playing track goes on
}

TEST_F(SoundPlayTest, SwitchingMusicOnPlaysTheTrackLastAskedFor) {
    SoundPlay::Init();
    SoundPlay::PlayMusic("bg_lobby");
    SoundPlay::SetIsMusicOpen(false);
    EXPECT_TRUE(audio->IsMuted(Engine::AudioChannel::Music));
    // Cleared here so that the empty log below speaks for the next PlayMusic alone.
    log.Clear();
    SoundPlay::PlayMusic("bg_game"); // no load, no log while off
    // The request is remembered but the held clip stays bg_lobby until music is switched on again.
    EXPECT_NE(Music().find("bg_lobby"), std::string::npos);
    EXPECT_TRUE(log.Lines().empty());
    // Mended: the player hears the screen's own track, not the one that ran on muted.
    SoundPlay::SetIsMusicOpen(true);
    EXPECT_FALSE(audio->IsMuted(Engine::AudioChannel::Music));
    EXPECT_NE(Music().find("bg_game"), std::string::npos);
}

TEST_F(SoundPlayTest, SwitchingMusicOnWithNothingAskedUnmutesTheHeldTrack) {
    SoundPlay::Init();
    SoundPlay::PlayMusic("bg_lobby");
    SoundPlay::SetIsMusicOpen(false);
    SoundPlay::SetIsMusicOpen(true);
    // With no request made while off, the same clip goes on. The second half does make one, then
    // cancels it with StopMusic, which has to drop both the held track and the remembered name.
    EXPECT_NE(Music().find("bg_lobby"), std::string::npos);
    SoundPlay::SetIsMusicOpen(false);
    SoundPlay::PlayMusic("bg_game");
    SoundPlay::StopMusic(); // silence asked for after: nothing comes back when switched on
    SoundPlay::SetIsMusicOpen(true);
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(SoundPlayTest, EffectsByPathOrTableRow) {
    SoundPlay::Init();
    // The returned source converts to false when nothing plays, which is how the failures below
    // are detected.
    Engine::AudioSource s = SoundPlay::PlaySFX(std::string("Audio/Sound/ui_click"), true, 0);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s.Loop());
    SoundPlay::StopSFX(s);
    // StopSFX also empties the caller's own handle.
    EXPECT_FALSE(s);
    SoundPlay::StopSFX(Engine::AudioSource{}); // nothing

    EXPECT_TRUE(SoundPlay::PlaySFX(100107));
    Engine::AudioSource quiet = SoundPlay::PlaySFX(std::string("Audio/Sound/ui_click"), false, 0, 0.25f);
    EXPECT_FLOAT_EQ(quiet.Volume(), 0.25f);
    log.Clear();
    EXPECT_FALSE(SoundPlay::PlaySFX(7)); // the row names a clip that is not there
    EXPECT_TRUE(log.Contains("[E]> Sound __Audio/Sound/gone__ is not exist "));
    log.Clear();
    // An empty path is refused silently, unlike a missing clip. The log check two lines on covers
    // this call and the button click, so the click's clip must have been found.
    EXPECT_FALSE(SoundPlay::PlaySFX(std::string()));
    SoundPlay::PlayCommBtnClick();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(SoundPlay::PlaySFX(424242)); // no row: plays nothing

    // Effects switched off still go to the (muted) effects channel.
    SoundPlay::SetIsSoundOpen(false);
    EXPECT_TRUE(SoundPlay::PlaySFX(std::string("Audio/Sound/test_blip")));
    // Without an argument it stops every effect, including those started earlier in this test.
    SoundPlay::StopSFX();
    EXPECT_EQ(audio->PlayingEffectCount(), 0);
    SoundPlay::StopSFX(std::string("Audio/Sound/ui_click"));
    EXPECT_TRUE(log.Contains("StopSFX(clipName) is obsolete,use StopSFX(AudioSource) to instead of"));
}

} // namespace
