// KvSearchFilter: a veto on a search's candidate.
#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}

class KvSearchFilter : public Engine::Behaviour {
public:
    // True lets the object through.
    [[nodiscard]] virtual bool ApplyFilter(Engine::GameObject* objToFilter) = 0;
};
