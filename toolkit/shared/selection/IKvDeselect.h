// IKvDeselect: something that reacts to being deselected.
#pragma once

class IKvDeselect {
public:
    virtual ~IKvDeselect() = default;
    virtual void Deselect() = 0;
};
