#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;
class AudioManager;

// Liveness record shared by the audio manager and the sources it hands out.
struct AudioManagerToken {
    AudioManager* manager = nullptr;
};

// Weak reference to one playing (or delayed) sound effect. It stops being valid when the sound
// ends, is stopped, or its voice is taken for another sound; calls on an invalid source do nothing.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(std::shared_ptr<AudioManagerToken> token, int voice, uint32_t generation)
        : m_token(std::move(token)), m_voice(voice), m_generation(generation) {}

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    // Playing or waiting for its delay.
    bool IsPlaying() const { return IsValid(); }
    void Stop() const;
    void SetVolume(float volume) const;
    float Volume() const;
    const AudioClip* Clip() const;
    bool Loop() const;

    bool operator==(const AudioSource& o) const {
        return m_voice == o.m_voice && m_generation == o.m_generation && Manager() == o.Manager();
    }

    int internal_Voice() const { return m_voice; }
    uint32_t internal_Generation() const { return m_generation; }

private:
    AudioManager* Manager() const { return m_token ? m_token->manager : nullptr; }
    std::shared_ptr<AudioManagerToken> m_token;
    int m_voice = -1;
    uint32_t m_generation = 0;
};

} // namespace Engine
