// ParticleSystem: an emitter the front end draws as coloured points (confetti, sparkles, coins).
// It is simulated here, deterministically: each system draws from its own RandomState (seeded per
// runtime in creation order unless a fixed seed is set), so particles never disturb the game's Random.
//
// Playback follows the usual engine: Play starts a stopped system from time 0, resumes a paused one,
// leaves an emitting one alone and starts a new cycle of a one-shot whose emission has ended; Stop ends
// emission at once (live particles fade out on their own unless the stop clears them); a one-shot system
// stops playing once its duration has passed and its last particle has died. Deactivating the object stops
// and clears it; playOnAwake plays it on activation.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/util/RandomState.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0.0f;
        int count = 30;
    };

    // The editor-set modules, flattened to what the game's effects use. Ranges are (min, max).
    struct Settings {
        float duration = 5.0f;
        bool looping = true;
        bool playOnAwake = true;
        glm::vec2 startLifetime{5.0f, 5.0f};
        glm::vec2 startSpeed{5.0f, 5.0f};
        glm::vec2 startSize{1.0f, 1.0f};
        // Each particle takes one of these at random.
        std::vector<Engine::Color> startColors{Engine::Color::White()};
        float gravityModifier = 0.0f;
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
        int maxParticles = 1000;
        // Emission cone around the object's forward axis: half-angle in degrees and base radius.
        float shapeAngle = 25.0f;
        float shapeRadius = 1.0f;
        bool useUnscaledTime = false;
        bool useAutoRandomSeed = true;
        std::uint32_t randomSeed = 0;
    };

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Engine::Color color;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(Settings s) : settings(std::move(s)) {}

    Settings settings;

    // The child systems follow by default, as the usual engine does.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits now, whether or not the system plays.
    void Emit(int count);

    [[nodiscard]] bool IsPlaying() const { return _state == State::Playing; }
    [[nodiscard]] bool IsPaused() const { return _state == State::Paused; }
    [[nodiscard]] bool IsStopped() const { return _state == State::Stopped; }
    [[nodiscard]] bool IsEmitting() const { return _state == State::Playing && _emitting; }
    // Playing, or still showing particles.
    [[nodiscard]] bool IsAlive() const { return IsPlaying() || !_particles.empty(); }
    // Seconds into the current cycle.
    [[nodiscard]] float Time() const { return _time; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }

    // One simulation step; the render world calls it once per frame with the frame's time.
    void Simulate(float scaledDelta, float unscaledDelta);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <class F> void ForSelfAndChildren(bool withChildren, F&& f);
    void PlaySelf();
    void Spawn();
    void EmitOverTime(float from, float to, float dt);

    State _state = State::Stopped;
    bool _emitting = false;
    float _time = 0.0f;
    float _rateCarry = 0.0f;
    RandomState _random;
    std::vector<Particle> _particles;
};

} // namespace Engine
