// KvSelectionHaptics: plays a haptic preset on selection and another on deselection.
#pragma once

#include "toolkit/shared/selection/KvSelectionBase.h"

#include "services/haptics/HapticsService.h"

class KvSelectionHaptics : public KvSelectionBase {
public:
    // Editor-set.
    Services::Haptics::HapticPreset selectionHaptics = Services::Haptics::HapticPreset::Selection;
    Services::Haptics::HapticPreset deselectionHaptics = Services::Haptics::HapticPreset::RigidImpact;
    bool ignoreSelectionHaptics = false;
    bool ignoreDeselectionHaptics = false;

    void Select() override;
    void Deselect() override;
};
