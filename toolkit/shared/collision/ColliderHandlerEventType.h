// ColliderHandlerEventType: what a collider switch is asked to do.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Two independent pairs: the first two values change the enabled flag, the last two the trigger
// flag. DisableTrigger therefore makes a collider solid and does not switch it off.
enum class ColliderHandlerEventType {
    EnableCollider = 0,
    DisableCollider = 1,
    EnableTrigger = 2,
    DisableTrigger = 3
};

// Keep this list in step with the enum, and give a new value its own case in
// KvColliderHandler::OnKvEvent.
constexpr auto EnumEntries(ColliderHandlerEventType) {
    using P = std::pair<ColliderHandlerEventType, std::string_view>;
    return std::array{P{ColliderHandlerEventType::EnableCollider, "EnableCollider"},
                      P{ColliderHandlerEventType::DisableCollider, "DisableCollider"},
                      P{ColliderHandlerEventType::EnableTrigger, "EnableTrigger"},
                      P{ColliderHandlerEventType::DisableTrigger, "DisableTrigger"}};
}
