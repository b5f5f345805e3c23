// LidHandler: closes the aeroplane's lid over the cabin once the level is won. The lid is hidden while
// the level plays and grows across the cabin from zero width.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class LidHandler : public Engine::Behaviour {
public:
    static constexpr float CloseDuration = 0.2f;

    // Editor-set.
    Engine::Ref<Engine::GameObject> lidTransform;

    void OnLevelComplete();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween _tweener;
};
