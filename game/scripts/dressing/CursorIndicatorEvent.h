// CursorIndicatorEvent: drives the floor cursor that shows where a dragged seat block will land. Each
// raiser writes its kind and its own fields only.
#pragma once

#include "game/scripts/level_data/SeatTypes.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include <glm/glm.hpp>

#include <array>
#include <string_view>
#include <utility>

// Each raiser fills in one shared static record and triggers it, which leads the floor cursor
// through showing, moving, painting and hiding. The record is not cleared between events, so
// fields that a raiser does not write keep their earlier values. A listener must therefore look at
// the kind before it trusts any other field.
enum class CursorIndicatorEvents {
    EnableCursor = 0,
    DisableCursor = 1,
    UpdatePosition = 2,
    SetBlockerMaterial = 3,
    SetUnblockerMaterial = 4
};

constexpr auto EnumEntries(CursorIndicatorEvents) {
    using P = std::pair<CursorIndicatorEvents, std::string_view>;
    // The names are written out by hand, so a new kind needs its own pair here as well as its
    // enumerator.
    return std::array{P{CursorIndicatorEvents::EnableCursor, "EnableCursor"},
                      P{CursorIndicatorEvents::DisableCursor, "DisableCursor"},
                      P{CursorIndicatorEvents::UpdatePosition, "UpdatePosition"},
                      P{CursorIndicatorEvents::SetBlockerMaterial, "SetBlockerMaterial"},
                      P{CursorIndicatorEvents::SetUnblockerMaterial, "SetUnblockerMaterial"}};
}

struct CursorIndicatorEvent {
    CursorIndicatorEvents Event = CursorIndicatorEvents::EnableCursor;
    // A layout cell (column - 5, 0, 4 - row), not a game cell.
    glm::ivec3 GridPos{0};
    // Has meaning for UpdatePosition alone; after any other event it shows what the last move
    // asked for.
    bool UseTween = false;
    SeatTypes SeatType = SeatTypes::SingleSeat;

    static CursorIndicatorEvent _e;

    static void EnableCursor(SeatTypes seatType) {
        _e.Event = CursorIndicatorEvents::EnableCursor;
        _e.SeatType = seatType;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    // The type travels with the record although the cursor hides both shapes whichever one is
    // named.
    static void DisableCursor(SeatTypes seatType) {
        _e.Event = CursorIndicatorEvents::DisableCursor;
        _e.SeatType = seatType;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    // The caller converts to a layout cell first: column 2, row 1 is passed as (2 - 5, 0, 4 - 1) =
    // (-3, 0, 3).
    static void UpdatePosition(glm::ivec3 gridPos, bool useTween) {
        _e.Event = CursorIndicatorEvents::UpdatePosition;
        _e.GridPos = gridPos;
        _e.UseTween = useTween;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    // Carries no data of its own; the paint applies to the cursor wherever it stands, so position
    // and seat type are left untouched.
    static void SetBlockerMaterial() {
        _e.Event = CursorIndicatorEvents::SetBlockerMaterial;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void SetUnblockMaterial() {
        _e.Event = CursorIndicatorEvents::SetUnblockerMaterial;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline CursorIndicatorEvent CursorIndicatorEvent::_e{};
