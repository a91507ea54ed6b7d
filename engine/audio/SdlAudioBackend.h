#pragma once
#include "engine/audio/AudioBackend.h"

namespace Engine {

// Plays through SDL2_mixer: one mixer channel per voice. Open it with AudioBackend::OpenSdl.
// Clips are decoded by the mixer (WAV and Ogg Vorbis) on first play. The mixer has no pitch: a
// pitch other than 1 plays at the normal rate.
class SdlAudioBackend : public AudioBackend {
public:
    explicit SdlAudioBackend(int voices) : m_voices(voices) {}
    ~SdlAudioBackend() override;
    bool Open();

    const char* Name() const override { return "SDL_mixer"; }
    int VoiceCount() const override { return m_voices; }
    bool Start(int voice, const AudioClip& clip, bool loop, float volume, float pitch, float fadeIn) override;
    void Stop(int voice, float fadeOut) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    int m_voices;
    bool m_subsystem = false;
    bool m_open = false;
};

} // namespace Engine
