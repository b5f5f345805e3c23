// KvMergerLevelManagerBase: the toolkit level manager of a merge game. It hears its own level states
// and the level's end callbacks and hands them to its subclass.
#pragma once

#include "toolkit/shared/level_manager/KvLevelManager.h"
#include "toolkit/shared/level_manager/KvLevelStateEvent.h"
#include "toolkit/systems/merger_api/KvMergerIds.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

class KvMergerLevelManagerBase : public KvLevelManager,
                                 public Korvane::Tools::Events::IKvEventListener<KvLevelStateEvent> {
public:
    // The player's base that purchases go to.
    KvMergerIds::BaseId baseId{1, KvMergerIds::BaseType::Player};

    using KvLevelManager::OnKvEvent;
    void OnKvEvent(KvLevelStateEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnLevelStateChanged(KvLevelState levelState) = 0;
    virtual void OnLevelComplete() = 0;
    virtual void OnLevelFailed() = 0;
};
