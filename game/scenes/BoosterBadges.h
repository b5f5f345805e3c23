// BoosterBadges: a booster button shows one state at a time. The booster controller switches the lock,
// the free-use box and (through the coins-or-ad switch) the price box and the ad badge on their own rules,
// so more than one can be on at once; this look-only component hides what a stronger state covers:
// a lock hides every badge, and a free use left hides the price and the ad badge. It changes no object's
// activity, so the controller's and the switch's rules read exactly as before.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

class BoosterBadges : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> lock;
    Engine::Ref<Engine::GameObject> freeBox;
    // Groups over the price box with the ad badge, and over the free box.
    Engine::Ref<Engine::CanvasGroup> offerGroup;
    Engine::Ref<Engine::CanvasGroup> freeGroup;

    // Runs after the controller and the switch have moved for this frame; also called once when built.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};
