// KvProjectileExtensions: a ballistic launch of a rigid body toward a target.
//
// From below or level, the body gets the velocity that reaches the target after reachTime seconds of
// free flight. From above, it gets a horizontal push that carries it over the target in the time a fall
// from its height takes, and a spin; gravity does the vertical part. Launches that cannot be computed
// (reachTime not above 0 where it is used, or a drop with gravity that does not pull down) are refused
// with an error line and leave the body as it was.
#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <glm/glm.hpp>

class KvProjectileExtensions {
public:
    static constexpr glm::vec3 DropTorque{5.0f, 5.0f, 5.0f};

    // True when the body was launched.
    static bool LaunchProjectile(Engine::Rigidbody& rb, const Engine::Transform& target, float reachTime);
};
