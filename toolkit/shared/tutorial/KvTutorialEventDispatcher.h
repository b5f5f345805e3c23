// KvTutorialEventDispatcher: the tutorial requests as plain calls, for editor bindings.
#pragma once

#include "toolkit/shared/tutorial/KvTutorialEvent.h"

#include "engine/core/Behaviour.h"

class KvTutorialEventDispatcher : public Engine::Behaviour {
public:
    void StartTutorial() { KvTutorialEvent::StartTutorial(); }
    void Next() { KvTutorialEvent::Next(); }
    void Previous() { KvTutorialEvent::Previous(); }
    void EndTutorial() { KvTutorialEvent::EndTutorial(); }
};
