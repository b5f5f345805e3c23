// KvDefaultMergeDetector: two objects merge when they are equal mergeable objects (level and sport).
#pragma once

#include "toolkit/systems/merger_api/IKvMergeDetector.h"

#include "engine/core/Behaviour.h"

class KvDefaultMergeDetector : public Engine::Behaviour, public IKvMergeDetector {
public:
    [[nodiscard]] bool CanMerge(Engine::GameObject* obj1, Engine::GameObject* obj2) override;
};
