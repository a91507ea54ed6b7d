/*
 * Turns a sound path into a repeatable mono WAV: the path's folders choose chord or blip, and a
 * hash of the whole path sets the pitch and, for blips, the length and glide. WriteMissing drives
 * the rest: it normalises each path, refuses those that leave the folder, keeps sounds already
 * present and writes the encoded samples. No clock or random source is read, so a path gives the
 * same sound on each run.
 */
#include "engine/audio/PlaceholderSound.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioFormat.h"

namespace Engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// FNV-1a over the bytes, wrapping at 32 bits; std::hash would not promise the same value with
// every standard library.
uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

int16_t Clip16(double v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0));
}

bool Climbs(const std::filesystem::path& p) {
    for (const auto& part : p)
        if (part == "..") return true;
    return false;
}

} // namespace

PlaceholderSound::Kind PlaceholderSound::KindFor(std::string_view path) {
    size_t start = 0;
    // Only parts followed by a slash are tested: "Audio/DialogMusic/a" is music, while
    // "Audio/Music" is an effect.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) break; // the last part is the sound's own name
        std::string_view folder = path.substr(start, end - start);
        if (folder.find("Music") != std::string_view::npos) return Kind::Music;
        start = end + 1;
    }
    return Kind::Effect;
}

std::vector<int16_t> PlaceholderSound::Synthesize(std::string_view name, Kind kind) {
    const uint32_t h = Fnv1a(name);
    std::vector<int16_t> out;
    if (kind == Kind::Music) {
        // Four seconds of a soft minor chord whose ends meet, so it loops without a click.
        const double root = 110.0 * std::pow(2.0, static_cast<double>(h % 12) / 12.0);
        // Root, minor third and fifth in equal temperament: 0, 3 and 7 semitones up.
        const double ratios[] = {1.0, 1.189207, 1.498307};
        const int n = kSampleRate * 4;
        out.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            double v = 0;
            for (double r : ratios) {
                // Whole cycles over the four seconds keep the loop seamless.
                const double f = std::round(root * r * 4) / 4;
                // With root 110 the second ratio gives 130.81 Hz, rounded to 130.75 Hz, which is
                // exactly 523 cycles in four seconds.
                v += std::sin(kTwoPi * f * t);
            }
            const double swell = 0.75 + 0.25 * std::sin(kTwoPi * t / 4.0);
            out[static_cast<size_t>(i)] = Clip16(0.12 * swell * v);
        }
        return out;
    }
    // A blip: a tone from 330 Hz to about 1.3 kHz with a short attack and an exponential decay,
    // gliding up or down a little.
    const double base = 330.0 * std::pow(2.0, static_cast<double>(h % 24) / 12.0);
    // Other hash bits than the lowest pick the length, 0.12 to 0.28 s in steps of 0.04, and the
    // glide direction.
    const double seconds = 0.12 + static_cast<double>((h >> 8) % 5) * 0.04;
    const double glide = ((h >> 16) & 1) ? 1.25 : 0.8;
    const int n = static_cast<int>(seconds * kSampleRate);
    out.resize(static_cast<size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / n;
        const double f = base * (1 + (glide - 1) * u);
        // The frequency changes with each sample, so the phase is summed step by step; sin of f
        // times t would bend the glide too far.
        phase += kTwoPi * f / kSampleRate;
        const double attack = std::min(1.0, static_cast<double>(i) / (0.005 * kSampleRate));
        // The attack lasts 5 ms, about 110 samples. The exponential alone would stop at 1.8 % of
        // full level and click, so (1 - u) takes the end down to almost zero.
        const double env = attack * std::exp(-4.0 * u) * (1 - u);
        out[static_cast<size_t>(i)] = Clip16(0.5 * env * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
    }
    return out;
}

std::vector<uint8_t> PlaceholderSound::MakeWav(std::string_view path) {
    return EncodeWav16(Synthesize(path, KindFor(path)), kSampleRate, 1);
}

PlaceholderSound::Result PlaceholderSound::WriteMissing(const std::string& folder,
                                                        const std::vector<std::string>& paths, bool overwrite,
                                                        std::string* report) {
    namespace fs = std::filesystem;
    Result r;
    auto note = [report](const std::string& line) {
        if (report) *report += line + "\n";
    };
    for (std::string path : paths) {
        if (path.empty()) continue;
        std::replace(path.begin(), path.end(), '\\', '/');
        fs::path rel(path);
        if (rel.has_extension() && (rel.extension() == ".wav" || rel.extension() == ".ogg"))
            rel.replace_extension();
        // Any ".." is refused, even in "a/../b", which would stay inside the folder. The root name
        // test catches drive-relative paths such as "C:x" on Windows, which do not count as
        // absolute.
        if (rel.is_absolute() || rel.has_root_name() || Climbs(rel) || rel.filename().empty()) {
            ++r.refused;
            note("refused " + path);
            continue;
        }
        // The extension is appended as text because replace_extension would turn "step.01" into
        // "step.wav" instead of "step.01.wav".
        const fs::path wav = fs::path(folder) / fs::path(rel.string() + ".wav");
        const fs::path ogg = fs::path(folder) / fs::path(rel.string() + ".ogg");
        std::error_code ec;
        if (fs::exists(ogg, ec) || (!overwrite && fs::exists(wav, ec))) {
            ++r.kept;
            note("kept " + rel.string());
            continue;
        }
        // A folder that can't be made shows up as a stream that fails to open, which the check
        // after the write counts as refused.
        fs::create_directories(wav.parent_path(), ec);
        const auto bytes = MakeWav(rel.generic_string());
        std::ofstream out(wav, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            ++r.refused;
            note("failed " + wav.string());
            continue;
        }
        ++r.written;
        note("wrote " + wav.string());
    }
    return r;
}

} // namespace Engine
