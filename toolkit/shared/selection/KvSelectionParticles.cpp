// Selection particles, played in list order.
#include "toolkit/shared/selection/KvSelectionParticles.h"

#include "engine/core/Log.h"

namespace {

// Serves both lists; owner only goes along with the error line. Nothing here stops a system, so
// Deselect does not cut off selection particles that are still running.
void PlayAll(const std::vector<Engine::Ref<Engine::ParticleSystem>>& systems, const Engine::Object* owner) {
    for (const Engine::Ref<Engine::ParticleSystem>& systemRef : systems) {
        Engine::ParticleSystem* system = systemRef.Get();
        if (!system) {
            Engine::Log::Error("KvSelectionParticles has an empty particle slot", owner);
            // An empty slot costs only its own effect; the systems after it still play.
            continue;
        }
        system->Play();
    }
}

} // namespace

void KvSelectionParticles::Select() {
    PlayAll(selectionParticles, this);
}

void KvSelectionParticles::Deselect() {
    PlayAll(deselectionParticles, this);
}
