// The vector pictures: their size read from the file, the raster steps, and a raster's pixels and
// proportions (no window is needed to rasterise).
#include "desktop/SvgRaster.h"

#include "engine/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using Desktop::SvgRaster;

TEST(SvgRasterTest, NaturalSizeComesFromWidthAndHeightElseTheViewBox) {
    struct Case {
        const char* svg;
        std::optional<glm::vec2> size;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64"></svg>)", glm::vec2(128, 64)},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 40 20" width='40px' height='20px'/>)", glm::vec2(40, 20)},
        {R"(<svg viewBox="0 0 300 100"/>)", glm::vec2(300, 100)},
        // Percentages say nothing about pixels: the view box decides.
        {R"(<svg width="100%" height="100%" viewBox="0 0 10 30"/>)", glm::vec2(10, 30)},
        // A stroke-width or data-width is no width.
        {R"(<svg stroke-width="5" data-height="7"/>)", std::nullopt},
        {R"(<svg width="0" height="10"/>)", std::nullopt},
        {"<html></html>", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SvgRaster::NaturalSize(c.svg), c.size) << c.svg;
}

TEST(SvgRasterTest, RastersAreAtLeastTheDrawnSizeInAFewSteps) {
    EXPECT_EQ(SvgRaster::Step(0.0f), 32);
    EXPECT_EQ(SvgRaster::Step(32.0f), 32);
    EXPECT_EQ(SvgRaster::Step(33.0f), 48);
    EXPECT_EQ(SvgRaster::Step(200.0f), 256);
    EXPECT_EQ(SvgRaster::Step(1100.0f), 1536);
    EXPECT_EQ(SvgRaster::Step(50000.0f), 2048);
}

TEST(SvgRasterTest, APictureIsDrawnAtTheAskedSizeInItsOwnProportions) {
    EngineTest::ScratchFolder folder;
    // Left half red, right half transparent.
    const auto file =
        folder.Write("half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
        <rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)");
    const auto image = SvgRaster::Rasterise(file, 96);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 96);
    EXPECT_EQ(image->height, 48);
    const std::uint8_t* left = image->At(20, 24);
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[1], 0);
    EXPECT_EQ(left[3], 255);
    EXPECT_EQ(image->At(80, 24)[3], 0);

    EXPECT_FALSE(SvgRaster::Rasterise(folder.Write("bad.svg", "<svg></svg>"), 64));
    EXPECT_FALSE(SvgRaster::Rasterise(folder / "absent.svg", 64));
}

} // namespace
