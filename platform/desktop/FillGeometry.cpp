// Fill cuts: strips for the linear methods, fans about a pivot for the radial ones.
#include "desktop/FillGeometry.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Desktop {

namespace {

void Rect(glm::vec2 lo, glm::vec2 hi, std::vector<glm::vec2>& out) {
    if (hi.x - lo.x <= 0.0f || hi.y - lo.y <= 0.0f)
        return;
    out.insert(out.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
}

// Where a ray from a point inside (or on the edge of) the unit square leaves it.
glm::vec2 Exit(glm::vec2 from, float angle) {
    const glm::vec2 u(std::cos(angle), std::sin(angle));
    float t = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(u[axis]) < 1e-7f)
            continue;
        const float bound = u[axis] > 0.0f ? 1.0f : 0.0f;
        t = std::min(t, (bound - from[axis]) / u[axis]);
    }
    return from + u * std::max(t, 0.0f);
}

float Wrap(float a) {
    const float full = glm::two_pi<float>();
    a = std::fmod(a, full);
    return a < 0.0f ? a + full : a;
}

// A fan about the pivot from `start` through `sweep` radians (negative: clockwise), following the square's
// edge through every corner the sweep passes.
void Fan(glm::vec2 pivot, float start, float sweep, std::vector<glm::vec2>& out) {
    if (std::abs(sweep) < 1e-6f)
        return;
    const float direction = sweep < 0.0f ? -1.0f : 1.0f;
    const float range = std::abs(sweep);
    // The two ends of the sweep and the corners it passes: at most six.
    std::array<float, 6> offsets{0.0f, range};
    std::size_t count = 2;
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 d = corner - pivot;
        if (glm::dot(d, d) < 1e-10f)
            continue;
        const float offset = Wrap(direction * (std::atan2(d.y, d.x) - start));
        if (offset > 1e-5f && offset < range - 1e-5f)
            offsets[count++] = offset;
    }
    // Insertion sort: a handful of angles.
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && offsets[j] < offsets[j - 1]; --j)
            std::swap(offsets[j], offsets[j - 1]);
    glm::vec2 previous = Exit(pivot, start);
    for (std::size_t i = 1; i < count; ++i) {
        const glm::vec2 next = Exit(pivot, start + direction * offsets[i]);
        out.insert(out.end(), {pivot, previous, next});
        previous = next;
    }
}

} // namespace

const std::vector<glm::vec2>& FillGeometry::Full() {
    static const std::vector<glm::vec2> full = [] {
        std::vector<glm::vec2> out;
        Rect({0, 0}, {1, 1}, out);
        return out;
    }();
    return full;
}

FillGeometry::Fill FillGeometry::Of(const Engine::Image& image) {
    return {image.FillMethod(), image.FillAmount(), image.FillOrigin(), image.FillClockwise()};
}

std::vector<glm::vec2> FillGeometry::Triangles(const Fill& fill) {
    std::vector<glm::vec2> out;
    Triangles(fill, out);
    return out;
}

void FillGeometry::Triangles(const Fill& fill, std::vector<glm::vec2>& out) {
    out.clear();
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    const float pi = glm::pi<float>();
    const float turn = fill.clockwise ? -1.0f : 1.0f;
    const int origin = ((fill.origin % 4) + 4) % 4;
    switch (fill.method) {
    case Engine::FillMethod::Horizontal:
        return origin % 2 == 0 ? Rect({0, 0}, {amount, 1}, out) : Rect({1 - amount, 0}, {1, 1}, out);
    case Engine::FillMethod::Vertical:
        return origin % 2 == 0 ? Rect({0, 0}, {1, amount}, out) : Rect({0, 1 - amount}, {1, 1}, out);
    case Engine::FillMethod::Radial360: {
        // Bottom, right, top, left: the direction the sweep starts in.
        const float starts[4] = {-pi / 2, 0.0f, pi / 2, pi};
        if (amount >= 1.0f)
            return Rect({0, 0}, {1, 1}, out);
        return Fan({0.5f, 0.5f}, starts[origin], turn * amount * 2 * pi, out);
    }
    case Engine::FillMethod::Radial180: {
        // Bottom, left, top, right edge; the sweep runs from one end of that edge over the far side.
        const glm::vec2 pivots[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const float inward[4] = {pi / 2, 0.0f, -pi / 2, pi};
        return Fan(pivots[origin], inward[origin] - turn * pi / 2, turn * amount * pi, out);
    }
    case Engine::FillMethod::Radial90: {
        const glm::vec2 pivots[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const float inward[4] = {pi / 4, -pi / 4, -3 * pi / 4, 3 * pi / 4};
        return Fan(pivots[origin], inward[origin] - turn * pi / 4, turn * amount * pi / 2, out);
    }
    }
    Rect({0, 0}, {1, 1}, out);
}

} // namespace Desktop
