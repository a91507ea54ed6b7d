#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine {

class GameObject;

// A number that is either constant or drawn between two bounds for each particle.
struct MinMaxFloat {
    float min = 0;
    float max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float constant) : min(constant), max(constant) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float Draw(Random::Generator& g) const { return min == max ? min : g.Range(min, max); }
};

struct ParticleBurst {
    float time = 0;
    int count = 1;
    int cycles = 1;
    float interval = 0.01f;
    static void DescribeFields(FieldSet<ParticleBurst>& f);
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleShape { Point, Circle, Sphere };

// A simple sprite emitter: particles are born at the object (within a shape), fly with a start
// speed, age and die. Enough to show effects and, above all, to report the durations the flows
// wait on: a system plays for `duration` (again and again when looping) and its last particles
// live `startLifetime` longer. A system played during a frame starts in the next one.
class ParticleSystem : public AnimatedComponent {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };

    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startDelay = 0;
        MinMaxFloat startLifetime{5};
        MinMaxFloat startSpeed{5};
        MinMaxFloat startSize{1};
        Color startColor = Color::White();
        float gravityModifier = 0;
        int maxParticles = 1000;
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        // Particles move with the object (local) or stay where they were born (world).
        bool localSpace = false;
        float StartLifetimeMultiplier() const { return startLifetime.max; }
        static void DescribeFields(FieldSet<MainModule>& f);
    } main;

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        std::vector<ParticleBurst> bursts;
        static void DescribeFields(FieldSet<EmissionModule>& f);
    } emission;

    struct ShapeModule {
        ParticleShape shape = ParticleShape::Point;
        float radius = 1;
        static void DescribeFields(FieldSet<ShapeModule>& f);
    } shape;

    // With useAutoRandomSeed the seed is drawn from the engine's random service at each Play.
    uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    // Playing: started and not finished (a non-looping system plays on until its last particle
    // dies after its duration).
    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsEmitting() const { return m_playing && m_emitting && !m_paused; }
    bool IsPaused() const { return m_paused; }
    bool IsStopped() const { return !m_playing && !m_paused; }
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    // Seconds into the current cycle.
    float Time() const { return m_time; }

    // What a one-shot play takes: start delay, duration and the longest start lifetime.
    float TotalDuration() const { return main.startDelay + main.duration + main.startLifetime.max; }
    // The longest TotalDuration of the systems on `go` and below it.
    static float LongestDuration(const GameObject* go);
    // The first system on `go` or below it (inactive ones included).
    static ParticleSystem* FindIn(const GameObject* go);

    void AdvanceAnimation(float scaledDt, float unscaledDt) override;
    void Simulate(float dt) { Step(dt); }

    static void DescribeFields(FieldSet<ParticleSystem>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F> void ForSelfAndChildren(bool withChildren, F&& f);
    void Step(float dt);
    void EmitOne();

    std::vector<Particle> m_particles;
    Random::Generator m_random{0};
    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
    bool m_autoPlayed = false;
    float m_time = 0;
    float m_delayLeft = 0;
    float m_emitCarry = 0;
    int m_playFrame = -1;
    std::vector<int> m_burstsDone;
};

} // namespace Engine
