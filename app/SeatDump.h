// SeatDump: where the seats of the level on screen are, as a JSON file next to a screenshot, so that a
// check of the picture needs neither the camera's tuning nor the seat models' shapes. Each seat names its
// block's colour and anchor cell, its place in the block, and the pixel (from the picture's top-left) at
// which the camera sees the floor under the seat's middle: the seat's own model covers that point from the
// camera's side.
//
//   {"level": 3, "screen": [540, 960],
//    "seats": [{"color": "Green", "cell": [0, 0, 1], "seat": 0, "world": [x, y, z], "pixel": [x, y]}, ...]}
#pragma once

#include <filesystem>
#include <string>

class SeatDump {
public:
    // The seats of every seat block in the loaded scenes, in creation order; an empty list (not an
    // error) when no level is built or there is no main camera.
    [[nodiscard]] static std::string Describe();
    // False, with a logged error, when the file cannot be written.
    static bool Write(const std::filesystem::path& file);
};
