// KvIntIdentifier: an integer id.
#pragma once

#include "toolkit/shared/identifiers/KvIdentifier.h"

class KvIntIdentifier : public KvIdentifier<int> {
public:
    void SetId(int id) override { _id = id; }
};
