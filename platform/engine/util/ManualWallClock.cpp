// Installs and removes a ManualWallClock as the wall clock's source.
#include "engine/util/ManualWallClock.h"

#include "engine/util/WallClock.h"

namespace Engine {

ManualWallClock::ManualWallClock(DateTime start, TimeSpan offset)
    : _ticks(start.Ticks()), _offsetTicks(offset.Ticks()) {
    WallClock::SetSource([this] { return Now(); }, [this] { return Offset(); });
}

ManualWallClock::~ManualWallClock() {
    WallClock::UseSystemClock();
}

} // namespace Engine
