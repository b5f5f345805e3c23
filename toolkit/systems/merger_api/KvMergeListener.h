// KvMergeListener: relays the merge manager's merges to an action set in the scene. It listens only
// between StartListening and StopListening, which the scene calls.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class KvMergeListener : public Engine::Behaviour {
public:
    Engine::Action onMerge;

    void StartListening();
    void StopListening();
    void OnMerge();
};
