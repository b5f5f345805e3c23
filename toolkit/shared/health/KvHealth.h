// KvHealth: a health that reports every change through its callbacks. Setting clamps to [0, maxHealth];
// adding and removing go through SetHealth and then report again, so a full health that is added to
// still reports its fraction twice, and only a removal that leaves nothing reports zero health.
//
// A maxHealth that is not above 0 is reported once when the component starts; from then on SetHealth,
// AddHealth and RemoveHealth change nothing and report nothing, as the fraction cannot be computed.
#pragma once

#include "toolkit/shared/health/KvHealthBase.h"

#include "engine/core/Event.h"

class KvHealth : public KvHealthBase {
public:
    KvHealth() {
        initialHealth = 100.0f;
        maxHealth = 100.0f;
    }

    // The new, clamped health.
    Engine::Event<float> onSetHealth;
    Engine::Event<> onGetHealth;
    // Health reached 0 through RemoveHealth.
    Engine::Event<> onZeroHealth;
    // The amount asked to add or remove.
    Engine::Event<float> onAddHealth;
    Engine::Event<float> onRemoveHealth;
    // The health as a fraction of maxHealth.
    Engine::Event<float> onHealthChange;

    void SetHealth(float health) override;
    [[nodiscard]] float GetHealth() override;
    void AddHealth(float healthToAdd) override;
    void RemoveHealth(float healthToRemove) override;

protected:
    void Start() override;

private:
    [[nodiscard]] bool HasValidMaximum() const { return maxHealth > 0.0f; }
};
