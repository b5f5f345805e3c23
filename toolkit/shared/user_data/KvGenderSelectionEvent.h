// KvGenderSelectionEvent: a gender was picked on the profile form.
#pragma once

#include "toolkit/shared/user_data/Gender.h"
#include "toolkit/tools/event_system/KvEventManager.h"

// Fills one shared event object with the gender and passes it to the event manager; picking the
// same gender twice announces it twice.
struct KvGenderSelectionEvent {
    Gender SelectedGender = Gender::None;

    static KvGenderSelectionEvent _e;

    static void SelectGender(Gender gender) {
        _e.SelectedGender = gender;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvGenderSelectionEvent KvGenderSelectionEvent::_e{};
