// PrimitiveGeometry: the vertices of the engine's primitive shapes, built once on the CPU and uploaded by
// the renderer. Sizes follow the render model: a unit cube and a sphere of diameter 1 centred on the
// origin, a capsule and a cylinder 1 wide and 2 tall along Y, a 10 x 10 plane on XZ facing +Y and a
// 1 x 1 quad on XY facing -Z. Every triangle winds so that cross(b - a, c - a) points out of the shape.
#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Desktop {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

struct GeometryData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

class PrimitiveGeometry {
public:
    [[nodiscard]] static GeometryData Build(Engine::PrimitiveType type);
    // The shape's extent along each axis at scale 1 (a plane and a quad are flat along one axis).
    [[nodiscard]] static glm::vec3 Extent(Engine::PrimitiveType type);
    // Flat shapes have no back faces to draw an outline with.
    [[nodiscard]] static bool IsFlat(Engine::PrimitiveType type);
};

} // namespace Desktop
