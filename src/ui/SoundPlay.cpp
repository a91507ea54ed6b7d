/*
 * Passes music and effect requests to the engine's audio manager after checking initialisation and
 * loading the clip. The two switches live in PlayerPrefs and act by muting a channel. Music
 * requested while its switch is off is parked in _pendingMusic and started by ApplyMusicSwitch;
 * effects are not parked. Effect ids are first turned into paths by the installed sound table and
 * then take the same route as named effects. A missing audio manager makes the calls do nothing
 * audible.
 */
#include "src/ui/SoundPlay.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/templates/AssetSource.h"
#include "src/app/DebugUtil.h"
#include "src/ui/UIRes.h"

namespace {
SoundPlay::SoundTable& Table() {
    static SoundPlay::SoundTable table;
    return table;
}

// Until the audio layer teaches the content loader to read clips, the facade does.
void EnsureClipLoader() {
    // A loader that is already registered is left in place. The check runs before each clip load,
    // so no separate setup step is needed.
    if (Engine::AssetLoaders::Find(typeid(Engine::AudioClip))) return;
    Engine::AssetLoaders::Register<Engine::AudioClip>(
        {".wav", ".ogg"}, [](const std::string& file) { return Engine::AudioClip::LoadFile(file); });
}

std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& path) {
    EnsureClipLoader();
    return UIRes::Load<Engine::AudioClip>(path);
}
} // namespace

void SoundPlay::Init() {
    if (_inited) return;
    _inited = true;
    // Reading a switch and setting it to the same value is not idle: the setter also brings the
    // channel's mute state into line with the stored setting.
    SetIsMusicOpen(isMusicOpen());
    SetIsSoundOpen(isSoundOpen());
}

bool SoundPlay::isMusicOpen() {
    // The default of 1 means a player who has never touched the setting hears music.
    return Engine::PlayerPrefs::GetInt(MusicOpenKey, 1) == 1;
}
bool SoundPlay::isSoundOpen() {
    return Engine::PlayerPrefs::GetInt(SoundOpenKey, 1) == 1;
}

void SoundPlay::SetIsMusicOpen(bool value) {
    Engine::PlayerPrefs::SetInt(MusicOpenKey, value ? 1 : 0);
    ApplyMusicSwitch(value);
}

void SoundPlay::ApplyMusicSwitch(bool value) {
    if (Engine::AudioManager* audio = Engine::AudioManager::Instance())
        audio->SetMute(Engine::AudioChannel::Music, !value);
    // A track asked for while music was off is the one the player expects to hear now, not the one
    // that kept running muted.
    if (value && _inited && _pendingMusic) {
        // Copied and cleared before starting, so a clip that fails to load is reported once and
        // not tried again at the next switch-on.
        Request r = *_pendingMusic;
        _pendingMusic.reset();
        StartMusic(r.path, r.clipName, r.looping);
    }
}

void SoundPlay::SetIsSoundOpen(bool value) {
    // Muting is all this switch does. PlaySFX does not consult it, so an effect requested while
    // sound is off is still handed to the audio manager.
    Engine::PlayerPrefs::SetInt(SoundOpenKey, value ? 1 : 0);
    if (Engine::AudioManager* audio = Engine::AudioManager::Instance())
        audio->SetMute(Engine::AudioChannel::Effects, !value);
}

void SoundPlay::PlayMusic(const std::string& clipName, bool looping, bool fullPath) {
    if (!_inited) return;
    // The name "Town" becomes "Audio/Music/Town", while a full path is used unchanged. The bare
    // name travels along for the error message.
    const std::string path = fullPath ? clipName : MusicFolder + clipName;
    if (!isMusicOpen()) {
        // Only the latest request is kept: asking for one track and then another while music is
        // off leaves just the second to be started.
        _pendingMusic = Request{path, clipName, looping};
        return;
    }
    _pendingMusic.reset();
    StartMusic(path, clipName, looping);
}

void SoundPlay::StartMusic(const std::string& path, const std::string& clipName, bool looping) {
    std::shared_ptr<Engine::AudioClip> clip = LoadClip(path);
    if (!clip) {
        DebugUtil::LogError("Music __{0}__ is not exist ", clipName);
        return;
    }
    if (Engine::AudioManager* audio = Engine::AudioManager::Instance()) audio->PlayMusic(clip, looping);
}

void SoundPlay::StopMusic() {
    // Without this, a track parked earlier would start at the next switch-on even though music had
    // been stopped since.
    _pendingMusic.reset();
    if (Engine::AudioManager* audio = Engine::AudioManager::Instance()) audio->StopMusic();
}

Engine::AudioSource SoundPlay::PlaySFX(const std::string& clipName, bool looping, float delay, float volume,
                                       float pitch, Engine::Vector3 location) {
    if (clipName.empty() || !_inited) return {};
    std::shared_ptr<Engine::AudioClip> clip = LoadClip(clipName);
    if (!clip) {
        DebugUtil::LogError("Sound __{0}__ is not exist ", clipName);
        return {};
    }
    Engine::AudioManager* audio = Engine::AudioManager::Instance();
    if (!audio) return {};
    Engine::EffectOptions options;
    options.loop = looping;
    options.delay = delay;
    options.volume = volume;
    options.pitch = pitch;
    options.position = location;
    return audio->PlayEffect(clip, options);
}

Engine::AudioSource SoundPlay::PlaySFX(int soundId, bool looping, float delay, float volume, float pitch,
                                       Engine::Vector3 location) {
    std::optional<std::string> path;
    // With no table installed the path stays empty, so the id is treated like one without a row.
    if (const SoundTable& table = Table()) path = table(soundId);
    if (!path) {
        // Every id callers pass should have a row; one without plays nothing.
        DebugUtil::LogError("Sound id {0} has no row in the sound table", soundId);
        return {};
    }
    // The name overload does the remaining checks, so an empty path, a missing clip or a call
    // before Init also ends in an invalid source.
    return PlaySFX(*path, looping, delay, volume, pitch, location);
}

void SoundPlay::StopSFX(const Engine::AudioSource& audioSource) {
    // PlaySFX returns an invalid source on failure, and callers may hand that back here without
    // testing it first.
    if (!_inited || !audioSource) return;
    if (Engine::AudioManager* audio = Engine::AudioManager::Instance()) audio->StopEffect(audioSource);
}

void SoundPlay::StopSFX() {
    if (!_inited) return;
    if (Engine::AudioManager* audio = Engine::AudioManager::Instance()) audio->StopAllEffects();
}

void SoundPlay::StopSFX(const std::string& /*clipName*/) {
    DebugUtil::LogError("StopSFX(clipName) is obsolete,use StopSFX(AudioSource) to instead of");
}

void SoundPlay::Stop() {
    if (!_inited) return;
    // The parked track goes too, so switching music on after a full stop stays silent until
    // something new is requested.
    _pendingMusic.reset();
    if (Engine::AudioManager* audio = Engine::AudioManager::Instance()) audio->StopAll();
}

void SoundPlay::SetVolume(float volume) {
    if (Engine::AudioManager* audio = Engine::AudioManager::Instance()) audio->SetMasterVolume(volume);
}

void SoundPlay::PlayCommBtnClick() {
    PlaySFX(std::string());
}

void SoundPlay::SetSoundTable(SoundTable table) {
    Table() = std::move(table);
}

void SoundPlay::internal_Reset() {
    // With the flag cleared the next Init applies the stored switches again. The sound table stays
    // installed.
    _inited = false;
    _pendingMusic.reset();
}
