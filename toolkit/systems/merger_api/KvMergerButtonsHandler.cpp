/*
 * Turns the state of the player's base into which buttons are active. A
 * KvMergerButtonsHandlerEvent names the check to run; the check reads the state through Base and
 * passes the result to the scene's merger gameplay manager. Nothing is cached between checks
 * except the base reference, so an event has to be sent after the base changes for the buttons to
 * follow. A missing base or manager leaves the buttons as they are.
 */
#include "toolkit/systems/merger_api/KvMergerButtonsHandler.h"

#include "toolkit/systems/merger_api/KvMergerGameplayUIManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/util/EnumNames.h"

#include <stdexcept>

using Korvane::Tools::Events::RegisterEvent;
using BaseState = KvTilesBase::BaseState;

namespace {

// The merge gameplay manager when the scene has one; a toolkit gameplay manager of another kind is a
// set-up fault and is reported.
KvMergerGameplayUIManager* MergerUI(const Engine::Behaviour& asker) {
    KvGameplayUIManager* ui = KvGameplayUIManager::Instance();
    // A scene without any gameplay manager is accepted silently; only one of the wrong kind is
    // logged.
    if (!ui)
        return nullptr;
    auto* merger = dynamic_cast<KvMergerGameplayUIManager*>(ui);
    if (!merger)
        Engine::Log::Error(
            "KvMergerButtonsHandler: the scene's gameplay manager is no KvMergerGameplayUIManager; "
            "the buttons are not checked",
            &asker);
    return merger;
}

} // namespace

void KvMergerButtonsHandler::Init() {
    // A base set in the editor takes precedence; the lookup on the same object is only a fallback.
    if (!playerBase)
        playerBase = GetGameObject().GetComponent<KvMergerPlayerBase>();
}

void KvMergerButtonsHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<KvMergerButtonsHandlerEvent>(this);
}

void KvMergerButtonsHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<KvMergerButtonsHandlerEvent>(this);
}

void KvMergerButtonsHandler::OnKvEvent(KvMergerButtonsHandlerEvent kvEvent) {
    switch (kvEvent.ActionType) {
    case MergerButtonsHandlerActionType::CheckSpawnButton:
        CheckSpawnButton();
        return;
    case MergerButtonsHandlerActionType::CheckFightButton:
        CheckFightButton();
        return;
    case MergerButtonsHandlerActionType::CheckAllButtons:
        // The two checks are independent, and each fetches the base again, so a missing base is
        // logged twice here.
        CheckSpawnButton();
        CheckFightButton();
        return;
    }
    throw std::out_of_range("KvMergerButtonsHandlerEvent: unknown action " +
                            Engine::EnumName(kvEvent.ActionType));
}

KvMergerPlayerBase* KvMergerButtonsHandler::Base() {
    // Looked up on demand, so no start-up order is needed and a base that was not found is
    // searched for again at the next check.
    Init();
    KvMergerPlayerBase* base = playerBase.Get();
    if (!base) {
        Engine::Log::Error("KvMergerButtonsHandler: " + ToString() + " has no playerBase", this);
        return nullptr;
    }
    // Anything above Full counts as unknown, so a state added after Full would throw here before
    // either button is touched.
    if (base->State() > BaseState::Full)
        throw std::out_of_range("KvMergerButtonsHandler: unknown base state " +
                                Engine::EnumName(base->State()));
    return base;
}

void KvMergerButtonsHandler::CheckSpawnButton() {
    const KvMergerPlayerBase* base = Base();
    if (!base)
        return;
    // Only a full base turns the spawn button off. With the fight rule below, a partly filled base
    // has both buttons active, an empty one only spawn and a full one only fight.
    if (KvMergerGameplayUIManager* ui = MergerUI(*this))
        ui->ActivateSpawnButton(base->State() != BaseState::Full);
}

void KvMergerButtonsHandler::CheckFightButton() {
    const KvMergerPlayerBase* base = Base();
    if (!base)
        return;
    // One object on the base is enough, since the test is only against Empty.
    if (KvMergerGameplayUIManager* ui = MergerUI(*this))
        ui->ActivateFightButton(base->State() != BaseState::Empty);
}
