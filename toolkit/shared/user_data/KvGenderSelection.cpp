/*
 * A pick takes two steps: the button event is turned into a KvGenderSelectionEvent, and the
 * handler for that event stores the gender, updates the marks and asks for a new check of the
 * submit button. Raising the second event directly therefore has the same effect as a press. Both
 * events are heard only while the object is enabled.
 */
#include "toolkit/shared/user_data/KvGenderSelection.h"

#include "toolkit/shared/user_data/KvGenderSelectionButton.h"
#include "toolkit/shared/user_data/KvUserDataEvent.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvGenderSelection::OnEnable() {
    RegisterEvent::KvEventStartListening<KvGenderSelectionEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvGenderSelection::OnDisable() {
    RegisterEvent::KvEventStopListening<KvGenderSelectionEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvGenderSelection::OnKvEvent(KvUIButtonEvent kvEvent) {
    // A button of another class, or a null one, gives a null cast and is ignored.
    if (auto* button = dynamic_cast<KvGenderSelectionButton*>(kvEvent.ButtonType.Get()))
        KvGenderSelectionEvent::SelectGender(button->SelectGender);
}

void KvGenderSelection::OnKvEvent(KvGenderSelectionEvent kvEvent) {
    // Stored before the check is requested, because the submit button's state is worked out from
    // this static value.
    _selectedGender = kvEvent.SelectedGender;
    UpdateMarks(kvEvent.SelectedGender);
    KvUserDataEvent::CheckSubmitButtonInteraction();
}

void KvGenderSelection::UpdateMarks(Gender gender) {
    const auto mark = [](const Engine::Ref<Engine::GameObject>& object, bool on) {
        if (Engine::GameObject* g = object.Get())
            g->SetActive(on);
    };
    switch (gender) {
    case Gender::Male:
        mark(maleSelection, true);
        mark(femaleSelection, false);
        break;
    case Gender::Female:
        mark(maleSelection, false);
        mark(femaleSelection, true);
        break;
    case Gender::None:
        mark(maleSelection, false);
        mark(femaleSelection, false);
        break;
    default:
        break;
    }
}
