// Reads the file once per raster: pictures are small and each size is drawn once per run.
#include "desktop/SvgRaster.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace Desktop {

namespace {

// Turns SVG text into tightly packed RGBA pixels. Rasterise loads the file, asks NaturalSize for
// the picture's proportions, scales them to the requested long side and lets SDL2_image draw from
// memory. NaturalSize looks at the root tag alone, through Attribute and Length, rather than
// parsing the XML. Step stands apart: a caller picks a long side with it and passes the result to
// Rasterise. No state is kept between calls.
constexpr std::array kSteps{32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048};

// The value of attribute `name` inside the root element's tag, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The search goes on after a partial match: in `stroke-width="2" width="24"` the first hit
    // follows a '-', so it is passed over and 24 is returned.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: preceded by blank space, followed by '='.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1])))
            continue;
        std::size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])))
            ++p;
        if (p >= tag.size() || tag[p] != '=')
            continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])))
            ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\''))
            continue;
        const char quote = tag[p];
        const std::size_t end = tag.find(quote, p + 1);
        if (end == std::string_view::npos)
            return {};
        return tag.substr(p + 1, end - p - 1);
    }
    return {};
}

// A length in user units; "px" and no unit only (pictures here are drawn in their own units).
std::optional<float> Length(std::string_view text) {
    // strtof needs a terminated string, which a view into the tag does not have. `rest` below
    // points into this copy.
    const std::string s(text);
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // Written as !(v > 0) so that NaN is refused along with zero and negative lengths. A value
    // such as "100%" fails on its unit further down, which sends NaturalSize on to the viewBox.
    if (end == s.c_str() || !(v > 0.0f))
        return std::nullopt;
    const std::string_view rest(end);
    if (!rest.empty() && rest != "px")
        return std::nullopt;
    return v;
}

} // namespace

int SvgRaster::Step(float pixels) {
    // The list must stay ascending because the first step that is large enough wins: 100 gives
    // 128, 128 stays 128, and anything above 2048 gets 2048.
    for (int step : kSteps)
        if (pixels <= static_cast<float>(step))
            return step;
    return kSteps.back();
}

std::optional<glm::vec2> SvgRaster::NaturalSize(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos)
        return std::nullopt;
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view tag = svg.substr(open + 4, close - open - 4);
    const auto w = Length(Attribute(tag, "width"));
    const auto h = Length(Attribute(tag, "height"));
    if (w && h)
        return glm::vec2(*w, *h);
    std::istringstream box{std::string(Attribute(tag, "viewBox"))};
    float x = 0, y = 0, bw = 0, bh = 0;
    if (box >> x >> y >> bw >> bh && bw > 0.0f && bh > 0.0f)
        return glm::vec2(bw, bh);
    return std::nullopt;
}

std::optional<RgbaImage> SvgRaster::Rasterise(const std::filesystem::path& file, int longSide) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Log::Error("Picture " + file.string() + ": cannot be read");
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<glm::vec2> natural = NaturalSize(text);
    if (!natural) {
        Engine::Log::Error("Picture " + file.string() + ": its <svg> element gives no width and height");
        return std::nullopt;
    }
    // The loader scales by the smaller of the two ratios, so both sides are asked in proportion.
    const float scale = static_cast<float>(std::max(1, longSide)) / std::max(natural->x, natural->y);
    // A 24 by 12 picture with a long side of 256 has a scale of 10.67 and becomes 256 by 128. The
    // lower bound of 1 keeps a very thin picture from rounding to a side of zero.
    const int w = std::max(1, static_cast<int>(std::lround(natural->x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(natural->y * scale)));
    // The stream reads `text` in place, so the string must outlive the load. The loader leaves the
    // stream open, hence the close on success and failure alike.
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* drawn = source ? IMG_LoadSizedSVG_RW(source, w, h) : nullptr;
    if (source)
        SDL_RWclose(source);
    if (!drawn) {
        Engine::Log::Error("Picture " + file.string() + ": " + std::string(SDL_GetError()));
        return std::nullopt;
    }
    // RGBA32 means the bytes lie as R, G, B, A in memory on any endianness. The conversion makes a
    // new surface, so the drawn one is freed whether or not it succeeds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) {
        Engine::Log::Error("Picture " + file.string() + ": " + std::string(SDL_GetError()));
        return std::nullopt;
    }
    RgbaImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because the surface's pitch may exceed width * 4, while
    // image.pixels has no padding between rows.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4,
            image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace Desktop
