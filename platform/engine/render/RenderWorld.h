// RenderWorld: what the front end draws, as lists it can walk each frame. Renderers and particle
// systems register while live (active and enabled), and the lists are kept in creation order so the
// draw order is stable from run to run. It also steps the particle systems once per frame, in
// FramePhase::Draw, just before the front end reads them.
#pragma once

#include "engine/core/Runtime.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Renderer;
class ParticleSystem;

class RenderWorld : public RuntimeSystem {
public:
    explicit RenderWorld(Runtime& runtime);
    ~RenderWorld() override;

    [[nodiscard]] const std::vector<Renderer*>& Renderers() const { return _renderers; }
    [[nodiscard]] const std::vector<ParticleSystem*>& ParticleSystems() const { return _particles; }

    // A different seed for every auto-seeded particle system, the same sequence in every run.
    [[nodiscard]] std::uint32_t NextParticleSeed();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

private:
    void StepParticles();

    Runtime& _runtime;
    std::size_t _hook = 0;
    std::vector<Renderer*> _renderers;
    std::vector<ParticleSystem*> _particles;
    std::uint32_t _seedCounter = 0;
};

} // namespace Engine
