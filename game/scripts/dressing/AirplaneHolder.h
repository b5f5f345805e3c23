// AirplaneHolder: shows the aeroplane model the level asks for, the normal or the party one.
#pragma once

#include "game/scripts/dressing/AirplaneHolderEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AirplaneHolder : public Engine::Behaviour,
                       public Korvane::Tools::Events::IKvEventListener<AirplaneHolderEvent> {
public:
    // Editor-set.
    Engine::Ref<Engine::GameObject> normalPlane;
    Engine::Ref<Engine::GameObject> partyPlane;

    void OnKvEvent(AirplaneHolderEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowParty(bool party);
};
