/*
 * Reduces level state events to one running flag and fires an action only when it flips.
 */
#include "demos/merge_game/MergeDemoLevelHooks.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void MergeDemoLevelHooks::OnEnable() {
    RegisterEvent::KvEventStartListening<KvLevelStateEvent>(this);
}

void MergeDemoLevelHooks::OnDisable() {
    RegisterEvent::KvEventStopListening<KvLevelStateEvent>(this);
    // Ends a level still running; after a normal end it does nothing.
    SetRunning(false);
}

void MergeDemoLevelHooks::OnKvEvent(KvLevelStateEvent kvEvent) {
    if (kvEvent.State == KvLevelState::Progress)
        SetRunning(true);
    else if (kvEvent.State == KvLevelState::End)
        SetRunning(false);
}

void MergeDemoLevelHooks::SetRunning(bool running) {
    if (running == _running)
        return;
    // Stored before the action runs, so a re-entrant call sees the new state.
    _running = running;
    (running ? onLevelStart : onLevelEnd).Invoke();
}
