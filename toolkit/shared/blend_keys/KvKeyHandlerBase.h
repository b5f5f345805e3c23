// KvKeyHandlerBase: sets one blend-shape weight of a skinned mesh, at once or as a tween from the weight
// it has now. A new value kills the running tween without completing it, so the next one starts from
// wherever the last one got to.
//
// Without a renderer the weight reads as 0 and writes do nothing; an index the renderer does not have
// is reported and treated the same.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class KvKeyHandlerBase {
public:
    // Editor-set.
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedRenderer;
    int keyIndex = 0;
    bool useTween = true;
    float duration = 0.2f;
    Engine::Ease ease = Engine::Ease::Linear;

    // The last weight asked for.
    [[nodiscard]] float TargetValue() const { return _targetValue; }
    void SetTargetValue(float value) { _targetValue = value; }

    void SetKeyValue(float targetValue);
    // The weight the renderer shows now (0 without a renderer or with a bad index).
    [[nodiscard]] float KeyValue() const;

private:
    [[nodiscard]] Engine::SkinnedMeshRenderer* Renderer() const;

    Engine::Tween _keyTween;
    float _targetValue = 0.0f;
};
