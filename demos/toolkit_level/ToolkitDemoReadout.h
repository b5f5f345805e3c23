// ToolkitDemoReadout: the demo's read-out of the level state and the toolkit's points and wins, so the
// life cycle can be watched as it runs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "toolkit/shared/level_manager/KvLevelStateEvent.h"
#include "toolkit/shared/misc/KvPointsEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

class ToolkitDemoReadout : public Engine::Behaviour,
                           public Korvane::Tools::Events::IKvEventListener<KvLevelStateEvent>,
                           public Korvane::Tools::Events::IKvEventListener<KvPointsEvent> {
public:
    Engine::Ref<Engine::Text> stateTxt;
    Engine::Ref<Engine::Text> scoreTxt;

    void OnKvEvent(KvLevelStateEvent kvEvent) override;
    void OnKvEvent(KvPointsEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowScore(int points);
};
