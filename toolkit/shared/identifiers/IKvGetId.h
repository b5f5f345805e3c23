// IKvGetId<ID>: something that answers its id.
#pragma once

template <class ID> class IKvGetId {
public:
    virtual ~IKvGetId() = default;
    [[nodiscard]] virtual ID GetId() = 0;
};
