// Health changes and their callbacks, in the order listeners rely on.
#include "toolkit/shared/health/KvHealth.h"

#include "engine/core/Log.h"
#include "engine/util/Format.h"

#include <algorithm>

void KvHealth::Start() {
    KvHealthBase::Start();
    if (!HasValidMaximum())
        Engine::Log::Error(
            Engine::Format("KvHealth: maxHealth {0} of {1} is not above 0; its health will not "
                           "change",
                           maxHealth, ToString()),
            this);
}

void KvHealth::SetHealth(float health) {
    if (!HasValidMaximum())
        return;
    // The guard above also keeps the bounds in order, which std::clamp requires: a negative
    // maxHealth would put the upper bound below 0.
    SetCurrentHealth(std::clamp(health, 0.0f, maxHealth));
    onSetHealth(CurrentHealth());
    onHealthChange(CurrentHealth() / maxHealth);
}

float KvHealth::GetHealth() {
    onGetHealth();
    return CurrentHealth();
}

void KvHealth::AddHealth(float healthToAdd) {
    if (!HasValidMaximum())
        return;
    SetHealth(CurrentHealth() + healthToAdd);
    onAddHealth(healthToAdd);
    onHealthChange(CurrentHealth() / maxHealth);
}

// With 10 of 100 left, removing 30 clamps -20 to 0 and reports, in order, set 0, fraction 0,
// removed 30, zero health, fraction 0. Another removal at 0 reports zero health again. The last
// fraction is read after onZeroHealth, so healing done by a listener there shows in it.
void KvHealth::RemoveHealth(float healthToRemove) {
    if (!HasValidMaximum())
        return;
    SetHealth(CurrentHealth() - healthToRemove);
    onRemoveHealth(healthToRemove);
    if (CurrentHealth() <= 0.0f)
        onZeroHealth();
    onHealthChange(CurrentHealth() / maxHealth);
}
