// PartyPlaneKeyHandler: the party aeroplane's own stretch component. It fits its meshes exactly as the
// standard aeroplane's does, with the same defaults; being a type of its own lets scenes and lookups
// tell the two aeroplanes apart.
#pragma once

#include "game/scripts/camera_fit/PlaneKeyHandler.h"

class PartyPlaneKeyHandler : public PlaneKeyHandler {
public:
    PartyPlaneKeyHandler() = default;
};
