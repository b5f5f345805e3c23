// ToolkitDemoSparring: the health part of the toolkit behaviours demo. A training dummy takes a hit at
// every interval and one more for each tap; each hit drains its health, flinches it and floats the
// damage over its aim point. At zero it heals after a pause.
#pragma once

#include "toolkit/shared/blend_keys/KvKeyHandler.h"
#include "toolkit/shared/health/KvHealth.h"
#include "toolkit/shared/health/KvHittablePoint.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ToolkitDemoSparring : public Engine::Behaviour {
public:
    static constexpr float FlinchWeight = 100.0f;
    static constexpr float FlinchTime = 0.15f;

    // Set by the scene. A hit interval of 0 or less stops the regular hits.
    Engine::Ref<KvHealth> health;
    Engine::Ref<KvHittablePoint> hittable;
    Engine::Ref<KvKeyHandler> flinch;
    float hitInterval = 0.75f;
    float regularDamage = 10.0f;
    float tapDamage = 25.0f;
    float healDelay = 1.0f;

    void Hit(float damage);
    void Tapped() { Hit(tapDamage); }
    [[nodiscard]] bool Healing() const { return _healing; }

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnZeroHealth();

    float _sinceHit = 0.0f;
    bool _healing = false;
};
