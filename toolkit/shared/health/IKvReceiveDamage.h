// IKvReceiveDamage: for components that take damage; the toolkit declares it for games to implement.
#pragma once

class IKvReceiveDamage {
public:
    virtual ~IKvReceiveDamage() = default;
    virtual void ReceiveDamage(float damageAmount) = 0;
};
