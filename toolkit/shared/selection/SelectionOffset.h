// SelectionOffset: lifts a model by a fixed offset while its object is selected and lowers it back to
// where it stood before, optionally with short tweens.
#pragma once

#include "toolkit/shared/selection/ISelectionOffset.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class SelectionOffset : public Engine::Behaviour, public ISelectionOffset {
public:
    // The model's local pose when the offset was applied.
    struct TransformData {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };

    // Editor-set.
    glm::vec3 selectionOffset{0.0f, 1.0f, 0.0f};
    // The object whose local position moves.
    Engine::Ref<Engine::GameObject> modelHolder;
    bool useTween = true;
    float applyOffsetTime = 0.25f;
    float removeOffsetTime = 0.1f;

    // Applying twice without a removal between adds the offset twice: the second apply saves the
    // already lifted target.
    void ApplySelectionOffset() override;
    // Back to the saved position, which is the origin until an apply has saved one.
    void RemoveSelectionOffset() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    TransformData _savedData;
    Engine::Tween _modelSelectionTween;
    Engine::Tween _modelRemovalTween;
    glm::vec3 _targetPos{0.0f};
};
