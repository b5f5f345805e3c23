// KvUserDataSubmitButton: the profile form's submit button; the form knows it by its class.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

class KvUserDataSubmitButton : public KvUIButton {};
