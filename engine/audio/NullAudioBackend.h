#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Plays nothing and keeps time: a sound lasts its clip's length (divided by its pitch) on the
// engine's clock, so headless runs hear the same "finished" at the same frame every time.
class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(int voices) : m_voices(static_cast<size_t>(voices)) {}
    const char* Name() const override { return "null"; }
    bool IsNull() const override { return true; }
    int VoiceCount() const override { return static_cast<int>(m_voices.size()); }
    bool Start(int voice, const AudioClip& clip, bool loop, float volume, float pitch, float fadeIn) override;
    void Stop(int voice, float fadeOut) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Update(float unscaledDt) override;

private:
    struct Voice {
        bool playing = false;
        bool loop = false;
        double remaining = 0;
        float volume = 0;
    };
    std::vector<Voice> m_voices;
};

} // namespace Engine
