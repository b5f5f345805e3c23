// KvSelectionScale: scales a target while selected (by default an endless pulse between its own scale
// and 0.9) and puts the scale back when deselected. The jump booster's glow on seat blocks is this
// pulse.
#pragma once

#include "toolkit/shared/selection/KvSelectionBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

class KvSelectionScale : public KvSelectionBase {
public:
    // Editor-set.
    Engine::Ref<Engine::GameObject> targetObj;
    glm::vec3 targetScale{0.9f, 0.9f, 0.9f};
    float duration = 0.35f;
    bool useTween = true;
    Engine::Ease easeType = Engine::Ease::Linear;
    bool loop = true;
    // Negative: endless.
    int numberOfLoops = -1;
    Engine::LoopType loopType = Engine::LoopType::Yoyo;
    bool isSelected = false;

    // A second select while pulsing records the mid-pulse scale as the one to restore.
    void Select() override;
    // Nothing unless selected.
    void Deselect() override;

protected:
    void OnDisable() override;

private:
    Engine::Tween _tween;
    glm::vec3 _defaultScale{1.0f};
};
