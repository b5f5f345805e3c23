// The one translation unit that holds the stb implementations.
#include "desktop/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>

namespace Desktop {

// Moves RGBA images between memory and PNG files, four bytes a pixel. Write and Read report
// failure by false or nullopt and log nothing; FlipRows turns a picture over in place, so rows
// read bottom first have to pass through it before Write.
bool PngFile::Write(const std::filesystem::path& file, const RgbaImage& image) {
    // stb cannot see the buffer's length, so a short one is refused here; a 2 x 3 image needs 24
    // bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() <
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return false;
    return stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                          image.width * 4) != 0;
}

std::optional<RgbaImage> PngFile::Read(const std::filesystem::path& file) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb deliver RGBA whatever channels the file has, so the copy below can
    // count on 4 bytes a pixel; n receives the file's own count.
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (!data)
        return std::nullopt;
    RgbaImage image;
    image.width = w;
    image.height = h;
    image.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return image;
}

void PngFile::FlipRows(RgbaImage& image) {
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // Stops at half the height, or the rows would be swapped back: of 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        auto* a = image.pixels.data() + static_cast<std::size_t>(y) * row;
        auto* b = image.pixels.data() + static_cast<std::size_t>(image.height - 1 - y) * row;
        std::swap_ranges(a, a + row, b);
    }
}

} // namespace Desktop
