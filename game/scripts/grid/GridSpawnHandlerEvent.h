// GridSpawnHandlerEvent: level set-up's requests to place one cell entry, or to clear what was placed.
#pragma once

#include "game/scripts/level_data/GridCellData.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

// Carries placement and clearing requests to the listeners. Both static senders fill the one
// shared record and hand it to the event manager, so a listener has to look at Event first and use
// CellData only for Spawn.
enum class GridSpawnHandlerEvents { Spawn = 0, ResetAll = 1 };

constexpr auto EnumEntries(GridSpawnHandlerEvents) {
    using P = std::pair<GridSpawnHandlerEvents, std::string_view>;
    // Both entries spell out the same pair type, which lets std::array deduce its element type and
    // size.
    return std::array{P{GridSpawnHandlerEvents::Spawn, "Spawn"},
                      P{GridSpawnHandlerEvents::ResetAll, "ResetAll"}};
}

struct GridSpawnHandlerEvent {
    GridSpawnHandlerEvents Event = GridSpawnHandlerEvents::Spawn;
    GridCellData CellData;

    static GridSpawnHandlerEvent _e;

    static void Spawn(const GridCellData& cellData) {
        _e.Event = GridSpawnHandlerEvents::Spawn;
        _e.CellData = cellData;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    // CellData keeps the last spawned entry.
    static void ResetAll() {
        _e.Event = GridSpawnHandlerEvents::ResetAll;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// Defined after the struct because the type must be complete here; inline allows several sources
// to include it.
inline GridSpawnHandlerEvent GridSpawnHandlerEvent::_e{};
