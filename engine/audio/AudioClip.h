#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"

namespace Engine {

// What a backend made of a clip to play it (decoded samples); freed with the clip.
class AudioClipData {
public:
    virtual ~AudioClipData() = default;
};

// A sound loaded from a WAV or Ogg Vorbis file. The file's bytes are kept until a backend decodes
// them (on first play); the length comes from the file's headers, so the null backend knows how
// long every sound lasts without decoding anything. Clips are shared by the resource cache and the
// sources that play them.
class AudioClip {
public:
    // Null (the reason logged) when the file is missing or not a WAV/Ogg Vorbis file.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
    static std::shared_ptr<AudioClip> LoadFromMemory(std::vector<uint8_t> bytes, std::string name);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    int Frequency() const { return m_info.sampleRate; }
    int Channels() const { return m_info.channels; }
    uint64_t Samples() const { return m_info.frames; }
    AudioFileFormat Format() const { return m_info.format; }

    // Backend side.
    const std::vector<uint8_t>& internal_Bytes() const { return m_bytes; }
    AudioClipData* internal_Decoded() const { return m_decoded.get(); }
    void internal_SetDecoded(std::unique_ptr<AudioClipData> d) const;

private:
    std::string m_name;
    AudioFileInfo m_info;
    float m_length = 0;
    mutable std::vector<uint8_t> m_bytes;
    mutable std::unique_ptr<AudioClipData> m_decoded;
};

} // namespace Engine
