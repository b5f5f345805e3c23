// PngFile: screenshots out and test images back in, through stb_image_write and stb_image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Desktop {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // rows top first, 4 bytes a pixel

    // x from the left, y from the top; the pixel's first byte.
    [[nodiscard]] const std::uint8_t* At(int x, int y) const {
        return pixels.data() +
               (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                   4;
    }
};

class PngFile {
public:
    static bool Write(const std::filesystem::path& file, const RgbaImage& image);
    [[nodiscard]] static std::optional<RgbaImage> Read(const std::filesystem::path& file);
    // OpenGL reads rows bottom first; images keep them top first.
    static void FlipRows(RgbaImage& image);
};

} // namespace Desktop
