/*
 * Emits, moves and retires particles on a clock that runs in emission cycles. Play only resets the
 * clock and raises flags; the work happens in Step, reached through AdvanceAnimation or Simulate,
 * which skips the frame in which Play was called. Stop ends emission but lets live particles
 * finish, and Step drops the playing flag once the last one is gone. Play, Stop, Pause and Clear
 * can reach the systems of child objects too, while enabling and disabling affect one system
 * alone.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

// Falls back to this system alone when it has no game object. The search starts at the object
// itself, so `f` is not called separately for this system.
template <class F> void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren || !gameObject()) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake && !m_playing) {
        Play(false);
        // Must follow Play, which clears the flag. It marks the start as automatic, so that Step
        // may still cancel it.
        m_autoPlayed = true;
    }
}

void ParticleSystem::OnDisable() {
    m_autoPlayed = false;
    m_playing = m_emitting = m_paused = false;
    m_particles.clear();
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // An explicit Play after an automatic start restarts the system instead of being ignored,
        // and clearing the flag stops Step from cancelling it when playOnAwake is off.
        const bool confirmsAutoPlay = p.m_autoPlayed;
        p.m_autoPlayed = false;
        // Resuming keeps the clock, the random sequence and the particles.
        if (p.m_paused) {
            p.m_paused = false;
            return;
        }
        if (p.m_playing && p.m_emitting && !confirmsAutoPlay) return;
        p.m_random = Random::Generator(p.useAutoRandomSeed ? Random::NextUInt() : p.randomSeed);
        p.m_playing = true;
        p.m_emitting = true;
        p.m_time = 0;
        p.m_delayLeft = p.main.startDelay;
        p.m_emitCarry = 0;
        p.m_burstsDone.assign(p.emission.bursts.size(), 0);
        p.m_playFrame = Time::FrameCount();
        p.m_autoPlayed = false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.m_emitting = false;
        p.m_paused = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) p.m_particles.clear();
        // With particles left the system still counts as playing, and Step ends it later.
        if (p.m_particles.empty()) p.m_playing = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.m_playing) p.m_paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.m_particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit new particles are dropped, not queued, and older ones are not replaced.
    if (static_cast<int>(m_particles.size()) >= main.maxParticles) return;
    Particle p;
    Vector3 dir{0, 1, 0};
    Vector3 offset{};
    if (shape.shape != ParticleShape::Point) {
        const float a = m_random.Range(0.0f, 6.2831853f);
        if (shape.shape == ParticleShape::Circle) {
            dir = {std::cos(a), std::sin(a), 0};
        } else {
            // Drawing z evenly and deriving the ring radius from it spreads directions evenly over
            // the sphere; drawing two angles evenly would crowd the poles.
            const float z = m_random.Range(-1.0f, 1.0f), r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {r * std::cos(a), r * std::sin(a), z};
        }
        offset = dir * (shape.radius * m_random.Value());
    }
    // World-space particles take the object's position once, at birth. Local ones start around
    // zero, and the renderer applies the object's transform.
    const Vector3 origin = (!main.localSpace && transform()) ? transform()->Position() : Vector3{};
    p.position = origin + offset;
    p.velocity = dir * main.startSpeed.Draw(m_random);
    p.lifetime = std::max(0.0001f, main.startLifetime.Draw(m_random));
    p.size = main.startSize.Draw(m_random);
    p.color = main.startColor;
    m_particles.push_back(p);
}

void ParticleSystem::AdvanceAnimation(float scaledDt, float unscaledDt) {
    Step(main.useUnscaledTime ? unscaledDt : scaledDt);
}

void ParticleSystem::Step(float dt) {
    // Waits for a later frame, so code running in the frame of the automatic start can still
    // change playOnAwake or call Play.
    if (m_autoPlayed && m_playFrame != Time::FrameCount()) {
        m_autoPlayed = false;
        // Code that makes a system turns play-on-awake off after AddComponent has enabled it.
        if (!main.playOnAwake) {
            m_playing = m_emitting = false;
            m_particles.clear();
            return;
        }
    }
    if (m_paused || m_playFrame == Time::FrameCount()) return;
    dt *= main.simulationSpeed;
    if (dt <= 0) return;
    if (m_playing && m_emitting) {
        float t = dt;
        if (m_delayLeft > 0) {
            // The delay uses up its part of the step first: 0.3 s of delay in a 0.5 s step leaves
            // 0.2 s for emission.
            const float used = std::min(m_delayLeft, t);
            m_delayLeft -= used;
            t -= used;
        }
        // Walk the emission clock cycle by cycle so bursts and the end of a cycle are never skipped.
        for (int guard = 0; t > 0 && m_emitting && guard < 1000; ++guard) {
            const float left = main.duration - m_time;
            const float step = std::min(t, std::max(left, 0.0f));
            const float to = m_time + step;
            if (emission.enabled) {
                // Fractions carry over between steps: at rate 10 and 0.016 s each step adds 0.16,
                // so the seventh reaches 1.12, emits one particle and keeps 0.12.
                m_emitCarry += emission.rateOverTime * step;
                const int n = static_cast<int>(m_emitCarry);
                m_emitCarry -= static_cast<float>(n);
                Emit(n);
                for (size_t b = 0; b < emission.bursts.size(); ++b) {
                    const ParticleBurst& burst = emission.bursts[b];
                    // A loop, since one long step can cover several repeats. Cycle counts below 1
                    // are treated as 1.
                    while (m_burstsDone[b] < std::max(1, burst.cycles)) {
                        const float at = burst.time + burst.interval * static_cast<float>(m_burstsDone[b]);
                        if (at > to + 1e-5f) break;
                        Emit(burst.count);
                        ++m_burstsDone[b];
                    }
                }
            }
            m_time = to;
            t -= step;
            if (m_time + 1e-5f >= main.duration) {
                if (main.loop) {
                    m_time = 0;
                    std::fill(m_burstsDone.begin(), m_burstsDone.end(), 0);
                    // With no duration `t` would never shrink, so one pass per step is made.
                    if (main.duration <= 0) break;
                } else {
                    m_time = main.duration;
                    m_emitting = false;
                }
            }
        }
    }
    const Vector3 gravity{0, -9.81f * main.gravityModifier, 0};
    // Runs even when the system is not playing, so particles made by a direct Emit also age and
    // die.
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime - 1e-5f; });
    if (!m_emitting && m_particles.empty()) m_playing = false;
}

// Gives 0 for null or when no system is found. A looping system counts as one cycle: delay 0.5,
// duration 2 and longest lifetime 3 give 5.5.
float ParticleSystem::LongestDuration(const GameObject* go) {
    if (!go) return 0;
    float longest = 0;
    for (ParticleSystem* p : go->GetComponentsInChildren<ParticleSystem>(true))
        longest = std::max(longest, p->TotalDuration());
    return longest;
}

ParticleSystem* ParticleSystem::FindIn(const GameObject* go) {
    return go ? go->GetComponentInChildren<ParticleSystem>(true) : nullptr;
}

} // namespace Engine
