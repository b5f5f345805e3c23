// TextureCache: GL textures by the asset names materials and images use. A name is looked up as the
// vector picture assets/Icons/<name>.svg, then among the procedural textures, then as the image
// assets/Textures/<name>.png (photos and tiled surfaces); an unknown name warns once ("Texture not
// found, drawn white: <name>") and draws white, so a missing picture never hides the object it belongs
// to. The empty name is plain white.
// A vector picture is rasterised for the size it is drawn at: Get with the drawn size in pixels gives a
// raster at least that large (rounded up to SvgRaster's steps, one texture per step); without a size
// it is rasterised at kDefaultPixels, which suits pictures laid on 3D models.
#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

namespace Desktop {

class TextureCache {
public:
    static constexpr float kDefaultPixels = 256.0f;

    // assets: the asset root, holding Icons/ and Textures/.
    explicit TextureCache(std::filesystem::path assets);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    [[nodiscard]] GLuint Get(const std::string& name, float drawnPixels = kDefaultPixels);
    [[nodiscard]] GLuint White() { return Get("White"); }

private:
    std::filesystem::path _icons;
    std::filesystem::path _textures;
    std::unordered_map<std::string, GLuint> _loaded;
    // Vector pictures: raster step -> texture, by name; a name is looked for on disk only once.
    std::unordered_map<std::string, std::map<int, GLuint>> _vectors;
};

} // namespace Desktop
