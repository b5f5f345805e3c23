// QueueTileEvent: a queue tile has freed up, so the passenger behind it may step forward. Only queue
// tiles raise and hear it; each step raises it again, which carries the move down the whole line.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

enum class QueueTileEvents { OnMove = 0 };

constexpr auto EnumEntries(QueueTileEvents) {
    return std::array{std::pair{QueueTileEvents::OnMove, std::string_view{"OnMove"}}};
}

struct QueueTileEvent {
    QueueTileEvents Event = QueueTileEvents::OnMove;

    static QueueTileEvent _e;

    static void OnMove() {
        _e.Event = QueueTileEvents::OnMove;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline QueueTileEvent QueueTileEvent::_e{};
