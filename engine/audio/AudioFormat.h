#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class AudioFileFormat { Wav, OggVorbis };

// What a sound file's headers tell: format, rate, channels and length.
struct AudioFileInfo {
    AudioFileFormat format = AudioFileFormat::Wav;
    int sampleRate = 0;
    int channels = 0;
    uint64_t frames = 0; // samples per channel
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }
};

// Reads the headers of a WAV (PCM or float) or Ogg Vorbis file; nothing when the bytes are neither
// or are cut short. `error` says why.
std::optional<AudioFileInfo> ProbeAudio(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

// A 16-bit PCM WAV file of `samples` (interleaved when `channels` > 1).
std::vector<uint8_t> EncodeWav16(const std::vector<int16_t>& samples, int sampleRate, int channels);

} // namespace Engine
