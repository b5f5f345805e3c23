// Uploads with mipmaps and repeat wrapping, which tiled floors need.
#include "desktop/TextureCache.h"

#include "desktop/PngFile.h"
#include "desktop/ProceduralTextures.h"
#include "engine/core/Log.h"

#include <set>

namespace Desktop {

namespace {

GLuint Upload(const RgbaImage& image) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

} // namespace

TextureCache::TextureCache(std::filesystem::path textureFolder) : _folder(std::move(textureFolder)) {}

TextureCache::~TextureCache() {
    // Unknown names share the white texture, so each id is deleted once.
    std::set<GLuint> ids;
    for (const auto& [name, id] : _textures)
        ids.insert(id);
    for (GLuint id : ids)
        glDeleteTextures(1, &id);
}

GLuint TextureCache::Get(const std::string& name) {
    const std::string& key = name.empty() ? std::string("White") : name;
    if (auto it = _textures.find(key); it != _textures.end())
        return it->second;
    std::optional<RgbaImage> image = ProceduralTextures::Make(key);
    if (!image) {
        const std::filesystem::path file = _folder / (key + ".png");
        std::error_code ec;
        if (std::filesystem::exists(file, ec))
            image = PngFile::Read(file);
        if (!image) {
            Engine::Log::Warning("Texture not found, drawn white: " + key);
            const GLuint white = White();
            _textures.emplace(key, white);
            return white;
        }
    }
    const GLuint id = Upload(*image);
    _textures.emplace(key, id);
    return id;
}

} // namespace Desktop
