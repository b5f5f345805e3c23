// KvSelectionParticles: plays one set of particle systems on selection and another on deselection.
#pragma once

#include "toolkit/shared/selection/KvSelectionBase.h"

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

class KvSelectionParticles : public KvSelectionBase {
public:
    // Editor-set; every element must be set.
    std::vector<Engine::Ref<Engine::ParticleSystem>> selectionParticles;
    std::vector<Engine::Ref<Engine::ParticleSystem>> deselectionParticles;

    void Select() override;
    void Deselect() override;
};
