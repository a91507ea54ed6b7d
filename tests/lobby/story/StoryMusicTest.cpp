/*
 * Checks that a story's music replaces the lobby's and that the lobby's returns at the end. The
 * fixture takes out the recorders and lets the calls reach AudioManager over a silent backend,
 * whose current clip names the music.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "src/lobby/UILobby.h"
#include "src/lobby/story/UIStoryPanel.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIModuleEnum.h"
#include "tests/lobby/story/StoryFixture.h"

namespace {

// The story's music plays through the real sound facade on a silent backend here.
class StoryMusic : public StoryTest::Fixture {
protected:
    void SetUp() override {
        StoryTest::Fixture::SetUp();
        // The base SetUp has just installed the recorders, so the reset must come after it.
        StorySound::Reset();
        // SetStore hands back the store that was in place; it is kept here and returned in
        // TearDown.
        m_prefs = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        SoundPlay::internal_Reset();
        audio = Engine::AudioManager::Instance();
        audio->UseBackend(
            std::make_unique<Engine::NullAudioBackend>(Engine::AudioManager::kEffectVoices + 1));
        SoundPlay::Init();
    }
    // Undoes SetUp from the inside out: the sound facade first, then the preferences, then the
    // base fixture.
    void TearDown() override {
        SoundPlay::internal_Reset();
        Engine::PlayerPrefs::SetStore(std::move(m_prefs));
        StoryTest::Fixture::TearDown();
    }
    std::string Music() const {
        return audio->IsMusicPlaying() && audio->MusicClip() ? audio->MusicClip()->Name() : "";
    }

    Engine::AudioManager* audio = nullptr;
    std::unique_ptr<Engine::PreferenceStore> m_prefs;
};

TEST_F(StoryMusic, TheLobbyUnderAStoryGetsItsMusicBackWhenTheStoryEnds) {
    Show<UILobby>(UIModuleEnum::UILobby);
    Settle();
    const std::string lobbyMusic = Music();
    // Without this, two silent moments would compare equal at the end and the test would pass with
    // no music.
    ASSERT_NE(lobbyMusic, "");
    auto* panel = Show<UIStoryPanel>(
        UIStoryPanel::Path, UIArgs{std::any(MakeStory({{"baba", "Dark", "A long line.", "night_theme"}}))});
    Seconds(1.0);
    EXPECT_NE(Music(), lobbyMusic);
    EXPECT_NE(Music(), "");
    panel->OnSkip();
    Settle();
    EXPECT_FALSE(Open(UIStoryPanel::Path));
    EXPECT_EQ(Music(), lobbyMusic);
}

} // namespace
