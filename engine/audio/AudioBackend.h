#pragma once
#include <memory>

namespace Engine {

class AudioClip;

// The device side of the audio manager: a fixed set of voices (voice 0 carries the music), each
// playing one clip at a time. Volumes are final (mute and master volume already applied).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    virtual bool IsNull() const { return false; }
    virtual int VoiceCount() const = 0;
    // False when the clip cannot be played (it could not be decoded).
    virtual bool Start(int voice, const AudioClip& clip, bool loop, float volume, float pitch,
                       float fadeIn) = 0;
    virtual void Stop(int voice, float fadeOut) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Once per frame with the frame's real time.
    virtual void Update(float unscaledDt) {}

    // A backend on the first audio device; null when none opens (no sound card, no driver, or the
    // SDL_AUDIODRIVER in force has no device).
    static std::unique_ptr<AudioBackend> OpenSdl(int voices);
    static std::unique_ptr<AudioBackend> MakeNull(int voices);
};

} // namespace Engine
