// KvCameraEvents: the kinds of KvCameraEvent.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class KvCameraEvents { AssignCamera = 0 };

// The unnamed argument only selects the overload by its type. A new kind must be listed here as
// well.
constexpr auto EnumEntries(KvCameraEvents) {
    using P = std::pair<KvCameraEvents, std::string_view>;
    return std::array{P{KvCameraEvents::AssignCamera, "AssignCamera"}};
}
