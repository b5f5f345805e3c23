// TextureCache: GL textures by the asset names materials and images use. A name is looked up among the
// procedural textures first, then as assets/Textures/<name>.png; an unknown name warns once and draws
// white, so a missing picture never hides the object it belongs to. The empty name is plain white.
#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <string>
#include <unordered_map>

namespace Desktop {

class TextureCache {
public:
    explicit TextureCache(std::filesystem::path textureFolder);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    [[nodiscard]] GLuint Get(const std::string& name);
    [[nodiscard]] GLuint White() { return Get("White"); }

private:
    std::filesystem::path _folder;
    std::unordered_map<std::string, GLuint> _textures;
};

} // namespace Desktop
