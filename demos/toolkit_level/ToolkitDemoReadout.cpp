/*
 * Listens for level state and points events while enabled and writes each kind to its own label,
 * skipping a label that is not set.
 */
#include "demos/toolkit_level/ToolkitDemoReadout.h"

#include "engine/util/EnumNames.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include <string>

using Korvane::Tools::Events::RegisterEvent;

void ToolkitDemoReadout::OnEnable() {
    RegisterEvent::KvEventStartListening<KvLevelStateEvent>(this);
    RegisterEvent::KvEventStartListening<KvPointsEvent>(this);
    // The score does not wait for a first points event; the state label does, keeping its built
    // text until then.
    ShowScore(KvGameManager::Points());
}

void ToolkitDemoReadout::OnDisable() {
    RegisterEvent::KvEventStopListening<KvLevelStateEvent>(this);
    RegisterEvent::KvEventStopListening<KvPointsEvent>(this);
}

void ToolkitDemoReadout::OnKvEvent(KvLevelStateEvent kvEvent) {
    if (Engine::Text* label = stateTxt.Get())
        label->SetText("State: " + std::string(Engine::EnumName(kvEvent.State)));
}

void ToolkitDemoReadout::OnKvEvent(KvPointsEvent kvEvent) {
    ShowScore(kvEvent.Points);
}

// Wins are read afresh here, so a new win count shows with the next points event.
void ToolkitDemoReadout::ShowScore(int points) {
    if (Engine::Text* label = scoreTxt.Get())
        label->SetText("Points " + std::to_string(points) + "   Wins " +
                       std::to_string(KvGameManager::WinCount()));
}
