#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector.h"

namespace Engine {

enum class AudioChannel { Music, Effects };

struct EffectOptions {
    bool loop = false;
    float delay = 0;   // seconds of real time before it starts
    float volume = -1; // < 0: the manager's default volume
    float pitch = -1;  // < 0: the manager's default pitch
    Vector3 position{};
    // Runs when the sound has played to its end (not when it is stopped or its voice is taken).
    std::function<void()> onFinished;
};

// The audio manager under the sound facade: one music channel, a pool of effect voices, a mute
// switch per channel and a master volume. It plays through SDL2_mixer, or through the null backend
// when the run is headless or no audio device opens, so a machine without a sound card runs the
// same game in silence. It lives as long as the runtime and checks its voices once per frame.
class AudioManager : public RuntimeService {
public:
    static constexpr int kEffectVoices = 16;

    AudioManager();
    ~AudioManager() override;

    // The runtime's audio manager (made on first use); null without a runtime.
    static AudioManager* Instance();

    // Replaces the backend (tests, tools); everything playing stops.
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    const char* BackendName() const { return m_backend->Name(); }
    bool IsNullBackend() const { return m_backend->IsNull(); }

    // --- music ---
    // The same clip already playing goes on; another one replaces it.
    void PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop = true, float fadeIn = 0,
                   std::function<void()> onFinished = {});
    void StopMusic(float fadeOut = 0);
    bool IsMusicPlaying() const { return m_voices[0].state != VoiceState::Free; }
    const AudioClip* MusicClip() const { return m_voices[0].clip.get(); }

    // --- effects ---
    // An invalid source when the clip is null; when every voice is busy, the oldest one-shot
    // effect gives its voice up.
    AudioSource PlayEffect(std::shared_ptr<const AudioClip> clip, EffectOptions options = {});
    void StopEffect(const AudioSource& source);
    void StopAllEffects();
    // Music and effects.
    void StopAll();
    int PlayingEffectCount() const;

    // --- volume ---
    void SetMute(AudioChannel channel, bool muted);
    bool IsMuted(AudioChannel channel) const {
        return channel == AudioChannel::Music ? m_musicMuted : m_effectsMuted;
    }
    void SetMasterVolume(float volume);
    float MasterVolume() const { return m_masterVolume; }
    float defaultVolume = 1;
    float defaultPitch = 1;

    void FrameUpdate() override;
    // One step of `unscaledDt` seconds (the engine calls it through FrameUpdate).
    void Advance(float unscaledDt);

    // Source side.
    bool internal_IsCurrent(int voice, uint32_t generation) const;
    void internal_SetVolume(int voice, float volume);
    float internal_Volume(int voice) const;
    const AudioClip* internal_Clip(int voice) const;
    bool internal_Loop(int voice) const;

private:
    enum class VoiceState { Free, Delayed, Playing };
    struct Voice {
        VoiceState state = VoiceState::Free;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        float fade = 0;
        double delayLeft = 0;
        uint32_t generation = 1;
        uint64_t startedOrder = 0;
        std::function<void()> onFinished;
    };
    float Effective(int voice) const;
    void Release(int voice, bool stopBackend);
    void StartVoice(int voice);
    int PickEffectVoice();

    std::unique_ptr<AudioBackend> m_backend;
    std::vector<Voice> m_voices; // 0: music
    std::shared_ptr<AudioManagerToken> m_token;
    bool m_musicMuted = false;
    bool m_effectsMuted = false;
    float m_masterVolume = 1;
    uint64_t m_order = 0;
};

} // namespace Engine
