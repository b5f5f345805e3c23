// KvGenderSelection: the gender picker of the profile form. Its buttons announce a choice; the picker
// keeps it for the run and marks it.
#pragma once

#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/shared/user_data/KvGenderSelectionEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KvGenderSelection : public Engine::Behaviour,
                          public Korvane::Tools::Events::IKvEventListener<KvGenderSelectionEvent>,
                          public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    Engine::Ref<Engine::GameObject> maleSelection;
    Engine::Ref<Engine::GameObject> femaleSelection;

    // The last picked gender, shared by every form for the run.
    [[nodiscard]] static Gender SelectedGender() { return _selectedGender; }
    static void SetSelectedGender(Gender gender) { _selectedGender = gender; }

    void OnKvEvent(KvGenderSelectionEvent kvEvent) override;
    void OnKvEvent(KvUIButtonEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateMarks(Gender gender);

    static inline Gender _selectedGender = Gender::None;
};
