// OrthoCameraOffsetHandlerEvent: the camera size the cabin zoom has settled on, so the objects pinned to
// the edge of the view can follow it. The zoom raises it with the target size, not the animated one, so
// listeners fit to where the camera will end up.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

enum class OrthoCameraOffsetHandlerEvents { Calculate = 0 };

constexpr auto EnumEntries(OrthoCameraOffsetHandlerEvents) {
    return std::array{std::pair{OrthoCameraOffsetHandlerEvents::Calculate, std::string_view{"Calculate"}}};
}

struct OrthoCameraOffsetHandlerEvent {
    OrthoCameraOffsetHandlerEvents Event = OrthoCameraOffsetHandlerEvents::Calculate;
    // Half the view's height in world units.
    float OrthographicSize = 0.0f;
    // Width over height.
    float Aspect = 0.0f;
    bool UseTween = false;

    static OrthoCameraOffsetHandlerEvent _e;

    static void CalculateOffsets(float orthographicSize, float aspect, bool useTween) {
        _e.Event = OrthoCameraOffsetHandlerEvents::Calculate;
        _e.OrthographicSize = orthographicSize;
        _e.Aspect = aspect;
        _e.UseTween = useTween;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline OrthoCameraOffsetHandlerEvent OrthoCameraOffsetHandlerEvent::_e{};
