// Images upload with mipmaps; tiled surfaces repeat, pictures stop at their edges so that a filtered
// border never borrows from the opposite side.
#include "desktop/TextureCache.h"

#include "desktop/PngFile.h"
#include "desktop/ProceduralTextures.h"
#include "desktop/SvgRaster.h"
#include "engine/core/Log.h"

#include <set>

namespace Desktop {

namespace {

GLuint Upload(const RgbaImage& image, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

} // namespace

TextureCache::TextureCache(std::filesystem::path assets)
    : _icons(assets / "Icons"), _textures(assets / "Textures") {}

TextureCache::~TextureCache() {
    // Unknown names share the white texture, so each id is deleted once.
    std::set<GLuint> ids;
    for (const auto& [name, id] : _loaded)
        ids.insert(id);
    for (const auto& [name, sizes] : _vectors)
        for (const auto& [step, id] : sizes)
            ids.insert(id);
    for (GLuint id : ids)
        glDeleteTextures(1, &id);
}

GLuint TextureCache::Get(const std::string& name, float drawnPixels) {
    // With an empty name the reference binds to a temporary, whose life the language extends to
    // the end of the function.
    const std::string& key = name.empty() ? std::string("White") : name;
    // Names in this store have a single texture, so the drawn size makes no difference to them.
    if (auto it = _loaded.find(key); it != _loaded.end())
        return it->second;
    auto vector = _vectors.find(key);
    if (vector == _vectors.end()) {
        const std::filesystem::path svg = _icons / (key + ".svg");
        // The empty map records that the SVG file exists, so later calls for other sizes skip the
        // disk check.
        if (Exists(svg))
            vector = _vectors.emplace(key, std::map<int, GLuint>{}).first;
    }
    if (vector != _vectors.end()) {
        // Drawn sizes of 100 and 120 both round up to 128 and share one texture.
        const int step = SvgRaster::Step(drawnPixels);
        if (auto it = vector->second.find(step); it != vector->second.end())
            return it->second;
        GLuint id = 0;
        if (std::optional<RgbaImage> image = SvgRaster::Rasterise(_icons / (key + ".svg"), step))
            id = Upload(*image, false);
        else
            id = White(); // the rasteriser has said why; this size draws white from now on
        // White is stored for a failed raster too, so the file is not read again, nor the error
        // logged again, for this step.
        vector->second.emplace(step, id);
        return id;
    }

    std::optional<RgbaImage> image = ProceduralTextures::Make(key);
    if (!image) {
        const std::filesystem::path png = _textures / (key + ".png");
        if (Exists(png))
            image = PngFile::Read(png);
        // Also reached when the PNG exists but yields no image. White() comes back through Get, so
        // White itself must be found by one of the earlier lookups.
        if (!image) {
            Engine::Log::Warning("Texture not found, drawn white: " + key);
            const GLuint white = White();
            // Keeping white under the missing name is what limits the warning to one per name.
            _loaded.emplace(key, white);
            return white;
        }
    }
    const GLuint id = Upload(*image, true);
    _loaded.emplace(key, id);
    return id;
}

} // namespace Desktop
