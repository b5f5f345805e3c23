// KvOfflineEarningClaimButton: pays the offline earning; the manager knows it by its class.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

class KvOfflineEarningClaimButton : public KvUIButton {};
