#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Vector.h"

// The one entry point through which the game plays audio: music by clip name (below "Audio/Music/"
// unless a full path is given), effects by resource path or sound-table id, the two switches the
// settings panels show ("MusicOpen", "SoundOpen"; on only when the stored value is 1) and stopping.
// Clips come through UIRes; until Init the play operations do nothing.
class SoundPlay {
public:
    static constexpr const char* MusicOpenKey = "MusicOpen";
    static constexpr const char* SoundOpenKey = "SoundOpen";
    static constexpr const char* MusicFolder = "Audio/Music/";

    static void Init();
    static bool Inited() { return _inited; }

    static bool isMusicOpen();
    static void SetIsMusicOpen(bool value);
    static bool isSoundOpen();
    static void SetIsSoundOpen(bool value);

    static void PlayMusic(const std::string& clipName, bool looping = true, bool fullPath = false);
    static void StopMusic();
    // An invalid source when nothing plays (empty name, not initialised, missing clip). A volume or pitch
    // below zero is the audio manager's default.
    static Engine::AudioSource PlaySFX(const std::string& clipName, bool looping = false, float delay = 0,
                                       float volume = -1, float pitch = -1, Engine::Vector3 location = {});
    static Engine::AudioSource PlaySFX(int soundId, bool looping = false, float delay = 0, float volume = -1,
                                       float pitch = -1, Engine::Vector3 location = {});
    static void StopSFX(const Engine::AudioSource& audioSource);
    static void StopSFX();
    // Stops nothing: the sound to stop is named by its source.
    static void StopSFX(const std::string& clipName);
    static void Stop();
    static void SetVolume(float volume);
    static void PlayCommBtnClick();

    // The sound table lives above this layer: it tells the clip path of a sound id (none when the table
    // has no such row). Set by the table layer at start-up.
    using SoundTable = std::function<std::optional<std::string>(int soundId)>;
    static void SetSoundTable(SoundTable table);

    // Back to the state of a fresh start (tests).
    static void internal_Reset();

private:
    static void ApplyMusicSwitch(bool value);
    static void StartMusic(const std::string& path, const std::string& clipName, bool looping);

    inline static bool _inited = false;
    // The track last asked for while music was switched off, started when it is switched on again.
    struct Request {
        std::string path, clipName;
        bool looping = true;
    };
    inline static std::optional<Request> _pendingMusic;
};
