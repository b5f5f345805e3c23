// IKvIdentifier<ID>: an id that can be read and set.
#pragma once

#include "toolkit/shared/identifiers/IKvGetId.h"
#include "toolkit/shared/identifiers/IKvSetId.h"

template <class ID> class IKvIdentifier : public virtual IKvGetId<ID>, public virtual IKvSetId<ID> {};
