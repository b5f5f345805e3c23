// UiRenderer: draws the UI model over the scene, draw group by draw group in the UI system's order and,
// inside each, graphic by graphic: images (sprite, colour, fill), labels, and what controls add on top
// of their own graphic (a text field's text and caret, a slider's fill and handle). Colours take the
// graphic's effective alpha (canvas groups, renderer alpha); a control that is not interactable is
// drawn faded and a control under a held press darker, as a colour-tint transition would show them.
// Screen-space canvases are drawn in screen pixels; world-space canvases under the main camera.
#pragma once

#include "desktop/GlyphCache.h"
#include "desktop/TextPainter.h"
#include "desktop/TextureCache.h"
#include "desktop/UiPainter.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

#include <array>
#include <utility>
#include <vector>

namespace Engine {
class Canvas;
class Graphic;
class Selectable;
} // namespace Engine

namespace Desktop {

class UiRenderer {
public:
    UiRenderer(UiPainter& painter, GlyphCache& glyphs, TextureCache& textures);

    // pressed: the control a UI press holds now (may be null).
    void Draw(glm::ivec2 size, const Engine::Selectable* pressed);

private:
    void DrawGraphic(Engine::Graphic& graphic, const glm::mat4& projection, glm::ivec2 size,
                     const Engine::Selectable* pressed);
    void DrawControl(const Engine::Graphic& graphic, const Engine::Selectable* control,
                     const std::array<glm::vec3, 4>& corners, const Engine::UiRect& rect, glm::vec4 color,
                     const glm::mat4& projection, glm::ivec2 size);

    UiPainter& _painter;
    GlyphCache& _glyphs;
    TextureCache& _textures;
    TextPainter _text;
    // Kept from frame to frame, so that a frame that draws what the last one drew allocates nothing.
    std::vector<Engine::Canvas*> _groups;
    std::vector<Engine::Graphic*> _graphics;
    std::vector<glm::vec2> _fill;
    std::vector<std::pair<glm::vec2, glm::vec2>> _patches;
    TextPainter::Style _labelStyle;
};

} // namespace Desktop
