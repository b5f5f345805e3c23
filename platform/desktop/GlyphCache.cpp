// Glyph bitmaps are cropped to their inked pixels and shelf-packed into 512 x 512 pages.
#include "desktop/GlyphCache.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace Desktop {

namespace {

// Draws each glyph once with SDL_ttf and keeps it in a texture for later frames. Get and Metrics
// both go through FaceFor, which opens a font per name and clamped size; Get then looks in that
// face's glyphs and calls Raster on a miss. Raster crops the bitmap, places it on the face's last
// page and uploads it. Faces stay until the destructor runs, so references from Get hold for the
// cache's lifetime. Rasterising and destruction need a current GL context.
constexpr int kPageSize = 512;
// An empty column right of each glyph and an empty row below it, so linear filtering does not pick
// up a neighbour's pixels.
constexpr int kPadding = 1;
constexpr int kMinSize = 4;
constexpr int kMaxSize = 256;

} // namespace

GlyphCache::GlyphCache() {
    _initialised = TTF_Init() == 0;
    if (!_initialised)
        Engine::Log::Error(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

GlyphCache::~GlyphCache() {
    for (auto& [key, face] : _faces) {
        if (!face)
            continue;
        for (Page& p : face->pages)
            glDeleteTextures(1, &p.texture);
        // Fonts have to close before TTF_Quit shuts the library down.
        if (face->font)
            TTF_CloseFont(face->font);
    }
    _faces.clear();
    if (_initialised)
        TTF_Quit();
}

bool GlyphCache::Ready() {
    return FaceFor(kDefaultFont, 16) != nullptr;
}

GlyphCache::Face* GlyphCache::FaceFor(const std::string& font, int pixelSize) {
    if (!_initialised)
        return nullptr;
    // Clamping comes before the key is built, so sizes 300 and 256 share one face.
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    const std::string name = font.empty() ? kDefaultFont : font;
    const auto key = std::make_pair(name, pixelSize);
    if (auto it = _faces.find(key); it != _faces.end())
        return it->second.get();

    // The path is settled once per name, for all sizes, which is why a missing font warns only
    // once.
    auto file = _files.find(name);
    if (file == _files.end()) {
        std::filesystem::path path = std::filesystem::path(kFontFolder) / (name + ".ttf");
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            if (name != kDefaultFont)
                Engine::Log::Warning("Font " + name + " not found; using " + kDefaultFont);
            path = std::filesystem::path(kFontFolder) / (std::string(kDefaultFont) + ".ttf");
        }
        file = _files.emplace(name, path).first;
    }
    auto face = std::make_unique<Face>();
    face->font = TTF_OpenFont(file->second.string().c_str(), pixelSize);
    if (!face->font) {
        Engine::Log::Error("Font " + file->second.string() + " did not open: " + TTF_GetError());
        // The failure is remembered as null, so later calls for this name and size return at once
        // without trying the file or logging again.
        _faces.emplace(key, nullptr);
        return nullptr;
    }
    TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT);
    face->ascent = static_cast<float>(TTF_FontAscent(face->font));
    face->lineSkip = static_cast<float>(TTF_FontLineSkip(face->font));
    return _faces.emplace(key, std::move(face)).first->second.get();
}

TextLayout::Metrics GlyphCache::Metrics(const std::string& font, int pixelSize) {
    TextLayout::Metrics m;
    Face* face = FaceFor(font, pixelSize);
    if (!face) {
        // Without a font each character has zero width, and advance can still be called.
        m.advance = [](char32_t) { return 0.0f; };
        return m;
    }
    m.ascent = face->ascent;
    m.lineSkip = face->lineSkip;
    // Advances come from Get, so measuring a text also rasterises its glyphs, and drawing at that
    // size finds them ready. The lambda holds this, so the metrics must not outlive the cache.
    m.advance = [this, font, pixelSize](char32_t c) { return Get(font, pixelSize, c).advance; };
    m.kerning = [face](char32_t a, char32_t b) {
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, a, b));
    };
    return m;
}

const GlyphCache::Glyph& GlyphCache::Get(const std::string& font, int pixelSize, char32_t codepoint) {
    static const Glyph kNone;
    Face* face = FaceFor(font, pixelSize);
    if (!face)
        return kNone;
    if (auto it = face->glyphs.find(codepoint); it != face->glyphs.end())
        return it->second;
    // Blank results are stored as well, so a space or a failed glyph is not tried again.
    // unordered_map keeps its elements in place on a rehash, so earlier references hold.
    return face->glyphs.emplace(codepoint, Raster(*face, codepoint)).first->second;
}

GlyphCache::Glyph GlyphCache::Raster(Face& face, char32_t codepoint) {
    Glyph glyph;
    // A character the font lacks is drawn as U+FFFD, or as a question mark if that is absent too;
    // Get still files it under the character asked for.
    if (!TTF_GlyphIsProvided32(face.font, codepoint))
        codepoint = TTF_GlyphIsProvided32(face.font, 0xFFFD) ? 0xFFFD : U'?';
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face.font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0)
        return glyph;
    // Set before the early returns below, so a glyph without a bitmap still moves the pen.
    glyph.advance = static_cast<float>(advance);
    if (codepoint == U' ' || codepoint == U'\t' || maxx <= minx)
        return glyph;

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return glyph;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface)
        return glyph;
    // The inked box of the bitmap.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(surface->w) *
                                    static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // ARGB8888 keeps alpha in the top byte. The text is rendered in white, so alpha alone
            // carries the shape.
            const auto a = static_cast<std::uint8_t>(row[x] >> 24);
            alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) +
                  static_cast<std::size_t>(x)] = a;
            if (a) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    SDL_UnlockSurface(surface);
    const int surfaceWidth = surface->w;
    SDL_FreeSurface(surface);
    if (right < left || bottom < top)
        return glyph;
    const int w = right - left + 1, h = bottom - top + 1;
    if (w + kPadding > kPageSize || h + kPadding > kPageSize)
        return glyph;

    // Shelf packing: next to the last glyph, else a new row, else a new page.
    if (face.pages.empty() || face.pages.back().x + w + kPadding > kPageSize) {
        if (!face.pages.empty()) {
            Page& p = face.pages.back();
            p.x = 0;
            // With x = 495 and w = 20, 495 + 20 + 1 = 516 exceeds 512, so the glyph goes to x = 0
            // of the next row; if y was 40 and the row 18 high, the new y is 59.
            p.y += p.rowHeight + kPadding;
            p.rowHeight = 0;
        }
    }
    // Tested after the row change, so y is already the row the glyph would use. Earlier pages are
    // not searched for room.
    if (face.pages.empty() || face.pages.back().y + h + kPadding > kPageSize) {
        Page page;
        glGenTextures(1, &page.texture);
        glBindTexture(GL_TEXTURE_2D, page.texture);
        const std::vector<std::uint8_t> zero(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        face.pages.push_back(page);
    }
    Page& page = face.pages.back();
    std::vector<std::uint8_t> crop(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        std::copy_n(alpha.begin() + static_cast<std::ptrdiff_t>((top + y) * surfaceWidth + left), w,
                    crop.begin() + static_cast<std::ptrdiff_t>(y * w));
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // Crop rows are w bytes with no padding; at the default alignment of 4, a row of 5 would be
    // read as 8. The default is put back after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, page.x, page.y, w, h, GL_RED, GL_UNSIGNED_BYTE, crop.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

    glyph.texture = page.texture;
    glyph.uvMin = {static_cast<float>(page.x) / kPageSize, static_cast<float>(page.y) / kPageSize};
    glyph.uvMax = {static_cast<float>(page.x + w) / kPageSize, static_cast<float>(page.y + h) / kPageSize};
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    // SDL_ttf starts the pen at the bitmap's left edge, or further right for glyphs that reach left of it.
    glyph.bearing = {static_cast<float>(left - std::max(0, -minx)), face.ascent - static_cast<float>(top)};
    page.x += w + kPadding;
    // Holds the tallest glyph of the row so far, so the next row starts below them all.
    page.rowHeight = std::max(page.rowHeight, h);
    return glyph;
}

} // namespace Desktop
