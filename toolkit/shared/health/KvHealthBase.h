// KvHealthBase: a health value between 0 and a maximum, starting at its initial value.
#pragma once

#include "toolkit/shared/health/IKvHealth.h"

#include "engine/core/Behaviour.h"

class KvHealthBase : public Engine::Behaviour, public virtual IKvHealth {
public:
    // Editor-set. maxHealth must be above 0.
    float initialHealth = 0.0f;
    float maxHealth = 0.0f;

    [[nodiscard]] float CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(float health) { _currentHealth = health; }

    void SetHealth(float health) override = 0;
    [[nodiscard]] float GetHealth() override = 0;
    virtual void AddHealth(float healthToAdd) = 0;
    virtual void RemoveHealth(float healthToRemove) = 0;

protected:
    // The initial value as it stands: no clamp, no callbacks.
    void Start() override { _currentHealth = initialHealth; }

private:
    float _currentHealth = 0.0f;
};
