// PlacementDemo: the placement prototype. A chequered floor on the placement layer; a ball follows the
// pointer over it and a square marks the floor cell under the ball. Off the floor both stay where the
// pointer last touched it. A tween counter writes "Number of active tweens: N" to the log every frame.
#pragma once

#include <string_view>

class PlacementDemo {
public:
    static constexpr std::string_view Name = "PlacementDemo";
    static constexpr int PlacementLayer = 10;
    static constexpr std::string_view PlacementLayerName = "Placement";

    static void Build();
};
