#pragma once

namespace Engine {

// The engine clock. Every game-side reading of time comes from here; the runtime advances it
// once per frame from the driver's clock (virtual when headless).
class Time {
public:
    static float DeltaTime();          // scaled; the fixed step while FixedUpdate runs
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double TimeSinceLevelLoad();
    static double GameTime();          // scaled seconds since start-up
    static double UnscaledTime();
    static double FixedTime();
    static double RealtimeSinceStartup();
    static int FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static float MaximumDeltaTime();
    static bool InFixedTimeStep();

    // Runtime side.
    static void Reset();
    static void BeginFrame(double unscaledDelta, double realtime);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void MarkLevelLoaded();
};

} // namespace Engine
