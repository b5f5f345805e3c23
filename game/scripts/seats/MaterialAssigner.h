// MaterialAssigner: paints every listed renderer of a block or passenger with one material.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

class MaterialAssigner : public Engine::Behaviour {
public:
    // Editor-set.
    std::vector<Engine::Ref<Engine::Renderer>> renders;

    // Lists every renderer on this object and below it, active or not.
    void AssignRenders();
    void AssignMaterial(const std::shared_ptr<Engine::Material>& material);
};
