/*
 * Routes story sound through four replaceable functions, which start out and end up after Reset as
 * calls to SoundPlay.
 */
#include "src/lobby/story/StorySound.h"

#include "src/ui/SoundPlay.h"

std::function<Engine::AudioSource(const std::string&)> StorySound::Play;
std::function<void(const std::string&)> StorySound::PlayMusic;
std::function<void()> StorySound::StopMusic;
std::function<void(const Engine::AudioSource&)> StorySound::Stop;

namespace {
// Has to stay below the four definitions: initialisation follows their order, and Reset assigns to
// functions that must already be constructed.
const bool kInstalled = [] {
    StorySound::Reset();
    return true;
}();
} // namespace

void StorySound::Reset() {
    Play = [](const std::string& path) { return SoundPlay::PlaySFX(path); };
    PlayMusic = [](const std::string& path) { SoundPlay::PlayMusic(path, true, true); };
    StopMusic = [] { SoundPlay::StopMusic(); };
    Stop = [](const Engine::AudioSource& source) { SoundPlay::StopSFX(source); };
}
