// Primitive shapes: the sizes the render model promises, and triangles that all face outward (a wrong
// winding would be culled and leave holes in the drawn shape).
#include "desktop/PrimitiveGeometry.h"

#include "engine/util/EnumNames.h"

#include <gtest/gtest.h>

#include <limits>

using Desktop::PrimitiveGeometry;
using Engine::PrimitiveType;

namespace {

// A shape is built as vertices with normals and an index list that is read three at a time. One
// test measures the box around the positions; the other compares each triangle's winding with its
// normals and, for closed shapes, with the direction from the origin. The two flat shapes have no
// inside, so a separate test pins down which way they face.
struct ShapeCase {
    PrimitiveType type;
    glm::vec3 min, max;
};

class PrimitiveGeometryTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveGeometryTest, SpansItsExtentCentredOnTheOrigin) {
    const auto g = PrimitiveGeometry::Build(GetParam().type);
    // The bounds start inside out, so the first vertex sets both.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const auto& v : g.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(lo[axis], GetParam().min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(hi[axis], GetParam().max[axis], 1e-4f) << "axis " << axis;
    }
    // Exact, unlike the checks above: the measured size must equal the stated extent without
    // rounding error.
    EXPECT_EQ(hi - lo, PrimitiveGeometry::Extent(GetParam().type));
}

TEST_P(PrimitiveGeometryTest, EveryTriangleWindsOutwardWithUnitNormals) {
    const auto g = PrimitiveGeometry::Build(GetParam().type);
    ASSERT_FALSE(g.indices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    for (const auto& v : g.vertices)
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    const bool flat = PrimitiveGeometry::IsFlat(GetParam().type);
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        ASSERT_LT(g.indices[i + 2], g.vertices.size());
        const auto& a = g.vertices[g.indices[i]];
        const auto& b = g.vertices[g.indices[i + 1]];
        const auto& c = g.vertices[g.indices[i + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise. It is
        // zero for a triangle without area, which therefore fails the strict comparison below.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
        // If winding and normals were both flipped, the check above would still pass; this one
        // would not. Flat shapes lie in a plane through the origin, where the product is 0, so
        // they are left out.
        if (!flat) {
            // Closed shapes: the face also points away from the shape's centre.
            const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
            EXPECT_GT(glm::dot(face, centroid), 0.0f) << "triangle " << i / 3;
        }
    }
}

// The capsule and cylinder are 2 high and 1 across, and the plane is 10 by 10, so a unit-sized
// build of these would fail.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveGeometryTest,
    ::testing::Values(ShapeCase{PrimitiveType::Cube, glm::vec3(-0.5f), glm::vec3(0.5f)},
                      ShapeCase{PrimitiveType::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f)},
                      ShapeCase{PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      ShapeCase{PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      ShapeCase{PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
                      ShapeCase{PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
    [](const auto& info) { return Engine::EnumName(info.param.type); });

// The first vertex's normal stands for the whole shape.
TEST(PrimitiveGeometryFacingTest, PlaneFacesUpAndQuadFacesTheCameraAtMinusZ) {
    EXPECT_EQ(PrimitiveGeometry::Build(PrimitiveType::Plane).vertices.front().normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(PrimitiveGeometry::Build(PrimitiveType::Quad).vertices.front().normal, glm::vec3(0, 0, -1));
}

} // namespace
