// RaySensor: a ray from its object along a local direction that reports what lies on it. Pulse()
// detects now (or every frame in EachFrame mode); the results are the hits nearest first, and the
// obstruction is the nearest one. Colliders on objects in the ignore list or below them are passed over,
// which is how a sensor keeps from seeing the object that carries it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class RaySensor : public Behaviour {
public:
    enum class PulseMode { Manual = 0, EachFrame = 1 };

    // Detects now.
    void Pulse();

    // The nearest hit of the last pulse, if its collider still exists.
    [[nodiscard]] std::optional<RaycastHit> ObstructionHit() const;
    [[nodiscard]] Collider* GetNearestObstruction() const;
    // Every collider of the last pulse, nearest first; destroyed ones are left out.
    [[nodiscard]] std::vector<Collider*> DetectedColliders() const;
    [[nodiscard]] bool IsObstructed() const { return GetNearestObstruction() != nullptr; }
    // The ray of the sensor in world space.
    [[nodiscard]] glm::vec3 WorldDirection() const;

    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // local space
    float length = 1.0f;
    int layerMask = LayerMask::Everything;
    QueryTriggerInteraction triggerInteraction = QueryTriggerInteraction::UseGlobal;
    PulseMode pulseMode = PulseMode::Manual;
    std::vector<Ref<GameObject>> ignoreList;

protected:
    void Update() override;
    void OnDisable() override { _hits.clear(); }

private:
    [[nodiscard]] bool Ignored(const Collider& c) const;

    std::vector<RaycastHit> _hits;
};

constexpr auto EnumEntries(RaySensor::PulseMode) {
    return std::array{std::pair{RaySensor::PulseMode::Manual, std::string_view{"Manual"}},
                      std::pair{RaySensor::PulseMode::EachFrame, std::string_view{"EachFrame"}}};
}

} // namespace Engine
