#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Short synthesised sounds that stand in for the ones not authored yet, so every sound path the
// game names resolves. Each name gets its own pitch and shape (from a hash of the name), the same
// on every run: effects are a blip of a fraction of a second, music a soft looping chord.
class PlaceholderSound {
public:
    enum class Kind { Effect, Music };
    static constexpr int kSampleRate = 22050;

    // Music for paths with a "Music" folder (Audio/Music/..., Audio/DialogMusic/...), else effect.
    static Kind KindFor(std::string_view resourcePath);
    static std::vector<int16_t> Synthesize(std::string_view name, Kind kind);
    static std::vector<uint8_t> MakeWav(std::string_view resourcePath);

    struct Result {
        int written = 0;
        int kept = 0;    // a sound was there already (.wav or .ogg)
        int refused = 0; // absolute paths and paths that climb out of the folder
    };
    // Writes `folder`/<path>.wav for every resource path without a sound, making sub-folders as
    // needed; with `overwrite`, placeholders replace existing WAVs too (never OGGs). One line per
    // path goes to `report` when given.
    static Result WriteMissing(const std::string& folder, const std::vector<std::string>& paths,
                               bool overwrite, std::string* report = nullptr);
};

} // namespace Engine
