// IKvHittable: an aim point that can be read and moved.
#pragma once

#include "toolkit/shared/health/IKvGetHittablePoint.h"
#include "toolkit/shared/health/IKvSetHittablePoint.h"

class IKvHittable : public virtual IKvGetHittablePoint, public virtual IKvSetHittablePoint {};
