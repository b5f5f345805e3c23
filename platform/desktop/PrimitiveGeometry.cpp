// Primitive shapes as indexed triangle lists.
#include "desktop/PrimitiveGeometry.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Desktop {

namespace {

// Turns a shape type into a vertex list and an index list. Build picks a generator, which lays
// vertices down with Push and passes their indices to AddTriangle or AddQuad, where the winding is
// settled from the normals. Vertices therefore have to be pushed, with correct normals, before any
// triangle names them. Extent states the sizes separately from the generators, so a change to a
// generator's dimensions must be made in both places.
constexpr int kSlices = 24;
// Must stay even, so that row kStacks / 2 falls exactly on the equator: pi * 8 / 16 is a quarter
// turn from the pole.
constexpr int kStacks = 16;

// Adds a triangle turned so that it faces along the mean of its vertex normals: the shapes are easier to
// write as grids without minding each strip's direction, and a wrong winding would cull visible faces.
void AddTriangle(GeometryData& g, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // These references stay valid because only the index list grows below; pushing a vertex here
    // could move the storage under them.
    const MeshVertex& va = g.vertices[a];
    const MeshVertex& vb = g.vertices[b];
    const MeshVertex& vc = g.vertices[c];
    const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    // Besides the poles, this drops the zero-height band between the two equator rows of an
    // unstretched sphere.
    if (glm::dot(face, face) < 1e-14f)
        return; // the collapsed triangles at a pole
    const glm::vec3 outward = va.normal + vb.normal + vc.normal;
    // For Plane's first triangle the edges (10, 0, 0) and (10, 0, 10) give a cross product of (0,
    // -100, 0). Against the summed normals (0, 3, 0) the dot product is -300, so b and c are
    // swapped.
    if (glm::dot(face, outward) >= 0.0f)
        g.indices.insert(g.indices.end(), {a, b, c});
    else
        g.indices.insert(g.indices.end(), {a, c, b});
}

// The corners must go round the perimeter in either direction, since the split runs along the
// diagonal from a to c.
void AddQuad(GeometryData& g, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(g, a, b, c);
    AddTriangle(g, a, c, d);
}

// Returns the new vertex's index, which stays correct as the list grows because nothing is removed
// or reordered.
std::uint32_t Push(GeometryData& g, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    g.vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(g.vertices.size() - 1);
}

// Faces share no vertices, 24 in all, so each corner can carry three different flat normals and
// every face gets the full 0 to 1 UV square.
GeometryData Cube() {
    GeometryData g;
    // Each face: its normal and two axes spanning it.
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // u must not be parallel to n, or the cross product below would be zero. The two Y faces
        // take X and the rest take Y; for n = (0, 1, 0) this gives v = (0, 0, -1).
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 c = n * 0.5f;
        const std::uint32_t i0 = Push(g, c - u * 0.5f - v * 0.5f, n, {0, 0});
        const std::uint32_t i1 = Push(g, c + u * 0.5f - v * 0.5f, n, {1, 0});
        const std::uint32_t i2 = Push(g, c + u * 0.5f + v * 0.5f, n, {1, 1});
        const std::uint32_t i3 = Push(g, c - u * 0.5f + v * 0.5f, n, {0, 1});
        AddQuad(g, i0, i1, i2, i3);
    }
    return g;
}

// A sphere of radius r whose upper half is lifted by `stretch` and lower half lowered by it: a sphere
// when 0, a capsule otherwise.
GeometryData RoundBody(float r, float stretch) {
    GeometryData g;
    // With 16 stacks, half is 8 and the two loops below give 9 + 9 = 18 rows, the equator being in
    // both.
    const int half = kStacks / 2;
    // Rows from the top pole to the bottom one; the equator row appears twice when stretched, once per
    // hemisphere, so the cylinder between them keeps flat side normals.
    std::vector<std::pair<float, float>> rows; // (polar angle, y shift)
    for (int i = 0; i <= half; ++i)
        rows.emplace_back(glm::pi<float>() * static_cast<float>(i) / kStacks, stretch);
    for (int i = half; i <= kStacks; ++i)
        rows.emplace_back(glm::pi<float>() * static_cast<float>(i) / kStacks, -stretch);
    // Used to spread v from 0 at the bottom to 1 at the top: the height is 1 for the sphere and 2
    // for the capsule.
    const float totalHeight = 2.0f * (r + stretch);
    for (const auto& [phi, shift] : rows) {
        // The last column repeats the first position with u = 1. Without it the closing strip
        // would run the texture backwards from 23/24 to 0.
        for (int j = 0; j <= kSlices; ++j) {
            const float theta = glm::two_pi<float>() * static_cast<float>(j) / kSlices;
            const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta));
            // The shift moves the position but leaves the normal alone, so the caps stay shaded as
            // true hemispheres.
            const glm::vec3 p = n * r + glm::vec3(0, shift, 0);
            Push(g, p, n, {static_cast<float>(j) / kSlices, (p.y + totalHeight * 0.5f) / totalHeight});
        }
    }
    // Each row holds kSlices + 1 = 25 vertices, so row 1 starts at index 25.
    const auto at = [](std::size_t row, int col) {
        return static_cast<std::uint32_t>(row * (kSlices + 1) + static_cast<std::size_t>(col));
    };
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        for (int j = 0; j < kSlices; ++j)
            AddQuad(g, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
    return g;
}

GeometryData Cylinder() {
    GeometryData g;
    const float r = 0.5f;
    // Top and bottom vertices alternate, so column j has its top at index 2j and its bottom at 2j
    // + 1.
    for (int j = 0; j <= kSlices; ++j) {
        const float theta = glm::two_pi<float>() * static_cast<float>(j) / kSlices;
        const glm::vec3 n(std::cos(theta), 0.0f, std::sin(theta));
        const float u = static_cast<float>(j) / kSlices;
        Push(g, n * r + glm::vec3(0, 1, 0), n, {u, 1});
        Push(g, n * r - glm::vec3(0, 1, 0), n, {u, 0});
    }
    for (int j = 0; j < kSlices; ++j) {
        // For j = 1 the quad is 2, 4, 5, 3: this top, the next top, the next bottom, this bottom.
        const auto top = static_cast<std::uint32_t>(2 * j);
        AddQuad(g, top, top + 2, top + 3, top + 1);
    }
    // The caps get vertices of their own because their normals point along Y; sharing the side's
    // would round off the shading at the rim.
    for (const float side : {1.0f, -1.0f}) {
        const glm::vec3 n(0, side, 0);
        // The normal doubles as the position, which works because the half height is exactly 1.
        const std::uint32_t centre = Push(g, n, n, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(g.vertices.size());
        for (int j = 0; j <= kSlices; ++j) {
            const float theta = glm::two_pi<float>() * static_cast<float>(j) / kSlices;
            const float c = std::cos(theta), s = std::sin(theta);
            Push(g, glm::vec3(c * r, side, s * r), n, {0.5f + c * 0.5f, 0.5f + s * 0.5f});
        }
        // Both caps use the same fan order, and AddTriangle turns the one that would face inward.
        for (int j = 0; j < kSlices; ++j)
            AddTriangle(g, centre, first + static_cast<std::uint32_t>(j),
                        first + static_cast<std::uint32_t>(j + 1));
    }
    return g;
}

GeometryData Plane() {
    GeometryData g;
    const glm::vec3 n(0, 1, 0);
    const std::uint32_t a = Push(g, {-5, 0, -5}, n, {0, 0});
    const std::uint32_t b = Push(g, {5, 0, -5}, n, {1, 0});
    const std::uint32_t c = Push(g, {5, 0, 5}, n, {1, 1});
    const std::uint32_t d = Push(g, {-5, 0, 5}, n, {0, 1});
    AddQuad(g, a, b, c, d);
    return g;
}

GeometryData Quad() {
    GeometryData g;
    const glm::vec3 n(0, 0, -1);
    const std::uint32_t a = Push(g, {-0.5f, -0.5f, 0}, n, {0, 0});
    const std::uint32_t b = Push(g, {0.5f, -0.5f, 0}, n, {1, 0});
    const std::uint32_t c = Push(g, {0.5f, 0.5f, 0}, n, {1, 1});
    const std::uint32_t d = Push(g, {-0.5f, 0.5f, 0}, n, {0, 1});
    AddQuad(g, a, b, c, d);
    return g;
}

} // namespace

GeometryData PrimitiveGeometry::Build(Engine::PrimitiveType type) {
    switch (type) {
    case Engine::PrimitiveType::Sphere:
        return RoundBody(0.5f, 0.0f);
    case Engine::PrimitiveType::Capsule:
        return RoundBody(0.5f, 0.5f);
    case Engine::PrimitiveType::Cylinder:
        return Cylinder();
    case Engine::PrimitiveType::Cube:
        return Cube();
    case Engine::PrimitiveType::Plane:
        return Plane();
    case Engine::PrimitiveType::Quad:
        return Quad();
    }
    // A value outside the enum's listed cases becomes a cube, in line with Extent's default of 1
    // on each axis.
    return Cube();
}

// SceneRenderer multiplies these by a part's scale to find its world size when it grows an
// outline, so a wrong value here gives an outline of the wrong width.
glm::vec3 PrimitiveGeometry::Extent(Engine::PrimitiveType type) {
    switch (type) {
    case Engine::PrimitiveType::Capsule:
    case Engine::PrimitiveType::Cylinder:
        return {1, 2, 1};
    case Engine::PrimitiveType::Plane:
        return {10, 0, 10};
    case Engine::PrimitiveType::Quad:
        return {1, 1, 0};
    default:
        return {1, 1, 1};
    }
}

bool PrimitiveGeometry::IsFlat(Engine::PrimitiveType type) {
    return type == Engine::PrimitiveType::Plane || type == Engine::PrimitiveType::Quad;
}

} // namespace Desktop
