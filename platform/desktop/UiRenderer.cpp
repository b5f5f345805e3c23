// Graphics as triangles in their RectTransform's world corners.
#include "desktop/UiRenderer.h"

#include "desktop/FillGeometry.h"
#include "desktop/ProceduralTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Desktop {

namespace {

// The sprites' side in pixels, which sliced borders are measured against.
constexpr float kSpritePixels = 128.0f;

// Goes from corner 0 along the bottom edge by t.x and up the left edge by t.y, so shares of the
// rectangle land correctly even when it is rotated or scaled. This relies on the corner order
// bottom-left, top-left, top-right, bottom-right. Shares outside 0 to 1 extend past the edges,
// which the slider's handle uses.
glm::vec3 Map(const std::array<glm::vec3, 4>& c, glm::vec2 t) {
    return c[0] + (c[3] - c[0]) * t.x + (c[1] - c[0]) * t.y;
}

// Output pixels covered by one unit of the rectangle's height.
float PixelsPerUnit(const std::array<glm::vec3, 4>& c, float height, const glm::mat4& projection,
                    glm::ivec2 size) {
    // Also keeps the division by height at the end from dividing by zero.
    if (height <= 0.0f)
        return 0.0f;
    const auto toPixels = [&](glm::vec3 p) {
        const glm::vec4 clip = projection * glm::vec4(p, 1.0f);
        const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
        // Clip space runs from -1 to 1, two units across, hence half the size. The offset to the
        // screen's corner is left out because only the difference of two points is used.
        return glm::vec2(clip.x / w, clip.y / w) * 0.5f * glm::vec2(size);
    };
    // Measured along the left edge: 200 pixels for a height of 100 units gives 2.
    return glm::length(toPixels(c[1]) - toPixels(c[0])) / height;
}

// Nine patches for a sliced image: corners keep their size (`border` in the rectangle's units, at most
// half of either side), edges stretch one way and the middle both. Each vertex: position and texture
// coordinate, both as shares of the rectangle and of the sprite.
void Sliced(glm::vec2 rectSize, float border, float borderUv,
            std::vector<std::pair<glm::vec2, glm::vec2>>& out) {
    // Both sides must be above zero, since the border is divided by them; DrawGraphic checks this
    // first. A border of 32 in a 100 by 40 rectangle is cut to 20, so ys becomes 0, 0.5, 0.5, 1
    // and the middle row has no height.
    const float b = std::min({border, rectSize.x * 0.5f, rectSize.y * 0.5f});
    const float xs[4] = {0, b / rectSize.x, 1 - b / rectSize.x, 1};
    const float ys[4] = {0, b / rectSize.y, 1 - b / rectSize.y, 1};
    // One list serves both axes, as the border is the same share of the sprite's width and height.
    const float us[4] = {0, borderUv, 1 - borderUv, 1};
    out.clear();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const auto v = [&](int a, int c) {
                return std::pair{glm::vec2(xs[a], ys[c]), glm::vec2(us[a], us[c])};
            };
            // Two triangles for each patch, written as plain triples because DrawGraphic reads the
            // list three at a time. Nine patches make 54 vertices.
            out.insert(out.end(),
                       {v(i, j), v(i, j + 1), v(i + 1, j + 1), v(i, j), v(i + 1, j + 1), v(i + 1, j)});
        }
    }
}

// The control whose look this graphic is, when it sits on the graphic's own object.
const Engine::Selectable* ControlOf(const Engine::Graphic& graphic) {
    const Engine::Selectable* control = nullptr;
    graphic.GetGameObject().ForEachComponent<Engine::Selectable>([&](const Engine::Selectable* s) {
        // The walk goes on after a match, so the null check makes the first live match win.
        // Comparing the target graphic keeps a control's look off graphics that it does not
        // target.
        if (!control && s->IsLive() && s->TargetGraphic() == &graphic)
            control = s;
    });
    return control;
}

} // namespace

// The painter, glyph cache and texture cache are held by reference and must outlive the renderer.
// Labels go through the same painter as images, which keeps both in one drawing order.
UiRenderer::UiRenderer(UiPainter& painter, GlyphCache& glyphs, TextureCache& textures)
    : _painter(painter), _glyphs(glyphs), _textures(textures), _text(painter, glyphs) {}

void UiRenderer::Draw(glm::ivec2 size, const Engine::Selectable* pressed) {
    auto* ui = Engine::Runtime::Current().Find<Engine::UiSystem>();
    if (!ui)
        return;
    glViewport(0, 0, size.x, size.y);
    // The origin is the bottom-left pixel with y upwards. The wide depth range keeps elements with
    // a z offset from being clipped.
    const glm::mat4 screen =
        glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1.0e5f, 1.0e5f);
    ui->DrawGroups(_groups);
    for (Engine::Canvas* group : _groups) {
        glm::mat4 projection = screen;
        if (group->RenderMode() == Engine::RenderMode::WorldSpace) {
            // The canvas's own camera comes first, then the main one. With neither, the group is
            // skipped before Begin, so Begin and End stay paired.
            const Engine::Camera* camera =
                group->WorldCamera() ? group->WorldCamera() : Engine::Camera::Main();
            if (!camera)
                continue;
            projection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
        }
        _painter.Begin(projection, _textures.White());
        ui->GraphicsOf(*group, _graphics);
        for (Engine::Graphic* graphic : _graphics)
            DrawGraphic(*graphic, projection, size, pressed);
        _painter.End();
    }
    _text.EndFrame();
}

// The tint is settled first, then the graphic is drawn by its type, and what the control adds
// comes last so that it lies on top. A graphic that is neither image nor label still gets its
// control's additions.
void UiRenderer::DrawGraphic(Engine::Graphic& graphic, const glm::mat4& projection, glm::ivec2 size,
                             const Engine::Selectable* pressed) {
    const Engine::RectTransform* rt = graphic.GetRectTransform();
    if (!rt)
        return;
    const std::array<glm::vec3, 4> corners = rt->WorldCorners();
    const Engine::UiRect rect = rt->Rect();
    const Engine::Color c = graphic.Color();
    // Alpha comes from EffectiveAlpha alone; the alpha in the graphic's colour is not read here.
    glm::vec4 color(c.r, c.g, c.b, graphic.EffectiveAlpha());
    const Engine::Selectable* control = ControlOf(graphic);
    // Not being interactable wins over being pressed. An alpha of 0.8 drops to 0.4 here, while a
    // press leaves it alone.
    if (control && !control->IsInteractable())
        color *= glm::vec4(0.78f, 0.78f, 0.78f, 0.5f);
    else if (control && control == pressed)
        color *= glm::vec4(0.78f, 0.78f, 0.78f, 1.0f);
    // Leaving here also skips DrawControl, so a field with an invisible graphic shows neither text
    // nor caret.
    if (color.a <= 0.0f)
        return;

    if (const auto* image = dynamic_cast<const Engine::Image*>(&graphic)) {
        // Vector pictures are rasterised for the pixels they cover.
        const float drawn =
            PixelsPerUnit(corners, rect.height, projection, size) * std::max(rect.width, rect.height);
        // The size asked for is the longer side in output pixels: 200 by 100 units at 2 pixels per
        // unit asks for 400.
        const GLuint texture = _textures.Get(image->Sprite(), drawn);
        const auto border = ProceduralTextures::SliceBorder(image->Sprite());
        // Empty rectangles are kept out of Sliced, which divides by both sides. They and sprites
        // without a border take the plain path below.
        if (image->Type() == Engine::ImageType::Sliced && border && rect.width > 0.0f && rect.height > 0.0f) {
            // Sprites are drawn at one canvas unit per sprite pixel.
            Sliced(rect.Size(), *border * kSpritePixels, *border, _patches);
            const auto& patches = _patches;
            for (std::size_t i = 0; i + 2 < patches.size(); i += 3) {
                // The vertical texture coordinate is turned over: the rectangle's top edge, share
                // 1, reads coordinate 0.
                const auto v = [&](const std::pair<glm::vec2, glm::vec2>& p) {
                    return UiPainter::Vertex{Map(corners, p.first), {p.second.x, 1.0f - p.second.y}, color};
                };
                _painter.Triangle(texture, false, v(patches[i]), v(patches[i + 1]), v(patches[i + 2]));
            }
            // Returning here keeps the plain path from drawing the image a second time over its
            // patches.
            return DrawControl(graphic, control, corners, rect, color, projection, size);
        }
        if (image->Type() == Engine::ImageType::Filled)
            FillGeometry::Triangles(FillGeometry::Of(*image), _fill);
        const std::vector<glm::vec2>& tris =
            image->Type() == Engine::ImageType::Filled ? _fill : FillGeometry::Full();
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            // The same share gives position and texture coordinate, so a partial fill crops the
            // picture instead of squeezing it.
            const auto v = [&](glm::vec2 t) {
                return UiPainter::Vertex{Map(corners, t), {t.x, 1.0f - t.y}, color};
            };
            _painter.Triangle(texture, false, v(tris[i]), v(tris[i + 1]), v(tris[i + 2]));
        }
    } else if (const auto* label = dynamic_cast<const Engine::Text*>(&graphic)) {
        // One style kept for every label, so that the font's name is copied into storage it already has.
        TextPainter::Style& style = _labelStyle;
        style.font = label->Font();
        style.fontSize = static_cast<float>(label->FontSize());
        style.alignment = label->Alignment();
        style.color = color;
        _text.Draw(label->GetText(), corners, rect.Size(),
                   PixelsPerUnit(corners, rect.height, projection, size), style, label);
    }

    DrawControl(graphic, control, corners, rect, color, projection, size);
}

void UiRenderer::DrawControl(const Engine::Graphic&, const Engine::Selectable* control,
                             const std::array<glm::vec3, 4>& corners, const Engine::UiRect& rect,
                             glm::vec4 color, const glm::mat4& projection, glm::ivec2 size) {
    if (!control)
        return;
    if (const auto* field = dynamic_cast<const Engine::InputField*>(control)) {
        // The field shows its own value, inset from its edges, and a blinking caret while edited.
        const float pad = rect.height * 0.2f;
        const glm::vec2 inner(rect.width - 2 * pad, rect.height);
        // World-space step for one rectangle unit along the bottom edge, so the padding follows
        // the canvas's scale and rotation.
        const glm::vec3 right = (corners[3] - corners[0]) / rect.width;
        const std::array<glm::vec3, 4> inset{corners[0] + right * pad, corners[1] + right * pad,
                                             corners[2] - right * pad, corners[3] - right * pad};
        TextPainter::Style style;
        style.fontSize = rect.height * 0.5f;
        style.alignment = Engine::TextAnchor::MiddleLeft;
        style.color = glm::vec4(0.12f, 0.12f, 0.15f, color.a);
        style.wrap = false;
        const float end = _text.Draw(field->Text(), inset, inner,
                                     PixelsPerUnit(inset, inner.y, projection, size), style, field);
        // Unscaled time keeps the caret blinking when the time scale is zero. It shows for the
        // first 0.55 of each second.
        const bool blinkOn = std::fmod(Engine::Time::UnscaledTime(), 1.0) < 0.55;
        if (field->IsFocused() && blinkOn) {
            // Text longer than the field leaves the caret at the right edge. With an inner width
            // of 280, an end of 140 gives x = 0.5.
            const float x = std::min(end, inner.x) / inner.x;
            const float w = 2.0f / inner.x;
            const std::array<glm::vec3, 4> caret{Map(inset, {x, 0.2f}), Map(inset, {x, 0.8f}),
                                                 Map(inset, {x + w, 0.8f}), Map(inset, {x + w, 0.2f})};
            _painter.Quad(_textures.White(), false, caret, {0, 0}, {1, 1}, style.color);
        }
    } else if (const auto* slider = dynamic_cast<const Engine::Slider*>(control)) {
        const float t = slider->NormalizedValue();
        const glm::vec4 fill(0.25f, 0.62f, 0.95f, color.a);
        const std::array<glm::vec3, 4> bar{Map(corners, {0, 0.3f}), Map(corners, {0, 0.7f}),
                                           Map(corners, {t, 0.7f}), Map(corners, {t, 0.3f})};
        _painter.Quad(_textures.White(), false, bar, {0, 0}, {1, 1}, fill);
        // Half the handle's width as a share of the slider's width, making the handle a square as
        // tall as the slider. For 200 by 20 it is 0.05, so the handle is 20 units wide and hangs
        // over by half at either end.
        const float knob = rect.height / rect.width * 0.5f;
        const std::array<glm::vec3, 4> handle{Map(corners, {t - knob, 0}), Map(corners, {t - knob, 1}),
                                              Map(corners, {t + knob, 1}), Map(corners, {t + knob, 0})};
        _painter.Quad(_textures.Get("Circle"), false, handle, {0, 0}, {1, 1}, glm::vec4(1, 1, 1, color.a));
    }
}

} // namespace Desktop
