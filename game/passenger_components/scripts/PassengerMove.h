// PassengerMove: marks a passenger of the queue prototype and keeps its place in the line: 0 at the
// front, -1 once it has left the line (or never had a place in it).
#pragma once

#include "engine/core/Behaviour.h"

namespace PassengerComponents {

class PassengerMove : public Engine::Behaviour {
public:
    int passengerIndex = 0;
    // True from the start of a line move until one of its passengers arrives.
    static inline bool isMoving = false;
};

} // namespace PassengerComponents
