// KvRigidBodyEvents: what a KvRigidBodyEvent asks of the rigid bodies on its channel.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class KvRigidBodyEvents { AddForce = 0, ResetVelocity = 1, LaunchProjectile = 2, SetKinematic = 3 };

constexpr auto EnumEntries(KvRigidBodyEvents) {
    using P = std::pair<KvRigidBodyEvents, std::string_view>;
    return std::array{P{KvRigidBodyEvents::AddForce, "AddForce"},
                      P{KvRigidBodyEvents::ResetVelocity, "ResetVelocity"},
                      P{KvRigidBodyEvents::LaunchProjectile, "LaunchProjectile"},
                      P{KvRigidBodyEvents::SetKinematic, "SetKinematic"}};
}
