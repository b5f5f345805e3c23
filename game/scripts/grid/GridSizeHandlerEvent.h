// GridSizeHandlerEvent: the cabin's size after each change, for the components that fit the camera
// and the scene to it. UseTween is false at level set-up, when they jump to the new fit.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

enum class GridSizeHandlerEvents { OnGridSizeChange = 0 };

constexpr auto EnumEntries(GridSizeHandlerEvents) {
    return std::array{
        std::pair{GridSizeHandlerEvents::OnGridSizeChange, std::string_view{"OnGridSizeChange"}}};
}

struct GridSizeHandlerEvent {
    GridSizeHandlerEvents Event = GridSizeHandlerEvents::OnGridSizeChange;
    int Rows = 0;
    int Columns = 0;
    bool UseTween = false;

    static GridSizeHandlerEvent _e;

    static void OnGridSizeChange(int rows, int columns, bool useTween) {
        _e.Event = GridSizeHandlerEvents::OnGridSizeChange;
        _e.Rows = rows;
        _e.Columns = columns;
        _e.UseTween = useTween;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline GridSizeHandlerEvent GridSizeHandlerEvent::_e{};
