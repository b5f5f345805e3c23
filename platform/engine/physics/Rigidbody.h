// Rigidbody: lets physics move its object. Dynamic bodies integrate gravity, forces and drag in fixed
// steps (semi-implicit Euler: velocity first, then position) and stop against static, solid colliders;
// kinematic bodies move only where code puts them and still raise triggers. There is no general contact
// solver: bodies pass through each other.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

struct Bounds;
class PhysicsWorld;

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Moves on whenever a body joins an object or leaves one (destroyed, or its object destroyed), so
    // that colliders can keep the body they belong to instead of searching their ancestors for it.
    [[nodiscard]] static std::uint64_t AttachmentVersion() { return s_attachmentVersion; }

    [[nodiscard]] glm::vec3 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec3 v) { _velocity = v; }
    // Radians per second about each world axis.
    [[nodiscard]] glm::vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(glm::vec3 w) { _angularVelocity = w; }
    [[nodiscard]] float Mass() const { return _mass; }
    // Masses below 1e-7 are raised to it, so that forces never divide by zero.
    void SetMass(float mass);
    [[nodiscard]] float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag < 0.0f ? 0.0f : drag; }
    [[nodiscard]] float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag < 0.0f ? 0.0f : drag; }
    [[nodiscard]] float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float w) { _maxAngularVelocity = w < 0.0f ? 0.0f : w; }
    [[nodiscard]] bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }
    [[nodiscard]] bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    [[nodiscard]] CollisionDetectionMode GetCollisionDetectionMode() const { return _collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { _collisionDetection = mode; }

    [[nodiscard]] glm::vec3 Position() const;
    [[nodiscard]] glm::quat Rotation() const;

    // Applied in the next fixed step. Kinematic bodies ignore forces and torques.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // Torque uses the mass as the body's moment of inertia about every axis.
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    // Puts the body there in the next fixed step (the way kinematic bodies are moved).
    void MovePosition(glm::vec3 position) { _movePosition = position; }
    void MoveRotation(glm::quat rotation) { _moveRotation = rotation; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    static inline std::uint64_t s_attachmentVersion = 0;

    // One fixed step. ownBounds is the box around the body's solid colliders (none: nothing to stop).
    void Simulate(float dt, glm::vec3 gravity, const std::optional<Bounds>& ownBounds,
                  const std::vector<Bounds>& statics);
    void ClearAccumulators();

    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _maxAngularVelocity = 7.0f;
    bool _useGravity = true;
    bool _isKinematic = false;
    CollisionDetectionMode _collisionDetection = CollisionDetectionMode::Discrete;

    glm::vec3 _acceleration{0.0f};  // Force / mass + Acceleration, for the next step
    glm::vec3 _deltaVelocity{0.0f}; // Impulse / mass + VelocityChange
    glm::vec3 _angularAcceleration{0.0f};
    glm::vec3 _deltaAngularVelocity{0.0f};
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;
};

} // namespace Engine
