#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"

#include "engine/anim/ClipCurve.h"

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

// Where a clip of `length` seconds played with `mode` is after `time` seconds.
float WrapClipTime(ClipWrapMode mode, double length, double time);

// An animation clip as the engine knows it: a name, a length, how it wraps, its events and the curves
// of the properties it moves (sampled at the playing state's time by the animator or the animation).
struct AnimationClip {
    std::string name;
    float length = 0;
    // False when the data named the clip but gave no length: such a clip completes at once.
    bool hasLength = true;
    ClipWrapMode wrapMode = ClipWrapMode::Once;
    std::vector<AnimationEvent> events; // sorted by time
    std::vector<ClipCurve> curves;

    // The clip time at which a state `stateTime` seconds in is sampled: within [0, length], wrapped
    // for looping clips and held at the end for the others. A clip without length shows its end.
    float SampleTime(double stateTime) const;
    // The time of the last key of any curve.
    float CurvesEnd() const;

    bool IsLooping() const { return wrapMode == ClipWrapMode::Loop || wrapMode == ClipWrapMode::PingPong; }
    void SortEvents();

    // {"name", "length", "loop" | "wrapMode", "events": [{"time" | "normalizedTime", "function",
    // "string", "float", "int"}], "curves": [curve...] (see ClipCurve)}. A clip without "length" has
    // none (hasLength false); its curves do not give it one. A curve that cannot be read is left out
    // with an error naming the clip.
    // `problems`, when given, receives each error too.
    static AnimationClip FromJson(const Engine::Json& json,
                                  std::vector<std::string>* problems = nullptr);
};

} // namespace Engine
