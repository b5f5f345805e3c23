// The launch formulas.
#include "toolkit/shared/rigid_body/KvProjectileExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/util/Format.h"

#include <cmath>

bool KvProjectileExtensions::LaunchProjectile(Engine::Rigidbody& rb, const Engine::Transform& target,
                                              float reachTime) {
    const glm::vec3 p0 = rb.Position();
    const glm::vec3 p1 = target.Position();
    const float g = Engine::Physics::Gravity().y;

    if (p0.y <= p1.y) {
        // A level launch takes this branch too: the drop formula would divide by a fall time of 0.
        if (!(reachTime > 0.0f)) {
            // The negated test also brings a NaN reachTime here, before the body has been touched.
            Engine::Log::Error(Engine::Format("KvProjectileExtensions.LaunchProjectile: reachTime {0} is not "
                                              "above 0; {1} is not launched",
                                              reachTime, rb.ToString()),
                               &rb);
            return false;
        }
        const float t = reachTime;
        // Solves dy = v * t + g * t * t / 2 for v. With dy 5, t 1 and g -10 the upward speed is (5
        // + 5) / 1 = 10.
        rb.SetVelocity({(p1.x - p0.x) / t, (p1.y - p0.y - 0.5f * g * t * t) / t, (p1.z - p0.z) / t});
        return true;
    }

    if (!(g < 0.0f)) {
        Engine::Log::Error(Engine::Format("KvProjectileExtensions.LaunchProjectile: gravity y {0} does not "
                                          "pull down, so {1} cannot drop onto its target",
                                          g, rb.ToString()),
                           &rb);
        return false;
    }
    // Time to fall the height difference from rest: 20 units at g -10 take sqrt(40 / 10) = 2
    // seconds.
    const float fallTime = std::sqrt(2.0f * (p0.y - p1.y) / -g);
    const float m = rb.Mass();
    const float k = rb.Drag();
    const glm::vec3 v = rb.Velocity();
    const float step = Engine::Time::FixedDeltaTime();
    // Comes before the push, since forces do not move a kinematic body.
    rb.SetIsKinematic(false);
    // A force acting for one physics step changes velocity by force * step / mass, so dividing by
    // step delivers the whole push in one step. With mass 2, distance 10, fall time 2 and no drag,
    // the change is 5 per second.
    rb.AddForce({(m * (p1.x - p0.x) / fallTime - k * v.x) / step, (-k * v.y) / step,
                 (m * (p1.z - p0.z) / fallTime - k * v.z) / step},
                Engine::ForceMode::Force);
    rb.AddTorque(DropTorque, Engine::ForceMode::Force);
    return true;
}
