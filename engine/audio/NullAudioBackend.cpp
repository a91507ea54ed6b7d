/*
 * Stands in for a sound device by giving each voice a countdown. Start loads the clip's playing
 * time, Update runs it down and clears the playing flag, and IsPlaying reads that flag. Voice
 * numbers outside the range are ignored or answered with false.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace Engine {

bool NullAudioBackend::Start(int voice, const AudioClip& clip, bool loop, float volume, float pitch, float) {
    if (voice < 0 || voice >= VoiceCount()) return false;
    Voice& v = m_voices[static_cast<size_t>(voice)];
    v.playing = true;
    v.loop = loop;
    // Pitch divides the time, so a 2 s clip at pitch 2 lasts 1 s; the 0.01 floor rules out a
    // division by zero.
    v.remaining = clip.Length() / std::max(0.01f, pitch);
    v.volume = volume;
    return true;
}

void NullAudioBackend::Stop(int voice, float fadeOut) {
    if (voice < 0 || voice >= VoiceCount()) return;
    Voice& v = m_voices[static_cast<size_t>(voice)];
    if (fadeOut > 0 && v.playing) {
        // Update skips looping voices, so the flag must go for the fade time to count down.
        v.loop = false;
        v.remaining = std::min(v.remaining, static_cast<double>(fadeOut));
    } else {
        v.playing = false;
    }
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (voice >= 0 && voice < VoiceCount()) m_voices[static_cast<size_t>(voice)].volume = volume;
}

bool NullAudioBackend::IsPlaying(int voice) const {
    return voice >= 0 && voice < VoiceCount() && m_voices[static_cast<size_t>(voice)].playing;
}

void NullAudioBackend::Update(float dt) {
    for (Voice& v : m_voices) {
        if (!v.playing || v.loop) continue;
        v.remaining -= dt;
        // A hair's slack so a sound of n frames ends on the n-th frame despite float steps.
        if (v.remaining <= 1e-5) v.playing = false;
    }
}

std::unique_ptr<AudioBackend> AudioBackend::MakeNull(int voices) {
    return std::make_unique<NullAudioBackend>(voices);
}

} // namespace Engine
