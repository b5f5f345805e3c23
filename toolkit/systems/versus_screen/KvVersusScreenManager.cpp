/*
 * Switches the versus screen and its character objects on and off in answer to events heard while
 * enabled. Choosing a character runs through the whole list, turning on the entries that match and
 * turning off the rest, so no separate step hides the previous choice. Showing the screen and
 * choosing characters are independent and can come in either order.
 */
#include "toolkit/systems/versus_screen/KvVersusScreenManager.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/util/EnumNames.h"

#include <stdexcept>
#include <string>

using Korvane::Tools::Events::RegisterEvent;

namespace {
// An object that is not there is skipped, so one gap in a list does not stop the rest.
void Switch(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (Engine::GameObject* g = object.Get())
        g->SetActive(on);
}
} // namespace

void KvVersusScreenManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvVersusScreenManagerEvent>(this);
}

void KvVersusScreenManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvVersusScreenManagerEvent>(this);
}

void KvVersusScreenManager::OnKvEvent(KvVersusScreenManagerEvent kvEvent) {
    switch (kvEvent.Event) {
    case KvVersusScreenManagerEvents::Enable:
        EnableVsScreen();
        return;
    case KvVersusScreenManagerEvents::Disable:
        DisableVsScreen();
        return;
    case KvVersusScreenManagerEvents::EnablePlayerObject:
        EnablePlayerObject(kvEvent.CharacterData);
        return;
    case KvVersusScreenManagerEvents::EnableOpponentObject:
        EnableOpponentObject(kvEvent.CharacterId);
        return;
    }
    // Each known event returns above, so only a value outside the four gets here. A new event
    // needs its own case.
    throw std::out_of_range("KvVersusScreenManager: unknown event type " +
                            std::to_string(static_cast<int>(kvEvent.Event)));
}

void KvVersusScreenManager::EnableVsScreen() {
    Switch(versusScreenHolder, true);
}

void KvVersusScreenManager::DisableVsScreen() {
    Switch(versusScreenHolder, false);
}

// Data that matches no entry turns every listed object off.
void KvVersusScreenManager::EnablePlayerObject(const std::shared_ptr<KvCharacterDataSo>& data) {
    for (const KvCharacterDataToObject& entry : playersData)
        Switch(entry.SceneObject, entry.Data == data);
}

void KvVersusScreenManager::EnableOpponentObject(int id) {
    SwitchById(opponentData, id);
}

void KvVersusScreenManager::EnableBossObject(int id) {
    SwitchById(bossData, id);
}

// With ids 1, 2 and 3, asking for 2 turns the second on and the others off. Entries sharing an id
// go on together; if two entries name the same object, the later one decides.
void KvVersusScreenManager::SwitchById(const std::vector<KvIntIdToObject>& entries, int id) {
    for (const KvIntIdToObject& entry : entries)
        Switch(entry.Object, entry.Id == id);
}
