// KvGameplayUIManager: the per-scene holder of a toolkit game's result panels. True opens a panel; false
// closes it through its own (possibly animated) close. The draw result uses a failed-panel class.
#pragma once

#include "engine/core/Ref.h"
#include "toolkit/shared/result_panels/KvLevelCompletePanelBase.h"
#include "toolkit/shared/result_panels/KvLevelFailedPanelBase.h"
#include "toolkit/tools/singleton/KvSingleton.h"

#include <string_view>

class KvGameplayUIManager : public KvSingleton<KvGameplayUIManager> {
public:
    Engine::Ref<KvLevelCompletePanelBase> levelCompletePanel;
    Engine::Ref<KvLevelFailedPanelBase> levelFailedPanel;
    Engine::Ref<KvLevelFailedPanelBase> levelDrawPanel;

    virtual void EnableLevelComplete(bool state);
    virtual void EnableLevelFailed(bool state);
    virtual void EnableLevelDraw(bool state);

private:
    void Activate(KvUIPanel* panel, std::string_view field, bool state);
};
