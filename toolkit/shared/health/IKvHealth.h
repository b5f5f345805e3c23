// IKvHealth: a health that can be read and set.
#pragma once

#include "toolkit/shared/health/IKvGetHealth.h"
#include "toolkit/shared/health/IKvSetHealth.h"

class IKvHealth : public virtual IKvSetHealth, public virtual IKvGetHealth {};
