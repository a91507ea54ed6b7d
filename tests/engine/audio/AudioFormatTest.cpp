/*
 * Checks the audio header probe and clip loading against sounds encoded in memory and one Ogg file
 * on disk. The probe tests compare format, rate, channels and length, then feed in truncated or
 * foreign bytes, which must be refused with a reason. The clip test goes through the loader
 * itself, where failure shows as a null pointer and a log message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {
// A file that cannot be opened gives an empty vector, since the stream iterator is then at its end
// at once. Callers that need the data assert on that first.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
const std::string kTone = std::string(LV_SOURCE_DIR) + "/tests/engine/audio/data/tone.ogg";
} // namespace

TEST(AudioFormat, WavHeadersGiveRateChannelsAndLength) {
    std::vector<int16_t> samples(22050 * 2); // half a second of stereo at 22.05 kHz
    auto bytes = EncodeWav16(samples, 22050, 2);
    auto info = ProbeAudio(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, AudioFileFormat::Wav);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->frames, 22050u);
    EXPECT_DOUBLE_EQ(info->Seconds(), 1.0);

    // A file cut inside its data counts the samples that are there.
    bytes.resize(44 + 4 * 100);
    // 44 header bytes stay, then 400 data bytes at 4 per stereo 16-bit frame, which makes 100
    // frames although the header still declares 22050.
    EXPECT_EQ(ProbeAudio(bytes)->frames, 100u);
}

TEST(AudioFormat, OggVorbisLengthFromTheLastPage) {
    auto bytes = ReadAll(kTone);
    ASSERT_FALSE(bytes.empty());
    auto info = ProbeAudio(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, AudioFileFormat::OggVorbis);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->channels, 1);
    EXPECT_NEAR(info->Seconds(), 0.25, 1e-3);
}

TEST(AudioFormat, RejectsWhatIsNotASound) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> noData = EncodeWav16({}, 8000, 1);
    // 12 bytes of RIFF header and 24 of format chunk make 36, so the cut falls just before the
    // data chunk.
    noData.resize(36); // format chunk only
    std::vector<uint8_t> oggHead = ReadAll(kTone);
    oggHead.resize(30);
    const Case cases[] = {{"empty", {}},
                          {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
                          {"wav without data", noData},
                          {"ogg cut in its header", oggHead}};
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(ProbeAudio(c.bytes, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(AudioClip, LoadsFilesAndNamesThemAfterTheFile) {
    LogCapture logs;
    auto ogg = AudioClip::LoadFile(kTone);
    ASSERT_NE(ogg, nullptr);
    EXPECT_EQ(ogg->Name(), "tone");
    EXPECT_NEAR(ogg->Length(), 0.25f, 1e-3);
    EXPECT_EQ(AudioClip::LoadFile("/no/such/file.wav"), nullptr);
    EXPECT_EQ(AudioClip::LoadFromMemory({1, 2, 3}, "junk"), nullptr);
    EXPECT_TRUE(logs.Contains("could not be opened"));
}
