// KvSelectionObjects: shows a set of objects while its owner is selected.
#pragma once

#include "toolkit/shared/selection/KvSelectionBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

class KvSelectionObjects : public KvSelectionBase {
public:
    // Editor-set; every element must be set.
    std::vector<Engine::Ref<Engine::GameObject>> selectionObjects;

    void Select() override;
    void Deselect() override;
};
