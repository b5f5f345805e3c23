// KvGenderSelectionButton: a button of the profile form that picks one gender.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"
#include "toolkit/shared/user_data/Gender.h"

class KvGenderSelectionButton : public KvUIButton {
public:
    Gender SelectGender = Gender::Male;
};
