/*
 * Keeps the profile as JSON text in the engine's prefs and runs the form around it. A submit press
 * reads the name and gender from the static state of the two selection classes, adds the current
 * time, saves and closes. A KvUserDataEvent either stores the profile it carries or has the submit
 * button checked again.
 */
#include "toolkit/shared/user_data/KvUserData.h"

#include "toolkit/shared/misc/KvConstants.h"
#include "toolkit/shared/user_data/KvGenderSelection.h"
#include "toolkit/shared/user_data/KvUsernameSelection.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Prefs.h"
#include "engine/util/WallClock.h"

using Korvane::Tools::Events::RegisterEvent;

namespace {
constexpr std::string_view Key = KvConstants::KvData::KvPrefs::UserData;
}

std::optional<KvUserDataStr> KvUserData::GetUserData() {
    const std::string stored = Engine::Prefs::GetString(Key);
    if (stored.empty())
        return std::nullopt;
    Engine::JsonResult<KvUserDataStr> parsed = Engine::Json::TryFromText<KvUserDataStr>(stored);
    if (!parsed) {
        Engine::Log::Error("KvUserData: the stored profile under \"" + std::string(Key) +
                           "\" cannot be read (" + parsed.Error().what() +
                           "); it counts as no profile until the next one is saved");
        return std::nullopt;
    }
    return std::move(parsed).Value();
}

void KvUserData::AssignGuestUser() {
    // Unreadable stored text also gives no profile here, so the guest replaces it.
    if (GetUserData())
        return;
    SaveData(KvUserDataStr{std::string(GuestName), Gender::Male, Engine::WallClock::Now().Ticks()});
}

void KvUserData::SaveData(const KvUserDataStr& userData) {
    Engine::Prefs::SetString(Key, Engine::Json::ToText(userData));
}

void KvUserData::SaveData() {
    const std::optional<std::string>& name = KvUsernameSelection::UserName();
    // A missing name is logged everywhere, a missing gender only in the editor; in both cases
    // nothing is written.
    if (!name || name->empty()) {
        Engine::Log::Error("Username Must Not Be Empty");
        return;
    }
    if (KvGenderSelection::SelectedGender() != Gender::None)
        SaveData(KvUserDataStr{*name, KvGenderSelection::SelectedGender(), Engine::WallClock::Now().Ticks()});
    else if (Engine::Application::IsEditor())
        Engine::Log::Error("No Gender Selected");
}

void KvUserData::OnEnable() {
    KvUIPanel::OnEnable();
    RegisterEvent::KvEventStartListening<KvUserDataEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    // This check comes after the registrations because closing can disable the object at once, and
    // OnDisable must then find listeners to remove.
    if (GetUserData())
        DisablePanel();
}

void KvUserData::OnDisable() {
    KvUIPanel::OnDisable();
    RegisterEvent::KvEventStopListening<KvUserDataEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvUserData::DisablePanel() {
    KvDoScale* scale = kvDoScale.Get();
    if (!scale) {
        KvUIPanel::DisablePanel();
        return;
    }
    // The scale-out may end after the panel is gone, so the callback holds a Ref and checks it.
    const Engine::Ref<KvUserData> self = this;
    scale->ScaleOut([self] {
        // The qualified call skips this override; a plain DisablePanel would start another
        // scale-out instead of hiding the object.
        if (KvUserData* panel = self.Get())
            panel->KvUIPanel::DisablePanel();
    });
}

void KvUserData::CheckSubmitButtonInteraction() {
    KvUserDataSubmitButton* button = submitButton.Get();
    if (!button) {
        Engine::Log::Error("KvUserData: " + ToString() + " has no submit button to switch", this);
        return;
    }
    const std::optional<std::string>& name = KvUsernameSelection::UserName();
    // These are the same conditions SaveData() tests before it stores, so change both together.
    button->ActivateButton(name && !name->empty() && KvGenderSelection::SelectedGender() != Gender::None);
}

void KvUserData::OnKvEvent(KvUserDataEvent kvEvent) {
    switch (kvEvent.Event) {
    case KvUserDataEvents::SaveData:
        // The carried profile is stored as it is, without the name and gender checks of a form
        // submit.
        SaveData(kvEvent.UserData);
        break;
    case KvUserDataEvents::CheckSubmitButtonInteraction:
        CheckSubmitButtonInteraction();
        break;
    }
}

void KvUserData::OnKvEvent(KvUIButtonEvent kvEvent) {
    if (!dynamic_cast<KvUserDataSubmitButton*>(kvEvent.ButtonType.Get()))
        return;
    SaveData();
    DisablePanel();
}
