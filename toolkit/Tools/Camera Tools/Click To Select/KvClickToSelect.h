// KvClickToSelect: the tap input that the jump booster switches to while it waits for a seat block.
// For now it holds only its editor settings and the shared on/off flag that the game controller saves
// and restores; the per-frame tap handling and its record handler come with the jump booster.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <string>

class KvClickToSelect : public Engine::Behaviour {
public:
    // Editor-set.
    Engine::LayerMask layersToHit = Engine::LayerMask::Everything;
    bool tagFilter = true;
    std::string tagToFilter = "Selectable";
    glm::vec3 offset{0.0f, 0.0f, 0.5f};

    // Shared by every instance; off until an EnableDisable record switches it on. Named with Get because
    // every behaviour already has an IsEnabled of its own.
    [[nodiscard]] static bool GetIsEnabled() { return _isEnabled; }
    static void SetIsEnabled(bool value) { _isEnabled = value; }

private:
    static inline bool _isEnabled = false;
};
