// KvPrivacyPolicyButton: marker button; the toolkit game manager opens the privacy-policy link for it.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

class KvPrivacyPolicyButton : public KvUIButton {};
