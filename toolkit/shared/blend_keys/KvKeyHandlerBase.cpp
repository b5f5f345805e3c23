// Blend-shape weights, direct or tweened.
#include "toolkit/shared/blend_keys/KvKeyHandlerBase.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"

// Reads and writes one blend-shape weight, going through a check that yields the renderer only
// when it exists and has the index. Setting a value either writes it at once or replaces the
// running tween with one that starts from the present weight.
Engine::SkinnedMeshRenderer* KvKeyHandlerBase::Renderer() const {
    Engine::SkinnedMeshRenderer* renderer = skinnedRenderer.Get();
    if (!renderer)
        return nullptr;
    if (keyIndex < 0 || keyIndex >= renderer->BlendShapeCount()) {
        Engine::Log::Error(
            Engine::Format("KvKeyHandlerBase: blend shape {0} is not one of the {1} of {2}; the "
                           "key is left alone",
                           keyIndex, renderer->BlendShapeCount(), renderer->ToString()),
            renderer);
        return nullptr;
    }
    return renderer;
}

float KvKeyHandlerBase::KeyValue() const {
    const Engine::SkinnedMeshRenderer* renderer = Renderer();
    return renderer ? renderer->GetBlendShapeWeight(keyIndex) : 0.0f;
}

void KvKeyHandlerBase::SetKeyValue(float targetValue) {
    // Stored before the renderer is looked up, so TargetValue gives the last request even when no
    // weight can be written.
    _targetValue = targetValue;
    Engine::SkinnedMeshRenderer* renderer = Renderer();
    const float from = renderer ? renderer->GetBlendShapeWeight(keyIndex) : 0.0f;
    if (!useTween) {
        if (renderer)
            renderer->SetBlendShapeWeight(keyIndex, targetValue);
        return;
    }
    // If a tween from 0 to 100 is cut off at 40, the mesh stays at 40, and that is the start value
    // read above.
    _keyTween.Kill(false);
    // The setter holds the handle and index, not the renderer, so a tween outliving it writes nothing.
    Engine::Tween tween = Engine::Tweens::FromTo(
                              [handle = skinnedRenderer, index = keyIndex](float weight) {
                                  // Checked again at each write, because the renderer or its
                                  // shapes may have changed since the tween began. Handle and
                                  // index are copies, so editing the fields does not redirect a
                                  // running tween.
                                  if (Engine::SkinnedMeshRenderer* r = handle.Get();
                                      r && index >= 0 && index < r->BlendShapeCount())
                                      r->SetBlendShapeWeight(index, weight);
                              },
                              from, targetValue, duration)
                              .SetEase(ease);
    if (renderer)
        tween.SetTarget(renderer);
    _keyTween = tween;
}
