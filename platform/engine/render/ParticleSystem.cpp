// Particle playback state and a small deterministic simulation.
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

// Keeps each system's playback state and moves its particles. Play, Stop, Pause and Clear go
// through this helper to reach one system or the object's whole subtree. PlaySelf starts a cycle
// by seeding the random state, and Simulate then ages and moves live particles before EmitOverTime
// turns elapsed time into Spawn calls. Spawn takes its draws from that one random state, so their
// order decides the result for a given seed.
template <class F> void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::PlaySelf() {
    // Resuming leaves the cycle time, emission carry and random state as they were, so the effect
    // goes on where it paused.
    if (_state == State::Paused) {
        _state = State::Playing;
        return;
    }
    if (_state == State::Playing && _emitting)
        return;
    // Stopped, or a one-shot whose emission is over while its last particles fly: a new cycle.
    _time = 0.0f;
    _rateCarry = 0.0f;
    const std::uint32_t seed = settings.useAutoRandomSeed
                                   ? Runtime::Current().Get<RenderWorld>().NextParticleSeed()
                                   : settings.randomSeed;
    // Seeding at each new cycle makes a fixed seed replay the same sequence of draws.
    _random = RandomState(seed);
    _emitting = true;
    _state = State::Playing;
    // Bursts at time 0 go out with the play call, so the first drawn frame already shows them.
    EmitOverTime(-1.0f, 0.0f, 0.0f);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        // Particles that are not cleared keep flying, because Simulate moves them before it checks
        // for Playing.
        p._state = State::Stopped;
        p._emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            p._particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Pausing a stopped system would make the next Play resume it with emission off instead of
        // starting a cycle.
        if (p._state == State::Playing)
            p._state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Spawn() {
    // At the cap the spawn is dropped, not postponed, and no random draw is used up.
    if (static_cast<int>(_particles.size()) >= settings.maxParticles)
        return;
    const Transform& t = GetTransform();
    Particle p;
    // A point on the cone's base disc and a direction inside the cone, both in local space.
    const float ring = std::sqrt(_random.Value()) * settings.shapeRadius;
    // The same angle serves offset and direction, so a particle leans outward from its place on
    // the disc.
    const float around = _random.Range(0.0f, glm::two_pi<float>());
    // The square root keeps particles from crowding the axis: a draw of 0.25 with a 25 degree
    // shape tilts by 12.5 degrees.
    const float tilt = glm::radians(settings.shapeAngle) * std::sqrt(_random.Value());
    const glm::vec3 localOffset(std::cos(around) * ring, std::sin(around) * ring, 0.0f);
    const glm::vec3 localDir(std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around),
                             std::cos(tilt));
    p.position = t.TransformPoint(localOffset);
    p.velocity = t.TransformDirection(localDir) * _random.Range(settings.startSpeed.x, settings.startSpeed.y);
    p.lifetime = std::max(0.0001f, _random.Range(settings.startLifetime.x, settings.startLifetime.y));
    p.size = _random.Range(settings.startSize.x, settings.startSize.y);
    if (!settings.startColors.empty()) {
        // Relies on the integer Range excluding its upper end, since a pick equal to the size
        // would index past the list.
        const int pick = _random.Range(0, static_cast<int>(settings.startColors.size()));
        p.color = settings.startColors[static_cast<std::size_t>(pick)];
    }
    _particles.push_back(p);
}

// Emits what the time span (from, to] of the current cycle asks for.
void ParticleSystem::EmitOverTime(float from, float to, float dt) {
    // The span excludes its start and includes its end, so adjoining steps neither miss nor repeat
    // a burst.
    for (const Burst& b : settings.bursts)
        if (b.time > from && b.time <= to)
            Emit(b.count);
    // Carries the fraction between steps: at rate 10 and 0.016 s each step adds 0.16, so the
    // seventh reaches 1.12, emits one and keeps 0.12.
    _rateCarry += settings.rateOverTime * dt;
    const int due = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Simulate(float scaledDelta, float unscaledDelta) {
    if (_state == State::Paused)
        return;
    const float dt = settings.useUnscaledTime ? unscaledDelta : scaledDelta;
    if (dt <= 0.0f)
        return;

    const glm::vec3 gravity(0.0f, -9.81f * settings.gravityModifier, 0.0f);
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emission frees room under maxParticles for this step's spawns.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_state != State::Playing)
        return;
    if (_emitting) {
        // The floor keeps every step above zero; a looping system with duration 0 would otherwise
        // never use up the remaining time.
        const float duration = std::max(0.0001f, settings.duration);
        float from = _time;
        float remaining = dt;
        // A long frame may cross the end of several cycles of a looping system.
        while (remaining > 0.0f && _emitting) {
            // With duration 1, time 0.9 and a 0.3 s frame, the first step covers 0.1, the cycle
            // wraps, and the second covers 0.2.
            const float step = std::min(remaining, duration - from);
            EmitOverTime(from, from + step, step);
            from += step;
            remaining -= step;
            if (from >= duration) {
                if (settings.looping) {
                    from = 0.0f;
                    // Bursts at time 0 of the next cycle.
                    EmitOverTime(-1.0f, 0.0f, 0.0f);
                } else {
                    _emitting = false;
                }
            }
        }
        _time = std::min(from, duration);
    }
    if (!_emitting && _particles.empty())
        _state = State::Stopped;
}

void ParticleSystem::OnEnable() {
    Runtime::Current().Get<RenderWorld>().Add(*this);
    // Starts this system alone, without passing the call to its children.
    if (settings.playOnAwake)
        PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Resetting the state makes the next play begin a new cycle, even if the system was paused.
    _state = State::Stopped;
    _emitting = false;
    _particles.clear();
    if (auto* world = Runtime::Current().Find<RenderWorld>())
        world->Remove(*this);
}

} // namespace Engine
