// KvNextTutorialOnTrigger: steps the tutorial forward when an object with the given tag enters its
// trigger volume.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

class KvNextTutorialOnTrigger : public Engine::Behaviour {
public:
    // Editor-set; the default is a placeholder the scene replaces.
    std::string tagToTrigger = "Replace With Tag";

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
};
