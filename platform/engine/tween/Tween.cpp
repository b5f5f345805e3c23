/*
 * Reads and writes the default ease kept by the TweenManager, answering OutQuad while no manager
 * exists.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

Ease Tween::DefaultEase() {
    const TweenManager* manager = TweenManager::Existing();
    return manager ? manager->DefaultEase() : Ease::OutQuad;
}

void Tween::SetDefaultEase(Ease ease) {
    Runtime::Current().Get<TweenManager>().SetDefaultEase(ease);
}

} // namespace Engine
