// KvTutorial: a tutorial step whose run and end are editor-bound actions (usually showing and hiding a
// hint).
#pragma once

#include "toolkit/shared/tutorial/KvTutorialBase.h"

#include "engine/core/Event.h"

class KvTutorial : public KvTutorialBase {
public:
    Engine::Action onExecute;
    Engine::Action onEnd;

protected:
    void Execute() override { onExecute.Invoke(); }
    void OnEnd() override { onEnd.Invoke(); }
};
