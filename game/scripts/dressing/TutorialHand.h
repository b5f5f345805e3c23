// TutorialHand: the first level's hint hand, shown at level set-up and hidden by the first move.
#pragma once

#include "game/scripts/dressing/TutorialHandEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TutorialHand : public Engine::Behaviour,
                     public Korvane::Tools::Events::IKvEventListener<TutorialHandEvent> {
public:
    // Editor-set.
    Engine::Ref<Engine::GameObject> handTutorial;

    void OnKvEvent(TutorialHandEvent kvEvent) override;
    void EnableHand(bool state);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
