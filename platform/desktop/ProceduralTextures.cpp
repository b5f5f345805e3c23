// Small images drawn pixel by pixel; all of them are greyscale or white so materials tint them.
#include "desktop/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Desktop {

namespace {

// Draws each named image into memory as RGBA bytes, four per pixel, row after row. Make matches
// the name and runs a generator; each one starts from the opaque white image that Blank returns
// and overwrites its pixels through Set, while "White" is that blank image as it stands. No state
// is kept between calls and nothing is random, so a name gives the same picture each time.
// SliceBorder depends on the corner radius written in Make, and the two must be changed together.
RgbaImage Blank(int w, int h) {
    RgbaImage img;
    img.width = w;
    img.height = h;
    img.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
    return img;
}

void Set(RgbaImage& img, int x, int y, float grey, float alpha = 1.0f) {
    auto* p =
        img.pixels.data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4;
    const auto g = static_cast<std::uint8_t>(std::clamp(grey, 0.0f, 1.0f) * 255.0f + 0.5f);
    p[0] = p[1] = p[2] = g;
    p[3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A cheap repeatable hash for grain, so the planks look the same every run.
float Hash(int x, int y) {
    // The arithmetic is unsigned because it is meant to wrap around; signed overflow would be
    // undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps the low 16 bits, so the result runs from 0 to 1 with both ends possible.
    return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

RgbaImage Checker() {
    RgbaImage img = Blank(64, 64);
    // The squares alternate by the parity of their column plus row: pixel (0, 0) is white and (8,
    // 0) is 0.82. Eight squares a side is an even number, so the pattern also continues across the
    // edges when repeated.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            Set(img, x, y, ((x / 8 + y / 8) % 2) ? 0.82f : 1.0f);
    return img;
}

RgbaImage Planks() {
    // Four boards across, each 64 px wide, with staggered joints along their length.
    constexpr int kSize = 256, kBoard = 64;
    RgbaImage img = Blank(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int board = x / kBoard;
            // Board 1 is shifted by 97, so its joints start at y = 31 and 159, where board 0 has
            // them at 0 and 128. Wrapping at kSize keeps the image repeatable along the boards.
            const int shifted = (y + board * 97) % kSize;
            const int piece = shifted / 128;
            // Each piece has one tone from 0.86 to 0.96; the grain can push a pixel slightly over
            // 1, which Set clamps.
            const float tone = 0.86f + 0.1f * Hash(board, piece);
            // The wave depends on x alone within a piece, so the streaks run along the board, and
            // the hashed phase breaks them at each joint.
            const float grain = 0.04f * std::sin(static_cast<float>(x) * 0.9f + Hash(board, piece) * 6.0f) +
                                0.03f * (Hash(x, y) - 0.5f);
            float grey = tone + grain;
            const bool seam = x % kBoard < 2 || shifted % 128 < 2;
            if (seam)
                grey = 0.62f;
            Set(img, x, y, grey);
        }
    }
    return img;
}

// A white shape with a one-pixel soft edge; `inside` gives the signed distance in pixels (negative in).
template <class F> RgbaImage Shape(int size, F distance) {
    // The distance is sampled at pixel centres and turned into alpha: -0.5 gives 1, 0 gives 0.5
    // and +0.5 gives 0. The colour stays white even where alpha is 0, so filtering at the edge
    // brings in no dark fringe.
    RgbaImage img = Blank(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            Set(img, x, y, 1.0f,
                std::clamp(0.5f - distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f,
                           1.0f));
    return img;
}

} // namespace

std::optional<RgbaImage> ProceduralTextures::Make(std::string_view name) {
    if (name == "White")
        return Blank(4, 4);
    if (name == "Checker")
        return Checker();
    if (name == "Planks")
        return Planks();
    // A radius of 63 in a half size of 64 leaves a pixel for the edge to fade out before the image
    // ends.
    if (name == "Circle")
        return Shape(128, [](float x, float y) { return std::hypot(x - 64.0f, y - 64.0f) - 63.0f; });
    if (name == "RoundedRect")
        return Shape(128, [](float x, float y) {
            const float r = 28.0f;
            // The shape is a box of half size 35 widened by the radius 28. In the centre qx and qy
            // are 0 and inner is -35, giving -63; inner matters only inside that box, where the
            // hypot term is 0.
            const float qx = std::max(std::abs(x - 64.0f) - (63.0f - r), 0.0f);
            const float qy = std::max(std::abs(y - 64.0f) - (63.0f - r), 0.0f);
            const float inner = std::min(
                std::max(std::abs(x - 64.0f) - (63.0f - r), std::abs(y - 64.0f) - (63.0f - r)), 0.0f);
            return std::hypot(qx, qy) + inner - r;
        });
    return std::nullopt;
}

std::optional<float> ProceduralTextures::SliceBorder(std::string_view name) {
    // The rounded corner ends 1 + 28 = 29 pixels from the side, so a 32 pixel border, a quarter of
    // the image, holds all of it and leaves only straight edge to stretch.
    if (name == "RoundedRect")
        return 32.0f / 128.0f;
    return std::nullopt;
}

} // namespace Desktop
