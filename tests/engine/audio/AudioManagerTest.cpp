/*
 * Runs the audio manager inside a Runtime, mostly on a null backend whose sounds end as engine
 * frames are stepped, so end times can be checked to the frame. A recording backend exposes the
 * volume sent to each voice. The device tests choose an SDL driver through the environment, which
 * has to be set before the Runtime is created. End callbacks write into locals of the test, and
 * the frame stepping is what makes them fire.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PlaceholderSound.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

EffectOptions Options(bool loop, float delay, float volume, std::function<void()> onFinished) {
    EffectOptions o;
    o.loop = loop;
    o.delay = delay;
    o.volume = volume;
    o.onFinished = std::move(onFinished);
    return o;
}
EffectOptions OnEnd(std::function<void()> f) {
    return Options(false, 0, -1, std::move(f));
}

// Makes mono 16-bit sound at 8000 samples a second, so Tone(0.5f) has 4000 samples. The wave is a
// ramp from -8000 to 7600 that repeats after 40 samples, which is 200 Hz.
std::shared_ptr<AudioClip> Tone(float seconds, const char* name = "tone") {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 8000));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>((i % 40) * 400 - 8000);
    return AudioClip::LoadFromMemory(EncodeWav16(samples, 8000, 1), name);
}

// A null backend that also remembers the volume each voice was given.
class RecordingBackend : public NullAudioBackend {
public:
    // The vector gets its five entries here, before a voice can start, so the indexed writes below
    // stay in range. An entry still at -1 belongs to a voice that was never given a volume.
    explicit RecordingBackend(std::vector<float>* volumes) : NullAudioBackend(5), m_volumes(volumes) {
        m_volumes->assign(5, -1);
    }
    bool Start(int voice, const AudioClip& c, bool loop, float volume, float pitch, float fade) override {
        (*m_volumes)[static_cast<size_t>(voice)] = volume;
        // The call is passed on after recording, so voices still run and end as on the plain null
        // backend.
        return NullAudioBackend::Start(voice, c, loop, volume, pitch, fade);
    }
    void SetVolume(int voice, float volume) override {
        (*m_volumes)[static_cast<size_t>(voice)] = volume;
        NullAudioBackend::SetVolume(voice, volume);
    }

private:
    // Borrowed from the test and indexed by voice number. The volume test finds music at 0 and its
    // first effect at 1.
    std::vector<float>* m_volumes;
};

class NullAudio : public ::testing::Test {
protected:
    // Must stay declared above audio, whose initializer already asks this runtime for the service.
    Runtime rt;
    AudioManager& audio = rt.Service<AudioManager>();
    // Five voices: one for music and four for effects. The pool test depends on the four.
    void SetUp() override { audio.UseBackend(AudioBackend::MakeNull(1 + 4)); }
};

// Restores an environment variable when the test ends.
struct EnvOverride {
    std::string name;
    std::string old;
    // Tells a variable that was unset from one that was set to an empty string, so the destructor
    // knows whether to restore or to unset.
    bool had;
    EnvOverride(const char* n, const char* value) : name(n) {
        const char* o = std::getenv(n);
        had = o != nullptr;
        if (had) old = o;
        setenv(n, value, 1);
    }
    ~EnvOverride() { had ? setenv(name.c_str(), old.c_str(), 1) : unsetenv(name.c_str()); }
};

} // namespace

TEST_F(NullAudio, EffectsAndMusicReportTheirEndOnTheEngineClock) {
    std::vector<std::string> done;
    auto note = [&](std::string what) {
        // The callback holds its label by value but the list by reference, so the list has to
        // outlive the sounds.
        return [&done, what] { done.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    };
    AudioSource a = audio.PlayEffect(Tone(0.5f), OnEnd(note("a")));
    AudioSource b = audio.PlayEffect(Tone(0.25f), Options(false, 0.5f, -1, note("b")));
    audio.PlayMusic(Tone(1.0f), false, 0, note("music"));
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying()); // waiting for its delay counts as playing
    // At 60 frames a second, a ends after 0.5 s at frame 30, b after 0.5 s delay plus 0.25 s at
    // frame 45, and the music after 1 s at frame 60. Ninety frames go past all three.
    rt.StepFrames(90);
    EXPECT_EQ(done, (std::vector<std::string>{"a@30", "b@45", "music@60"}));
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.PlayingEffectCount(), 0);
}

TEST_F(NullAudio, StopsByHandleAndStaleHandlesStopNothing) {
    int finished = 0;
    AudioSource loop = audio.PlayEffect(Tone(0.1f), Options(true, 0, -1, [&] { ++finished; }));
    // 120 frames are 2 s, twenty times the length of the clip, so only looping can keep it
    // playing.
    rt.StepFrames(120);
    EXPECT_TRUE(loop.IsPlaying());
    loop.Stop();
    EXPECT_FALSE(loop.IsValid());
    // Gives a callback that was wrongly queued by Stop a frame in which to show itself.
    rt.StepFrames(1);
    EXPECT_EQ(finished, 0); // a stopped sound did not play to its end

    AudioSource next = audio.PlayEffect(Tone(1.0f)); // may reuse the same voice
    // The handle is stale now. Neither way of stopping through it may touch the new sound, even if
    // that sound sits on the same voice.
    loop.Stop();
    audio.StopEffect(loop);
    EXPECT_TRUE(next.IsPlaying());
    audio.StopEffect(AudioSource{});
    audio.StopAll();
    EXPECT_FALSE(next.IsValid());
    EXPECT_FALSE(audio.PlayEffect(nullptr).IsValid());
}

TEST_F(NullAudio, FullPoolGivesUpTheOldestOneShot) {
    LogCapture logs;
    std::vector<AudioSource> s;
    for (int i = 0; i < 4; ++i)
        s.push_back(audio.PlayEffect(Tone(2.0f)));
    // All four effect voices are busy with one-shots, so the fifth takes the place of s[0], the
    // first one started, whose handle then turns invalid.
    AudioSource fifth = audio.PlayEffect(Tone(2.0f));
    EXPECT_TRUE(fifth.IsValid());
    EXPECT_FALSE(s[0].IsValid());
    EXPECT_TRUE(s[1].IsValid());
    audio.StopAllEffects();
    for (int i = 0; i < 4; ++i)
        audio.PlayEffect(Tone(2.0f), Options(true, 0, -1, {}));
    // With loops on all four voices there is no one-shot to give up, so the new effect is refused
    // and the refusal is logged.
    EXPECT_FALSE(audio.PlayEffect(Tone(2.0f)).IsValid());
    EXPECT_TRUE(logs.Contains("looping"));
}

TEST(AudioVolumes, MuteAndMasterVolumeReachTheDevice) {
    Runtime rt;
    std::vector<float> volumes;
    auto& audio = rt.Service<AudioManager>();
    audio.UseBackend(std::make_unique<RecordingBackend>(&volumes));
    audio.PlayMusic(Tone(5));
    AudioSource fx = audio.PlayEffect(Tone(5), Options(false, 0, 0.5f, {}));
    EXPECT_FLOAT_EQ(volumes[0], 1);
    EXPECT_FLOAT_EQ(volumes[1], 0.5f);
    audio.SetMasterVolume(0.5f);
    // The device gets the sound's own volume times the master volume: 1 * 0.5 for music, 0.5 * 0.5
    // = 0.25 for the effect.
    EXPECT_FLOAT_EQ(volumes[0], 0.5f);
    EXPECT_FLOAT_EQ(volumes[1], 0.25f);
    audio.SetMute(AudioChannel::Music, true);
    EXPECT_FLOAT_EQ(volumes[0], 0);
    EXPECT_FLOAT_EQ(volumes[1], 0.25f);
    // A muted channel still plays (silently) and hands out a source.
    audio.SetMute(AudioChannel::Effects, true);
    AudioSource quiet = audio.PlayEffect(Tone(5));
    EXPECT_TRUE(quiet.IsValid());
    EXPECT_FLOAT_EQ(volumes[quiet.internal_Voice()], 0);
    audio.SetMute(AudioChannel::Effects, false);
    // Unmuting brings back the volume of a sound that was started while muted: its own 1 times the
    // master 0.5.
    EXPECT_FLOAT_EQ(volumes[quiet.internal_Voice()], 0.5f);
    fx.SetVolume(1);
    EXPECT_FLOAT_EQ(volumes[1], 0.5f);
    EXPECT_TRUE(audio.IsMuted(AudioChannel::Music));
}

TEST(AudioVolumes, SameMusicGoesOnAndAnotherReplacesIt) {
    Runtime rt;
    auto& audio = rt.Service<AudioManager>();
    audio.UseBackend(AudioBackend::MakeNull(3));
    auto lobby = Tone(1, "bg_lobby");
    auto game = Tone(1, "bg_game");
    int lobbyEnded = 0;
    audio.PlayMusic(lobby, true, 0, [&] { ++lobbyEnded; });
    rt.StepFrames(30);
    audio.PlayMusic(lobby);
    EXPECT_EQ(audio.MusicClip(), lobby.get());
    audio.PlayMusic(game);
    EXPECT_EQ(audio.MusicClip(), game.get());
    audio.StopMusic(0.5f);
    EXPECT_TRUE(audio.IsMusicPlaying()); // fading
    // The 0.5 s fade lasts 30 frames; one more takes the test past its end.
    rt.StepFrames(31);
    EXPECT_FALSE(audio.IsMusicPlaying());
    // The lobby music was replaced before it ended, and being replaced does not count as playing
    // to the end.
    EXPECT_EQ(lobbyEnded, 0);
}

TEST(AudioDevice, DummyDriverPlaysTwoEffectsAndMusicToTheirEnds) {
    // Set before the runtime exists, so the driver is in place by the time the audio service opens
    // its device.
    EnvOverride env("SDL_AUDIODRIVER", "dummy");
    Runtime rt;
    auto& audio = rt.Service<AudioManager>();
    ASSERT_FALSE(audio.IsNullBackend()) << "the dummy driver should open a device";
    EXPECT_STREQ(audio.BackendName(), "SDL_mixer");
    int finished = 0;
    audio.PlayEffect(AudioClip::LoadFromMemory(PlaceholderSound::MakeWav("Audio/Sound/a"), "a"),
                     OnEnd([&] { ++finished; }));
    audio.PlayEffect(AudioClip::LoadFile(std::string(LV_SOURCE_DIR) + "/tests/engine/audio/data/tone.ogg"),
                     OnEnd([&] { ++finished; }));
    audio.PlayMusic(Tone(0.2f, "short_music"), false, 0, [&] { ++finished; });
    EXPECT_EQ(audio.PlayingEffectCount(), 2);
    // The device plays in real time: step frames until all three have ended (or give up).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The wall clock bounds the wait, so a sound that never ends fails the check below after 10 s
    // instead of hanging the run.
    while (finished < 3 && std::chrono::steady_clock::now() < deadline) {
        rt.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(audio.PlayingEffectCount(), 0);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST(AudioDevice, NoDeviceMeansTheNullBackend) {
    EnvOverride env("SDL_AUDIODRIVER", "no_such_driver");
    // Created before the runtime so that it also hears what is logged during startup.
    LogCapture logs;
    Runtime rt;
    auto* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsNullBackend());
    int finished = 0;
    audio->PlayEffect(Tone(0.25f), OnEnd([&] { ++finished; }));
    // 15 frames at 60 a second are the 0.25 s of the tone, so end callbacks keep their timing
    // without a device.
    rt.StepFrames(15);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(logs.Contains("playing silently"));
}
