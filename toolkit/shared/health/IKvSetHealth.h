// IKvSetHealth: something whose health can be set.
#pragma once

class IKvSetHealth {
public:
    virtual ~IKvSetHealth() = default;
    virtual void SetHealth(float health) = 0;
};
