// ToolkitDemoFlight: the bezier part of the toolkit behaviours demo. A ball flies from the launch pad
// over the arena onto the landing pad, turns solid there and drops onto it under physics, rests, and is
// launched again. It shows yellow in flight and green once its collider is solid.
#pragma once

#include "toolkit/shared/bezier/KvBezierCurve.h"
#include "toolkit/shared/collision/KvColliderHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

class ToolkitDemoFlight : public Engine::Behaviour {
public:
    static constexpr Engine::Color Flying{0.98f, 0.86f, 0.12f};
    static constexpr Engine::Color Landed{0.22f, 0.78f, 0.34f};

    // Set by the scene.
    Engine::Ref<KvBezierCurve> curve;
    Engine::Ref<KvColliderHandler> colliders;
    Engine::Ref<Engine::Rigidbody> body;
    Engine::Ref<Engine::MeshRenderer> look;
    Engine::Ref<Engine::GameObject> launchPad;
    Engine::Ref<Engine::GameObject> landingPad;
    std::vector<Engine::Ref<Engine::GameObject>> controlPoints;
    float firstDelay = 0.5f;
    float restTime = 1.5f;

    [[nodiscard]] int Landings() const { return _landings; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Launch();
    void OnLanded();

    int _landings = 0;
};
