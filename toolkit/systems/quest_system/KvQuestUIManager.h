// KvQuestUIManager: the scene's quest interface: opens and closes its quest panel for the quest panel
// buttons (and for controls bound to EnableQuestPanel / DisableQuestPanel).
#pragma once

#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/singleton/KvSingleton.h"

#include "engine/core/Ref.h"

namespace Korvane::Systems::Quest {

class KvQuestPanel;

class KvQuestUIManager : public KvSingleton<KvQuestUIManager>,
                         public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    Engine::Ref<KvQuestPanel> questPanel;

    void OnKvEvent(KvUIButtonEvent kvEvent) override;
    void EnableQuestPanel();
    void DisableQuestPanel();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] KvQuestPanel* Panel();
};

} // namespace Korvane::Systems::Quest
