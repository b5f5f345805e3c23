// GlyphCache: text through SDL2_ttf. Each (font, pixel size) opens the font once and packs the glyphs
// it has drawn into atlas pages (one-channel textures), so a label costs a few quads per frame after its
// first appearance. Fonts are looked up by name in the DejaVu folder ("DejaVuSans" ->
// DejaVuSans.ttf); an unknown name falls back to DejaVu Sans with one warning. Pixel sizes are kept
// between 4 and 256 (larger labels draw at 256 px glyphs).
#pragma once

#include "desktop/TextLayout.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Desktop {

class GlyphCache {
public:
    static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* kDefaultFont = "DejaVuSans";

    struct Glyph {
        GLuint texture = 0; // 0: nothing to draw (a space)
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        glm::vec2 size{0.0f};
        // The bitmap's left edge right of the pen, and its top edge above the baseline.
        glm::vec2 bearing{0.0f};
        float advance = 0.0f;
    };

    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // False when not even the default font opened; text then draws nothing.
    [[nodiscard]] bool Ready();
    [[nodiscard]] const Glyph& Get(const std::string& font, int pixelSize, char32_t codepoint);
    [[nodiscard]] TextLayout::Metrics Metrics(const std::string& font, int pixelSize);

private:
    struct Page {
        GLuint texture = 0;
        int x = 0, y = 0, rowHeight = 0;
    };
    struct Face {
        TTF_Font* font = nullptr;
        std::unordered_map<char32_t, Glyph> glyphs;
        std::vector<Page> pages;
        float ascent = 0.0f, lineSkip = 0.0f;
    };

    Face* FaceFor(const std::string& font, int pixelSize);
    Glyph Raster(Face& face, char32_t codepoint);

    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> _faces;
    std::map<std::string, std::filesystem::path> _files;
    bool _initialised = false;
};

} // namespace Desktop
