// Transform: position, rotation and scale of a GameObject, with a parent and ordered children.
// World Y is up, +X right, +Z forward; Euler angles are degrees, applied Z, then X, then Y, and read
// back normalised to [0, 360).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& GetGameObject() const { return *_owner; }

    // Local space.
    [[nodiscard]] glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 p) {
        _localPosition = p;
        Touch();
    }
    [[nodiscard]] glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat q) {
        _localRotation = glm::normalize(q);
        Touch();
    }
    [[nodiscard]] glm::vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(glm::vec3 degrees) {
        _localRotation = FromEuler(degrees);
        Touch();
    }
    [[nodiscard]] glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 s) {
        _localScale = s;
        Touch();
    }

    // World space.
    [[nodiscard]] glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    [[nodiscard]] glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    [[nodiscard]] glm::vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }
    [[nodiscard]] glm::vec3 LossyScale() const;

    [[nodiscard]] glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    [[nodiscard]] glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    [[nodiscard]] glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    [[nodiscard]] glm::mat4 LocalToWorldMatrix() const;
    [[nodiscard]] glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }

    void Translate(glm::vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(glm::vec3 eulerDegrees) { SetLocalRotation(_localRotation * FromEuler(eulerDegrees)); }
    void LookAt(glm::vec3 worldTarget, glm::vec3 up = glm::vec3(0, 1, 0));

    // Hierarchy.
    [[nodiscard]] Transform* Parent() const { return _parent; }
    // Keeps the world pose by default, as the platform does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& Children() const { return _children; }
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    [[nodiscard]] Transform* Find(std::string_view childName) const;
    [[nodiscard]] Transform* Root();
    [[nodiscard]] bool IsChildOf(const Transform& other) const;

    // Change stamps, for caches of world-space state (the physics world's placed shapes). Every change of
    // a transform's local pose or parent takes a new stamp from one counter for the whole process, so
    // the newest stamp on the way to the root moves on exactly when this world pose may have changed.
    [[nodiscard]] std::uint64_t WorldPoseStamp() const;
    // The stamp of the last change of any transform.
    [[nodiscard]] static std::uint64_t LatestStamp() { return s_stamps; }
    // Moves on with every change of a parent anywhere (an object's chain of ancestors).
    [[nodiscard]] static std::uint64_t HierarchyVersion() { return s_hierarchyVersion; }

    // Euler helpers in the engine's convention.
    [[nodiscard]] static glm::quat FromEuler(glm::vec3 degrees);
    [[nodiscard]] static glm::vec3 ToEuler(glm::quat q);
    [[nodiscard]] static float NormalizeAngle(float degrees);

private:
    friend class GameObject;
    friend class Runtime;
    void DetachFromParent();
    void Touch() { _stamp = ++s_stamps; }

    static inline std::uint64_t s_stamps = 0;
    static inline std::uint64_t s_hierarchyVersion = 0;

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    std::uint64_t _stamp = 0;
};

} // namespace Engine
