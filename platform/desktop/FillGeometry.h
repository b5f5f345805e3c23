// FillGeometry: the part of a filled image that its fill amount shows, as triangles in the image's unit
// square ((0, 0) bottom-left, (1, 1) top-right; the same numbers serve as texture coordinates).
//
// Horizontal and vertical fills cut a strip from the origin edge. Radial fills sweep an angle about a
// pivot: the centre (Radial360, origin 0 bottom, 1 right, 2 top, 3 left), the middle of an edge
// (Radial180, origin 0 bottom, 1 left, 2 top, 3 right) or a corner (Radial90, origin 0 bottom-left,
// 1 top-left, 2 top-right, 3 bottom-right); the amount is the share of the swept angle, not of the area.
#pragma once

#include "engine/ui/Image.h"

#include <glm/glm.hpp>

#include <vector>

namespace Desktop {

class FillGeometry {
public:
    struct Fill {
        Engine::FillMethod method = Engine::FillMethod::Horizontal;
        float amount = 1.0f;
        int origin = 0;
        bool clockwise = true;
    };

    // Every three points form one triangle; empty when nothing shows.
    [[nodiscard]] static std::vector<glm::vec2> Triangles(const Fill& fill);
    // The same into the caller's list (emptied first), which a renderer keeps from frame to frame.
    static void Triangles(const Fill& fill, std::vector<glm::vec2>& out);
    // The whole square, for images that are not filled.
    [[nodiscard]] static const std::vector<glm::vec2>& Full();
    [[nodiscard]] static Fill Of(const Engine::Image& image);
};

} // namespace Desktop
