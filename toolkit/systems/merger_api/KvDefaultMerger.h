// KvDefaultMerger: removes both merging objects (at the end of the frame).
#pragma once

#include "toolkit/systems/merger_api/IKvMerger.h"

#include "engine/core/Behaviour.h"

class KvDefaultMerger : public Engine::Behaviour, public IKvMerger {
public:
    void Merge(Engine::GameObject* obj1, Engine::GameObject* obj2) override;
};
