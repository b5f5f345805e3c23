// Image fills: how much of the square each method shows, and from which side it grows.
#include "desktop/FillGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using Desktop::FillGeometry;
using Engine::FillMethod;

namespace {

// A fill becomes a list of triangles in the unit square, and the list is boiled down to its total
// area and its area-weighted centre, which are compared with values worked out by hand. Area alone
// can't tell a fill that grows from the left from one that grows from the right; the centre can.
// Both helpers take three points per triangle and the absolute cross product, so winding doesn't
// matter, but overlapping triangles would count twice.
float Area(const std::vector<glm::vec2>& tris) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const glm::vec2 u = tris[i + 1] - tris[i], v = tris[i + 2] - tris[i];
        area += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return area;
}

// Weights each triangle's centre by its area, so the way the shape is cut up doesn't shift the
// result. With no area it gives (-1, -1), a point outside the square.
glm::vec2 Centroid(const std::vector<glm::vec2>& tris) {
    glm::vec2 sum(0.0f);
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const glm::vec2 u = tris[i + 1] - tris[i], v = tris[i + 2] - tris[i];
        const float a = std::abs(u.x * v.y - u.y * v.x) * 0.5f;
        sum += (tris[i] + tris[i + 1] + tris[i + 2]) / 3.0f * a;
        area += a;
    }
    return area > 0.0f ? sum / area : glm::vec2(-1.0f);
}

struct FillCase {
    const char* name;
    FillGeometry::Fill fill;
    float area;
    glm::vec2 centroid; // where the shown part's centre lies
};

class FillGeometryTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillGeometryTest, ShowsTheAmountFromItsOrigin) {
    const auto tris = FillGeometry::Triangles(GetParam().fill);
    EXPECT_NEAR(Area(tris), GetParam().area, 1e-4f);
    // An empty fill has no centre to compare.
    if (GetParam().area > 0.0f) {
        const glm::vec2 c = Centroid(tris);
        EXPECT_NEAR(c.x, GetParam().centroid.x, 1e-3f);
        EXPECT_NEAR(c.y, GetParam().centroid.y, 1e-3f);
    }
    // Area and centre could both match with corners outside the square, so the bounds are checked
    // point by point.
    for (const glm::vec2 p : tris) {
        EXPECT_GE(p.x, -1e-5f);
        EXPECT_LE(p.x, 1 + 1e-5f);
        EXPECT_GE(p.y, -1e-5f);
        EXPECT_LE(p.y, 1 + 1e-5f);
    }
}

constexpr bool kCw = true, kCcw = false;

// The third field of a fill is its origin: 0 is left or bottom and 1 the opposite side, while
// Radial360 has 2 for the top. A fill of 0.3 from the right covers x 0.7 to 1, hence the centre at
// 0.85. Half of Radial90 is the triangle (0,0), (0,1), (1,1), with its centre at (1/3, 2/3).
INSTANTIATE_TEST_SUITE_P(
    Methods, FillGeometryTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", {FillMethod::Horizontal, 0.3f, 0, kCw}, 0.3f, {0.15f, 0.5f}},
        FillCase{"HorizontalFromRight", {FillMethod::Horizontal, 0.3f, 1, kCw}, 0.3f, {0.85f, 0.5f}},
        FillCase{"VerticalFromBottom", {FillMethod::Vertical, 0.25f, 0, kCw}, 0.25f, {0.5f, 0.125f}},
        FillCase{"VerticalFromTop", {FillMethod::Vertical, 0.25f, 1, kCw}, 0.25f, {0.5f, 0.875f}},
        FillCase{"Empty", {FillMethod::Horizontal, 0.0f, 0, kCw}, 0.0f, {}},
        FillCase{"AmountAboveOneIsFull", {FillMethod::Vertical, 1.5f, 0, kCw}, 1.0f, {0.5f, 0.5f}},
        FillCase{"Radial360FullIsTheSquare", {FillMethod::Radial360, 1.0f, 0, kCw}, 1.0f, {0.5f, 0.5f}},
        // A quarter turn clockwise from the top sweeps the top-right quadrant.
        FillCase{"Radial360QuarterFromTopClockwise",
                 {FillMethod::Radial360, 0.25f, 2, kCw},
                 0.25f,
                 {0.75f, 0.75f}},
        FillCase{"Radial360QuarterFromTopCounterClockwise",
                 {FillMethod::Radial360, 0.25f, 2, kCcw},
                 0.25f,
                 {0.25f, 0.75f}},
        FillCase{
            "Radial360HalfFromBottomClockwise", {FillMethod::Radial360, 0.5f, 0, kCw}, 0.5f, {0.25f, 0.5f}},
        FillCase{
            "Radial180HalfFromBottomClockwise", {FillMethod::Radial180, 0.5f, 0, kCw}, 0.5f, {0.25f, 0.5f}},
        FillCase{"Radial180FullIsTheSquare", {FillMethod::Radial180, 1.0f, 1, kCw}, 1.0f, {0.5f, 0.5f}},
        FillCase{"Radial90HalfFromBottomLeftClockwise",
                 {FillMethod::Radial90, 0.5f, 0, kCw},
                 0.5f,
                 {1.0f / 3.0f, 2.0f / 3.0f}},
        FillCase{"Radial90FullIsTheSquare", {FillMethod::Radial90, 1.0f, 3, kCcw}, 1.0f, {0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
