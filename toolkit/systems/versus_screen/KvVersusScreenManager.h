// KvVersusScreenManager: shows or hides the versus screen and, inside it, the player figure of a given
// character and the opponent figure of a given id. The figures keep what they were last set to while
// the screen is hidden and shown again. Boss figures are switched by EnableBossObject, which no record
// reaches: it is there for subclasses.
#pragma once

#include "toolkit/shared/identifiers/KvIntIdToObject.h"
#include "toolkit/systems/character_selection_system/KvCharacterDataToObject.h"
#include "toolkit/systems/versus_screen/KvVersusScreenManagerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class KvVersusScreenManager : public Engine::Behaviour,
                              public Korvane::Tools::Events::IKvEventListener<KvVersusScreenManagerEvent> {
public:
    Engine::Ref<Engine::GameObject> versusScreenHolder;
    std::vector<KvCharacterDataToObject> playersData;
    std::vector<KvIntIdToObject> opponentData;
    std::vector<KvIntIdToObject> bossData;

    // Unknown kinds raise std::out_of_range to the raiser.
    void OnKvEvent(KvVersusScreenManagerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Every entry whose asset is this very one is switched on, every other off; an absent asset matches
    // only entries without one.
    virtual void EnablePlayerObject(const std::shared_ptr<KvCharacterDataSo>& data);
    virtual void EnableOpponentObject(int id);
    virtual void EnableBossObject(int id);
    virtual void EnableVsScreen();
    virtual void DisableVsScreen();

private:
    static void SwitchById(const std::vector<KvIntIdToObject>& entries, int id);
};
