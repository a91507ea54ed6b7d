/*
 * Holds the engine clock in one file-local state that the static accessors read and write.
 * BeginFrame advances the frame values; BeginFixedStep and EndFixedStep bracket a fixed step,
 * during which DeltaTime and GameTime answer with fixed values instead of frame values.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {
struct TimeState {
    float delta = 0, unscaledDelta = 0, fixedDelta = 0.02f, scale = 1, maxDelta = 1.0f / 3.0f;
    double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0, levelLoadTime = 0;
    int frameCount = 0, targetFrameRate = -1;
    bool inFixed = false;
};
TimeState g;
} // namespace

float Time::DeltaTime() { return g.inFixed ? g.fixedDelta : g.delta; }
float Time::UnscaledDeltaTime() { return g.unscaledDelta; }
float Time::FixedDeltaTime() { return g.fixedDelta; }
// The floor keeps the step positive: an argument of 0 becomes 0.0001, so fixedTime still moves
// forward on each step.
void Time::SetFixedDeltaTime(float seconds) { g.fixedDelta = std::max(seconds, 0.0001f); }
float Time::TimeScale() { return g.scale; }
void Time::SetTimeScale(float scale) { g.scale = std::max(scale, 0.0f); }
double Time::TimeSinceLevelLoad() { return g.time - g.levelLoadTime; }
double Time::GameTime() { return g.inFixed ? g.fixedTime : g.time; }
double Time::UnscaledTime() { return g.unscaledTime; }
double Time::FixedTime() { return g.fixedTime; }
double Time::RealtimeSinceStartup() { return g.realtime; }
int Time::FrameCount() { return g.frameCount; }
int Time::TargetFrameRate() { return g.targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { g.targetFrameRate = fps; }
float Time::MaximumDeltaTime() { return g.maxDelta; }
bool Time::InFixedTimeStep() { return g.inFixed; }

// Restores the settings too, such as the time scale, fixed step and target frame rate.
void Time::Reset() { g = TimeState{}; }

void Time::BeginFrame(double unscaledDelta, double realtime) {
    ++g.frameCount;
    // The cap applies to scaled time only. With maxDelta at 1/3 and scale 1, a 2 second hitch
    // moves time by about 0.333 while unscaledTime gains the full 2.
    float clamped = static_cast<float>(std::min(unscaledDelta, static_cast<double>(g.maxDelta)));
    g.unscaledDelta = static_cast<float>(unscaledDelta);
    g.delta = clamped * g.scale;
    g.time += g.delta;
    g.unscaledTime += unscaledDelta;
    g.realtime = realtime;
}

void Time::BeginFixedStep() {
    g.inFixed = true;
    g.fixedTime += g.fixedDelta;
}
void Time::EndFixedStep() { g.inFixed = false; }
void Time::MarkLevelLoaded() { g.levelLoadTime = g.time; }

} // namespace Engine
