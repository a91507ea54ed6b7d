#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace Engine {

// A named event placed in a clip: when the clip passes `time` (seconds into the clip), the
// component method called `functionName` is run on the animated object (see AnimationEventMethods).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    // For events given in normalised time in data: kept so a clip without a length can still fire
    // them in order.
    float normalizedTime = -1;
};

// What a clip does at its end.
enum class ClipWrapMode { Once, Loop, PingPong, ClampForever };

// An animation clip as the engine knows it: a name, a length, how it wraps and its events. The
// poses themselves belong to the renderer's data; what flows wait on is here.
struct AnimationClip {
    std::string name;
    float length = 0;
    // False when the data named the clip but gave no length: such a clip completes at once.
    bool hasLength = true;
    ClipWrapMode wrapMode = ClipWrapMode::Once;
    std::vector<AnimationEvent> events; // sorted by time

    bool IsLooping() const { return wrapMode == ClipWrapMode::Loop || wrapMode == ClipWrapMode::PingPong; }
    void SortEvents();

    // {"name", "length", "loop" | "wrapMode", "events": [{"time" | "normalizedTime", "function",
    // "string", "float", "int"}]}. A clip without "length" has none (hasLength false).
    static AnimationClip FromJson(const Engine::Json& json);
};

} // namespace Engine
