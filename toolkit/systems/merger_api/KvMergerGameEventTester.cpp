/*
 * Polls two keys each frame and turns them into events; the checks are independent, so one frame
 * can send both. The purchase goes straight to the base's event, past the price check in
 * KvMergerLevelManager::Purchase.
 */
#include "toolkit/systems/merger_api/KvMergerGameEventTester.h"

#include "toolkit/shared/misc/KvGameSpecificEvents.h"
#include "toolkit/systems/merger_api/TilesBaseEvent.h"

#include "engine/world/Input.h"

void KvMergerGameEventTester::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::Space))
        Fight();
    if (Engine::Input::GetKeyDown(Engine::Key::N))
        SpawnTile();
}

void KvMergerGameEventTester::Fight() {
    KvGameSpecificEvents::KvMergerSpecificEvents::Trigger(
        KvMergerConstants::Enums::MergerSpecificEvents::Fight);
}

void KvMergerGameEventTester::SpawnTile() {
    TilesBaseEvent::Trigger({baseId, baseType}, TilesBaseEventTypes::SpawnBaseObject);
}
