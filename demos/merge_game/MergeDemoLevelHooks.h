// MergeDemoLevelHooks: the merge level's start and end as actions the scene binds, for parts of the
// level that act only while it is played. The level starts when the home screen gives way to play and
// ends with its outcome; a level left while it is played (its scene unloads) ends too.
#pragma once

#include "toolkit/shared/level_manager/KvLevelStateEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class MergeDemoLevelHooks : public Engine::Behaviour,
                            public Korvane::Tools::Events::IKvEventListener<KvLevelStateEvent> {
public:
    Engine::Action onLevelStart;
    Engine::Action onLevelEnd;

    void OnKvEvent(KvLevelStateEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Each start is matched by one end, so a bound pair never runs twice in a row.
    void SetRunning(bool running);

    bool _running = false;
};
