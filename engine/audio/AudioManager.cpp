/*
 * Plays music on voice 0 and effects on the other voices through an AudioBackend. A voice leaves
 * Free when a sound is requested, may wait as Delayed, is Playing once the backend accepts it, and
 * comes back through Release. Release also raises the voice's generation, so an AudioSource made
 * for an earlier sound no longer matches. Advance drives the rest each frame: it starts delayed
 * sounds, frees ended ones and then runs their callbacks.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

AudioManager::AudioManager() : m_voices(1 + kEffectVoices), m_token(std::make_shared<AudioManagerToken>()) {
    // Sources are given this token and not the manager's address. The destructor clears the
    // pointer in it, so a source can outlive the manager.
    m_token->manager = this;
    if (!Application::IsHeadless()) m_backend = AudioBackend::OpenSdl(1 + kEffectVoices);
    if (!m_backend) {
        if (!Application::IsHeadless()) Log::Warning("Audio: no device opened; playing silently");
        // StartVoice and Advance use m_backend without a check, so a backend has to be in place
        // from here on. UseBackend ignores null for the same reason.
        m_backend = AudioBackend::MakeNull(1 + kEffectVoices);
    }
}

AudioManager::~AudioManager() {
    m_token->manager = nullptr;
    for (int v = 0; v < static_cast<int>(m_voices.size()); ++v)
        Release(v, true);
}

AudioManager* AudioManager::Instance() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Service<AudioManager>() : nullptr;
}

void AudioManager::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    // Must run before the swap, since the voices are playing on the old backend and have to be
    // stopped there.
    for (int v = 0; v < static_cast<int>(m_voices.size()); ++v)
        Release(v, true);
    m_backend = std::move(backend);
    // Keeps room for the music and at least one effect voice.
    m_voices.resize(static_cast<size_t>(std::max(2, m_backend->VoiceCount())));
}

// Muting does not touch the stored volume, so unmuting brings it back. A voice at 0.5 under a
// master volume of 0.5 plays at 0.25.
float AudioManager::Effective(int voice) const {
    const Voice& v = m_voices[static_cast<size_t>(voice)];
    const bool muted = voice == 0 ? m_musicMuted : m_effectsMuted;
    return muted ? 0.0f : std::clamp(v.volume, 0.0f, 1.0f) * m_masterVolume;
}

// Drops the finished callback without running it, so a caller that wants it run must move it out
// first. A Delayed voice was not started on the backend and needs no Stop, and stopBackend is
// false where the backend is already silent.
void AudioManager::Release(int voice, bool stopBackend) {
    Voice& v = m_voices[static_cast<size_t>(voice)];
    if (v.state == VoiceState::Free) return;
    if (stopBackend && v.state == VoiceState::Playing && m_backend) m_backend->Stop(voice, 0);
    v.state = VoiceState::Free;
    v.clip.reset();
    v.onFinished = nullptr;
    ++v.generation;
}

void AudioManager::StartVoice(int voice) {
    Voice& v = m_voices[static_cast<size_t>(voice)];
    // A clip the backend refuses frees the voice again. PlayEffect finds this out by looking at
    // the state afterwards.
    if (!m_backend->Start(voice, *v.clip, v.loop, Effective(voice), v.pitch, v.fade)) {
        Release(voice, false);
        return;
    }
    v.state = VoiceState::Playing;
}

// --- music -----------------------------------------------------------------------------------------

void AudioManager::PlayMusic(std::shared_ptr<const AudioClip> clip, bool loop, float fadeIn,
                             std::function<void()> onFinished) {
    if (!clip) return;
    Voice& m = m_voices[0];
    if (m.state == VoiceState::Playing && m.clip == clip) {
        m.loop = loop;
        m.onFinished = std::move(onFinished);
        return;
    }
    // Release clears the clip and the callback, so it has to come before the new values are
    // stored.
    Release(0, true);
    m.clip = std::move(clip);
    m.loop = loop;
    m.volume = 1;
    m.pitch = 1;
    m.fade = fadeIn;
    m.onFinished = std::move(onFinished);
    m.startedOrder = ++m_order;
    StartVoice(0);
}

void AudioManager::StopMusic(float fadeOut) {
    Voice& m = m_voices[0];
    if (m.state == VoiceState::Free) return;
    // During a fade the voice stays Playing, and so IsMusicPlaying() stays true, until Advance
    // finds the backend silent.
    if (fadeOut > 0 && m.state == VoiceState::Playing) {
        // Fades out, then frees the channel without reporting a natural end.
        m_backend->Stop(0, fadeOut);
        m.onFinished = nullptr;
        m.loop = false;
        return;
    }
    Release(0, true);
}

// --- effects ---------------------------------------------------------------------------------------

int AudioManager::PickEffectVoice() {
    for (int v = 1; v < static_cast<int>(m_voices.size()); ++v)
        if (m_voices[static_cast<size_t>(v)].state == VoiceState::Free) return v;
    int oldest = -1;
    for (int v = 1; v < static_cast<int>(m_voices.size()); ++v) {
        const Voice& x = m_voices[static_cast<size_t>(v)];
        // Looping sounds keep their voices. If voices with orders 7, 4 and 9 are busy and 4 loops,
        // the one with 7 is taken. When all of them loop, the result is -1.
        if (x.loop) continue;
        if (oldest < 0 || x.startedOrder < m_voices[static_cast<size_t>(oldest)].startedOrder) oldest = v;
    }
    if (oldest >= 0) Release(oldest, true);
    return oldest;
}

AudioSource AudioManager::PlayEffect(std::shared_ptr<const AudioClip> clip, EffectOptions o) {
    if (!clip) return {};
    // Comes after the null check, as picking may cut off another sound.
    const int voice = PickEffectVoice();
    if (voice < 0) {
        Log::Warning("Audio: every effect voice holds a looping sound; '" + clip->Name() + "' is not played");
        return {};
    }
    Voice& v = m_voices[static_cast<size_t>(voice)];
    v.clip = std::move(clip);
    v.loop = o.loop;
    v.volume = o.volume < 0 ? defaultVolume : o.volume;
    v.pitch = o.pitch < 0 ? defaultPitch : o.pitch;
    v.fade = 0;
    v.onFinished = std::move(o.onFinished);
    // The order is given at the request, so a delayed effect ages while it waits and can lose its
    // voice before it is heard.
    v.startedOrder = ++m_order;
    const uint32_t generation = v.generation;
    if (o.delay > 0) {
        v.state = VoiceState::Delayed;
        v.delayLeft = o.delay;
    } else {
        StartVoice(voice);
        if (m_voices[static_cast<size_t>(voice)].state == VoiceState::Free) return {};
    }
    return AudioSource(m_token, voice, generation);
}

void AudioManager::StopEffect(const AudioSource& s) {
    const int voice = s.internal_Voice();
    // Voice 0 is left out, so a source cannot stop the music here, and the generation check
    // protects a newer sound on the same voice.
    if (voice > 0 && internal_IsCurrent(voice, s.internal_Generation())) Release(voice, true);
}

void AudioManager::StopAllEffects() {
    for (int v = 1; v < static_cast<int>(m_voices.size()); ++v)
        Release(v, true);
}

void AudioManager::StopAll() {
    Release(0, true);
    StopAllEffects();
}

int AudioManager::PlayingEffectCount() const {
    int n = 0;
    // Effects still waiting out their delay count too.
    for (size_t v = 1; v < m_voices.size(); ++v)
        n += m_voices[v].state != VoiceState::Free;
    return n;
}

// --- volume ----------------------------------------------------------------------------------------

void AudioManager::SetMute(AudioChannel channel, bool muted) {
    (channel == AudioChannel::Music ? m_musicMuted : m_effectsMuted) = muted;
    // Delayed voices are skipped, as StartVoice works out their volume when they begin.
    for (int v = 0; v < static_cast<int>(m_voices.size()); ++v)
        if (m_voices[static_cast<size_t>(v)].state == VoiceState::Playing)
            m_backend->SetVolume(v, Effective(v));
}

void AudioManager::SetMasterVolume(float volume) {
    m_masterVolume = std::clamp(volume, 0.0f, 1.0f);
    // The mute flag is set to its present value. The call is made for the loop in SetMute, which
    // sends every playing voice its new volume.
    SetMute(AudioChannel::Music, m_musicMuted);
}

// --- frame -----------------------------------------------------------------------------------------

void AudioManager::FrameUpdate() {
    Advance(Time::UnscaledDeltaTime());
}

void AudioManager::Advance(float dt) {
    m_backend->Update(dt);
    std::vector<std::function<void()>> finished;
    for (int v = 0; v < static_cast<int>(m_voices.size()); ++v) {
        Voice& x = m_voices[static_cast<size_t>(v)];
        if (x.state == VoiceState::Delayed) {
            x.delayLeft -= dt;
            // The tolerance absorbs float rounding. A delay of 0.3 s less three steps of 0.1 s
            // leaves about 7e-9, which would otherwise cost one more frame.
            if (x.delayLeft <= 1e-5) StartVoice(v);
        } else if (x.state == VoiceState::Playing && !m_backend->IsPlaying(v)) {
            // Moved out before Release, which would discard it.
            if (x.onFinished) finished.push_back(std::move(x.onFinished));
            Release(v, false);
        }
    }
    // After the sweep: a callback may play the next sound on the voice it just freed.
    for (auto& f : finished) {
        // An exception derived from std::exception is logged here, so the remaining callbacks
        // still run.
        try {
            f();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Audio finished callback: ") + e.what());
        }
    }
}

// --- source side -----------------------------------------------------------------------------------

bool AudioManager::internal_IsCurrent(int voice, uint32_t generation) const {
    // UseBackend can shrink the pool, so an older source may name a voice that no longer exists.
    if (voice < 0 || voice >= static_cast<int>(m_voices.size())) return false;
    const Voice& v = m_voices[static_cast<size_t>(voice)];
    return v.state != VoiceState::Free && v.generation == generation;
}

void AudioManager::internal_SetVolume(int voice, float volume) {
    Voice& v = m_voices[static_cast<size_t>(voice)];
    // Stored even while the voice is delayed or muted, and takes effect when it starts or is
    // unmuted. The index is not checked; AudioSource calls this only after IsValid().
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    if (v.state == VoiceState::Playing) m_backend->SetVolume(voice, Effective(voice));
}

float AudioManager::internal_Volume(int voice) const {
    return m_voices[static_cast<size_t>(voice)].volume;
}
const AudioClip* AudioManager::internal_Clip(int voice) const {
    return m_voices[static_cast<size_t>(voice)].clip.get();
}
bool AudioManager::internal_Loop(int voice) const {
    return m_voices[static_cast<size_t>(voice)].loop;
}

// --- AudioSource -----------------------------------------------------------------------------------

bool AudioSource::IsValid() const {
    AudioManager* m = Manager();
    return m && m->internal_IsCurrent(m_voice, m_generation);
}

void AudioSource::Stop() const {
    // No IsValid() is needed, because StopEffect makes the same check.
    if (AudioManager* m = Manager()) m->StopEffect(*this);
}

void AudioSource::SetVolume(float volume) const {
    if (IsValid()) Manager()->internal_SetVolume(m_voice, volume);
}

float AudioSource::Volume() const {
    // A source whose sound has ended reads as volume 0, and the getters below give null and false
    // in the same way.
    return IsValid() ? Manager()->internal_Volume(m_voice) : 0;
}
const AudioClip* AudioSource::Clip() const {
    return IsValid() ? Manager()->internal_Clip(m_voice) : nullptr;
}
bool AudioSource::Loop() const {
    return IsValid() && Manager()->internal_Loop(m_voice);
}

} // namespace Engine
