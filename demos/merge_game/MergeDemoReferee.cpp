/*
 * Listens for the fight command, waits fightTime in a routine, then compares the two powers and
 * reports the outcome to the level manager. The same PlayerPower sum feeds the readout each frame
 * and the verdict, so the player sees the number that decides.
 */
#include "demos/merge_game/MergeDemoReferee.h"

#include "demos/merge_game/MergeDemoFighter.h"
#include "demos/merge_game/MergeTemplates.h"
#include "toolkit/shared/level_manager/KvLevelManager.h"
#include "toolkit/shared/misc/KvUtilities.h"
#include "toolkit/systems/merger_api/KvMergeableObject.h"
#include "toolkit/systems/merger_api/KvTile.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Find.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"

using Korvane::Tools::Events::RegisterEvent;
using KvMergerSpecificEvents = KvGameSpecificEvents::KvMergerSpecificEvents;

void MergeDemoReferee::OnEnable() {
    RegisterEvent::KvEventStartListening<KvMergerSpecificEvents>(this);
}

void MergeDemoReferee::OnDisable() {
    RegisterEvent::KvEventStopListening<KvMergerSpecificEvents>(this);
}

int MergeDemoReferee::PlayerPower() const {
    // Every piece counts, also one held in the air; a merged pair counts until it is gone.
    int power = 0;
    // Destroyed pieces can still be found until they are really gone, so those pending are left
    // out.
    for (KvMergeableObject* piece : Engine::FindObjectsOfType<KvMergeableObject>())
        if (!piece->GetGameObject().IsPendingDestroy())
            power += MergeTemplates::Power(piece->GetId().id);
    return power;
}

void MergeDemoReferee::Update() {
    if (Engine::Text* text = readout.Get())
        text->SetText(Engine::Format("POWER {0}  vs  ENEMY {1}", PlayerPower(), enemyPower));
}

void MergeDemoReferee::OnKvEvent(KvMergerSpecificEvents kvEvent) {
    // The flag is never cleared, so a second fight command cannot start another routine and end
    // the level twice.
    if (kvEvent.zembraEvents != KvMergerConstants::Enums::MergerSpecificEvents::Fight || _fighting)
        return;
    _fighting = true;
    StartRoutine(Fight());
}

Engine::Routine MergeDemoReferee::Fight() {
    co_await KvUtilities::GetWaitForSeconds(fightTime);
    KvLevelManager* level = KvLevelManager::Instance();
    // Weighed after the wait, not at the command, and a tie wins: 6 against 6 completes the level.
    if (PlayerPower() >= enemyPower) {
        // Tipped the opposite way to the fighters' fall.
        for (const Engine::Ref<Engine::GameObject>& enemy : enemies)
            if (Engine::GameObject* e = enemy.Get())
                Engine::Tweens::Rotate(e->GetTransform(), {90.0f, 0.0f, 0.0f}, 0.4f);
        if (level)
            level->LevelComplete();
    } else {
        for (MergeDemoFighter* fighter : Engine::FindObjectsOfType<MergeDemoFighter>())
            fighter->Fall();
        if (level)
            level->LevelFailed();
    }
}
