// KvSelectionPlaceholder: shows a placeholder object where the selected object stands (made from a
// template on first use, then reused) and hides it on deselection.
#pragma once

#include "toolkit/shared/selection/KvSelectionBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

class KvSelectionPlaceholder : public KvSelectionBase {
public:
    // Editor-set: the template's name; empty for none.
    std::string placeholderPrefab;

    void Select() override;
    void Deselect() override;

    [[nodiscard]] Engine::GameObject* InstantiatedObject() const { return _instantiatedObject.Get(); }

private:
    Engine::Ref<Engine::GameObject> _instantiatedObject;
};
