#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"

// Where the story players send their music and sounds (full resource paths). The sound facade by
// default; a test puts a recorder in.
struct StorySound {
    static std::function<Engine::AudioSource(const std::string& path)> Play;
    static std::function<void(const std::string& path)> PlayMusic;
    static std::function<void()> StopMusic;
    static std::function<void(const Engine::AudioSource&)> Stop;
    // Back to the sound facade.
    static void Reset();
};
