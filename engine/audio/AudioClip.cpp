/*
 * Turns sound files into clips. LoadFile reads the bytes and derives a name, LoadFromMemory checks
 * the headers and fills the clip, and the clip holds the file's bytes until decoded samples
 * replace them.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Audio clip '" + path + "' could not be opened");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = path;
    // Directory and last extension are cut off, with either kind of slash: "sounds/door.open.wav"
    // is named "door.open".
    if (auto slash = name.find_last_of("/\\"); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
    auto clip = LoadFromMemory(std::move(bytes), std::move(name));
    if (!clip) Log::Error("Audio clip '" + path + "' is not a WAV or Ogg Vorbis sound");
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::vector<uint8_t> bytes, std::string name) {
    std::string why;
    auto info = ProbeAudio(bytes, &why);
    if (!info) {
        Log::Warning("Audio clip '" + name + "': " + why);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(name);
    clip->m_info = *info;
    clip->m_length = static_cast<float>(info->Seconds());
    // The bytes are moved last, after the probe has read them.
    clip->m_bytes = std::move(bytes);
    return clip;
}

void AudioClip::internal_SetDecoded(std::unique_ptr<AudioClipData> d) const {
    // The members are mutable, so this works on a const clip. Afterwards internal_Bytes() is
    // empty, so decoding must have finished with the bytes by now.
    m_decoded = std::move(d);
    // The decoded samples are what plays; the file's bytes are no longer needed.
    m_bytes.clear();
    m_bytes.shrink_to_fit();
}

} // namespace Engine
