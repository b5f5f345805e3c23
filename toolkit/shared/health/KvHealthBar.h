// KvHealthBar: shows a health's fraction in a filled image while the bar is active. A bar switched on
// after a change keeps its old fill until the next change.
#pragma once

#include "toolkit/shared/health/KvHealth.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class KvHealthBar : public Engine::Behaviour {
public:
    // Editor-set; both required.
    Engine::Ref<KvHealth> health;
    Engine::Ref<Engine::Image> filler;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHealthChange(float fraction);

    // The health this bar listens to, so that it leaves the same one even if the field changed.
    Engine::Ref<KvHealth> _listening;
};
