// IKvSetId<ID>: something whose id can be set.
#pragma once

template <class ID> class IKvSetId {
public:
    virtual ~IKvSetId() = default;
    virtual void SetId(ID id) = 0;
};
