// DemoScene: a small scene that shows every part of the front end before the game's own scenes exist:
// a planked cabin floor (textured, tiled) between walls stretched by a blend shape, coloured seat
// blocks (composites: a seat with its back; one double seat, outlined as if selected), a capsule
// passenger, confetti, and a UI: a title panel, a text field, a sound toggle, a radial gauge, a loading
// bar (a filled image) and a Play button that plays a click. Registered as the scene "Demo".
#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace Desktop {

class DemoScene {
public:
    static constexpr std::string_view kName = "Demo";
    static constexpr std::string_view kClickClip = "Click";

    struct Seat {
        glm::vec3 position; // the centre of the seat's base, on the floor
        Engine::Color color;
        bool isDouble = false;
    };

    // The seats the scene places, in the order it creates them.
    [[nodiscard]] static std::vector<Seat> Seats();
    // A point on top of a seat's cushion, in front of its back, that the camera sees.
    [[nodiscard]] static glm::vec3 CushionTop(const Seat& seat);

    static void Register();
    static void Build();
};

} // namespace Desktop
