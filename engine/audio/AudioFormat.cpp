/*
 * Reads rate, channel count and length from the headers of WAV and Ogg Vorbis data without
 * decoding any sound, and builds 16-bit WAV files. ProbeAudio picks the reader by the leading
 * tags, and a failed probe returns nothing and leaves its reason in the optional error string.
 * Numbers are put together and taken apart byte by byte, lowest first, so the host's byte order
 * does not matter.
 */
#include "engine/audio/AudioFormat.h"

#include <cstring>

namespace Engine {
namespace {

uint32_t Le32(const uint8_t* p) {
    // The top byte is widened to unsigned first, since shifting a value of 128 or more by 24 would
    // overflow a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint64_t Le64(const uint8_t* p) {
    return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

std::optional<AudioFileInfo> ProbeWav(const std::vector<uint8_t>& b, std::string* error) {
    const size_t n = b.size();
    int channels = 0, rate = 0, bits = 0, blockAlign = 0;
    uint32_t dataSize = 0;
    bool haveFormat = false, haveData = false;
    // The chunks start after the 12 bytes of "RIFF", size and "WAVE". The walk ends at the data
    // chunk, so the format chunk has to come before it.
    size_t pos = 12;
    while (pos + 8 <= n) {
        const uint8_t* c = b.data() + pos;
        const uint32_t size = Le32(c + 4);
        const size_t body = pos + 8;
        if (std::memcmp(c, "fmt ", 4) == 0) {
            // The fields read below lie within the first 16 bytes of the chunk, so both its stated
            // size and the real bytes must cover them.
            if (size < 16 || body + 16 > n) break;
            channels = Le16(b.data() + body + 2);
            rate = static_cast<int>(Le32(b.data() + body + 4));
            blockAlign = Le16(b.data() + body + 12);
            bits = Le16(b.data() + body + 14);
            haveFormat = true;
        } else if (std::memcmp(c, "data", 4) == 0) {
            // A data chunk longer than the file (a cut file or a streaming writer's placeholder)
            // counts what is there.
            dataSize = static_cast<uint32_t>(std::min<uint64_t>(size, n - body));
            haveData = true;
            break;
        }
        // RIFF chunks are padded to an even length that their size leaves out: a body at 44 with
        // size 5 puts the next chunk at 50.
        pos = body + size + (size & 1);
    }
    if (!haveFormat) {
        Fail(error, "WAV without a format chunk");
        return std::nullopt;
    }
    if (!haveData) {
        Fail(error, "WAV without a data chunk");
        return std::nullopt;
    }
    if (channels <= 0 || rate <= 0 || (blockAlign <= 0 && bits <= 0)) {
        Fail(error, "WAV with an invalid format");
        return std::nullopt;
    }
    // Without a stated frame size it is worked out from whole bytes per sample: two channels of 12
    // bits take 2 bytes each, so 4 per frame.
    if (blockAlign <= 0) blockAlign = channels * ((bits + 7) / 8);
    AudioFileInfo info;
    info.format = AudioFileFormat::Wav;
    info.sampleRate = rate;
    info.channels = channels;
    // The division drops an incomplete last frame: 1003 bytes at 4 per frame count as 250.
    info.frames = dataSize / static_cast<uint32_t>(blockAlign);
    return info;
}

std::optional<AudioFileInfo> ProbeOgg(const std::vector<uint8_t>& b, std::string* error) {
    const size_t n = b.size();
    // The first page carries the Vorbis identification header: rate and channels.
    if (n < 27) {
        Fail(error, "Ogg file too short");
        return std::nullopt;
    }
    // An Ogg page header has 27 fixed bytes, the last of which counts the entries of the segment
    // table behind it. The first packet follows that table, at 28 when there is one segment.
    const size_t segments = b[26];
    const size_t packet = 27 + segments;
    if (packet + 16 > n || b[packet] != 1 || std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0) {
        Fail(error, "Ogg stream is not Vorbis");
        return std::nullopt;
    }
    AudioFileInfo info;
    info.format = AudioFileFormat::OggVorbis;
    info.channels = b[packet + 11];
    info.sampleRate = static_cast<int>(Le32(b.data() + packet + 12));
    if (info.channels <= 0 || info.sampleRate <= 0) {
        Fail(error, "Vorbis header with an invalid format");
        return std::nullopt;
    }
    // The length is the granule position (samples per channel) of the last page.
    for (size_t i = n >= 27 ? n - 27 : 0;; --i) {
        // The search runs backwards from the last place where a page header fits, which also keeps
        // the eight granule bytes at i + 6 inside the data.
        if (std::memcmp(b.data() + i, "OggS", 4) == 0) {
            const uint64_t granule = Le64(b.data() + i + 6);
            // All ones marks a page on which no packet ends. It has no position to offer, so the
            // search goes on to an earlier page.
            if (granule != ~0ull) {
                info.frames = granule;
                return info;
            }
        }
        // Checked before the loop's decrement, because an unsigned index would wrap around below
        // zero.
        if (i == 0) break;
    }
    Fail(error, "Ogg stream without a final page");
    return std::nullopt;
}

// Lowest byte first: 44100 is 0xAC44 and is written as 44 AC 00 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

} // namespace

std::optional<AudioFileInfo> ProbeAudio(const std::vector<uint8_t>& bytes, std::string* error) {
    // The length is tested first, so that the comparisons cannot read past the end of a short
    // buffer.
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return ProbeWav(bytes, error);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return ProbeOgg(bytes, error);
    Fail(error, "neither WAV nor Ogg Vorbis");
    return std::nullopt;
}

std::vector<uint8_t> EncodeWav16(const std::vector<int16_t>& samples, int sampleRate, int channels) {
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its own first 8 bytes. For 200 samples the data is 400
    // bytes, this field 436 and the file 444. The data length is even, so no padding byte is
    // needed.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 44100 Hz in stereo gives 176400.
    Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (int16_t s : samples)
        Put16(out, static_cast<uint16_t>(s));
    return out;
}

} // namespace Engine
