// KvIdentifier<ID>: a component that carries an id. The property's setter is the operation SetId, which
// each kind of identifier defines; Id() reads what it stored.
#pragma once

#include "toolkit/shared/identifiers/IKvSetId.h"

#include "engine/core/Behaviour.h"

template <class ID> class KvIdentifier : public Engine::Behaviour, public virtual IKvSetId<ID> {
public:
    [[nodiscard]] const ID& Id() const { return _id; }
    void SetId(ID id) override = 0;

protected:
    ID _id{};
};
