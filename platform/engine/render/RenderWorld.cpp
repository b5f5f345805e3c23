// Registries in creation order (by instance id, which grows with every object made) and the particle step.
#include "engine/render/RenderWorld.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine {

namespace {
template <class T> void InsertInCreationOrder(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) != list.end())
        return;
    auto at = std::lower_bound(list.begin(), list.end(), &item,
                               [](const T* a, const T* b) { return a->InstanceId() < b->InstanceId(); });
    list.insert(at, &item);
}
} // namespace

RenderWorld::RenderWorld(Runtime& runtime) : _runtime(runtime) {
    _hook = runtime.AddPhaseHook(FramePhase::Draw, [this] { StepParticles(); });
}

RenderWorld::~RenderWorld() {
    _runtime.RemovePhaseHook(FramePhase::Draw, _hook);
}

std::uint32_t RenderWorld::NextParticleSeed() {
    // Spread consecutive counters over the whole range (a fixed odd multiplier, then a mix).
    std::uint32_t x = ++_seedCounter * 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    return x;
}

void RenderWorld::Add(Renderer& renderer) {
    InsertInCreationOrder(_renderers, renderer);
}
void RenderWorld::Remove(Renderer& renderer) {
    std::erase(_renderers, &renderer);
}
void RenderWorld::Add(ParticleSystem& system) {
    InsertInCreationOrder(_particles, system);
}
void RenderWorld::Remove(ParticleSystem& system) {
    std::erase(_particles, &system);
}

void RenderWorld::StepParticles() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    for (ParticleSystem* p : _particles)
        p->Simulate(scaled, unscaled);
}

} // namespace Engine
