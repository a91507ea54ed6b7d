/*
 * Maps each voice number straight to the SDL_mixer channel of the same number. OpenSdl builds the
 * backend and hands it out only if Open succeeds; the other calls do nothing, or return false,
 * until then. Start decodes a clip on its first play and stores the chunk in the clip, so later
 * plays on any voice reuse it.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// A clip decoded by the mixer.
class MixChunkData : public AudioClipData {
public:
    explicit MixChunkData(Mix_Chunk* c) : chunk(c) {}
    ~MixChunkData() override { Mix_FreeChunk(chunk); }
    Mix_Chunk* chunk;
};

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64; values outside 0..1 are clamped first.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
int Millis(float s) {
    return static_cast<int>(std::lround(std::max(0.0f, s) * 1000));
}

} // namespace

// Each flag is set as soon as its step succeeds, so the destructor undoes just the steps that were
// done. If the device can't be opened, the audio subsystem is still shut down when the object
// goes.
bool SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio: ") + SDL_GetError());
        return false;
    }
    m_subsystem = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No audio device: ") + Mix_GetError());
        return false;
    }
    m_open = true;
    Mix_AllocateChannels(m_voices);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (m_open) {
        // Channel -1 means all channels; they are halted before the mixer closes, and the mixer
        // closes before its subsystem.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::Start(int voice, const AudioClip& clip, bool loop, float volume, float, float fadeIn) {
    if (!m_open || voice < 0 || voice >= m_voices) return false;
    // The cast gives null both when nothing is decoded yet and when the stored data is of another
    // type; either way the bytes are decoded here.
    auto* data = dynamic_cast<MixChunkData*>(clip.internal_Decoded());
    if (!data) {
        const auto& bytes = clip.internal_Bytes();
        if (bytes.empty()) return false;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes the mixer free the stream itself, also when loading fails, so rw needs no
        // clean-up here.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            Log::Error("Audio clip '" + clip.Name() + "' could not be decoded: " + Mix_GetError());
            return false;
        }
        auto owned = std::make_unique<MixChunkData>(chunk);
        data = owned.get();
        clip.internal_SetDecoded(std::move(owned));
    }
    // Set before playback starts: a fade-in rises to the volume the channel has at that moment.
    Mix_Volume(voice, MixVolume(volume));
    // The mixer counts repeats: -1 repeats without end, 0 plays once.
    const int loops = loop ? -1 : 0;
    const int got = fadeIn > 0 ? Mix_FadeInChannel(voice, data->chunk, loops, Millis(fadeIn))
                               : Mix_PlayChannel(voice, data->chunk, loops);
    if (got < 0) {
        Log::Warning("Audio clip '" + clip.Name() + "' could not start: " + Mix_GetError());
        return false;
    }
    return true;
}

void SdlAudioBackend::Stop(int voice, float fadeOut) {
    if (!m_open || voice < 0 || voice >= m_voices) return;
    if (fadeOut > 0 && Mix_Playing(voice))
        Mix_FadeOutChannel(voice, Millis(fadeOut));
    else
        Mix_HaltChannel(voice);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    if (m_open && voice >= 0 && voice < m_voices) Mix_Volume(voice, MixVolume(volume));
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    return m_open && voice >= 0 && voice < m_voices && Mix_Playing(voice) != 0;
}

std::unique_ptr<AudioBackend> AudioBackend::OpenSdl(int voices) {
    auto b = std::make_unique<SdlAudioBackend>(voices);
    if (!b->Open()) return nullptr;
    return b;
}

} // namespace Engine
