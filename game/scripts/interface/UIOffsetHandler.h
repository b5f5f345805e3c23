// UIOffsetHandler: moves an interface element a fixed offset away from where it stood when first
// asked, and back. The home position is taken once, at the first call of either operation, so
// repeated calls never add up.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

class UIOffsetHandler : public Engine::Behaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::RectTransform> rt;
    glm::vec2 offset{0.0f, 100.0f};

    // Editor-bound.
    void ApplyOffset();
    void RemoveOffset();

private:
    void RememberHome();

    glm::vec2 _defaultAnchoredPos{0.0f};
    bool _initialized = false;
};
