/*
 * Stores position, rotation and scale relative to the parent and works out world values on request
 * by walking up the parents. World setters convert back through the parent and then call Touch.
 * Parent and child links change together in SetParent and DetachFromParent, which also raise
 * s_hierarchyVersion.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

// Turns about z first, then x, then y. ToEuler assumes this same order, so the two must change
// together.
glm::quat Transform::FromEuler(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

// Brings an angle into 0 up to 360: 725 gives 5, and -90 stays -90 after fmod, then becomes 270.
float Transform::NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0)
        a += 360.0f;
    // A tiny negative such as -0.000001 rounds to exactly 360 when 360 is added.
    if (a >= 360.0f)
        a -= 360.0f;
    // Values a hair below 360 print as 360 otherwise.
    if (a > 359.9999f)
        a = 0.0f;
    return a;
}

glm::vec3 Transform::ToEuler(glm::quat q) {
    // R = Ry * Rx * Rz; element (row r, column c) is m[c][r].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int r, int c) { return m[c][r]; };
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sx = std::clamp(-R(1, 2), -1.0f, 1.0f);
    float x, y, z;
    // Within about 0.26 degrees of straight up or down, y and z turn about the same axis and
    // cannot be told apart. The whole turn goes to y and z is set to 0.
    if (std::abs(sx) > 0.99999f) {
        x = std::asin(sx);
        z = 0.0f;
        y = std::atan2(-R(2, 0), R(0, 0));
    } else {
        x = std::asin(sx);
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    }
    return {NormalizeAngle(glm::degrees(x)), NormalizeAngle(glm::degrees(y)),
            NormalizeAngle(glm::degrees(z))};
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

// Takes the largest stamp up to the root, so a newer stamp on an ancestor shows here without
// visiting its children.
std::uint64_t Transform::WorldPoseStamp() const {
    std::uint64_t newest = _stamp;
    for (const Transform* t = _parent; t; t = t->_parent)
        newest = std::max(newest, t->_stamp);
    return newest;
}

// Only the parent's matrix is needed, as an object's own rotation and scale do not move its
// origin.
glm::vec3 Transform::Position() const {
    return _parent ? glm::vec3(_parent->LocalToWorldMatrix() * glm::vec4(_localPosition, 1.0f))
                   : _localPosition;
}

void Transform::SetPosition(glm::vec3 world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
    Touch();
}

glm::quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(glm::quat world) {
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * world : world);
    Touch();
}

// Multiplies axis by axis and ignores rotation, so it is only approximate under a rotated parent
// with uneven scale.
glm::vec3 Transform::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
    const glm::vec3 dir = target - Position();
    // Closer than about 0.000001 units there is no direction to normalise, so the rotation stays.
    if (glm::dot(dir, dir) < 1e-12f)
        return;
    // quatLookAtLH points +Z at the target, matching the engine's forward axis.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

void Transform::DetachFromParent() {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    Touch();
    ++s_hierarchyVersion;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(*this))
        return; // would make a cycle
    // World values must be read before detaching, while the old parent still counts.
    const glm::vec3 pos = Position();
    const glm::quat rot = Rotation();
    const glm::vec3 scale = LossyScale();
    DetachFromParent();
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        const glm::vec3 ps = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 gives local 3. An axis where the parent is 0
        // keeps the world scale, avoiding a division by zero.
        _localScale = glm::vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                ps.z != 0 ? scale.z / ps.z : scale.z);
    }
    Touch();
    ++s_hierarchyVersion;
    // Called last, so the owner sees the final links and pose.
    _owner->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(_children.size()))
        return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts places after removal: moving A to 2 in A, B, C gives B, C, A, and 99 gives
    // the same.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Searches direct children only; the first in sibling order wins when names repeat.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : _children)
        if (c->_owner->Name() == childName)
            return c;
    return nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other)
            return true;
    return false;
}

} // namespace Engine
