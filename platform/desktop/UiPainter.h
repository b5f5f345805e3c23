// UiPainter: batched, blended 2D triangles for the UI and the ad overlay. Vertices carry position
// (screen pixels, or world units for world-space canvases; the projection given to Begin decides),
// texture coordinates and a colour. A batch is drawn when the texture or its kind changes: RGBA textures
// tint by the colour, glyph atlases (one channel) give the colour's coverage.
#pragma once

#include "desktop/GlProgram.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <vector>

namespace Desktop {

class UiPainter {
public:
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec2 uv{0.0f};
        glm::vec4 color{1.0f};
    };

    UiPainter();
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    void Begin(const glm::mat4& projection, GLuint whiteTexture);
    void Triangle(GLuint texture, bool coverage, const Vertex& a, const Vertex& b, const Vertex& c);
    // Corners bottom-left, top-left, top-right, bottom-right; uv spans (uvMin, uvMax) over them.
    void Quad(GLuint texture, bool coverage, const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin,
              glm::vec2 uvMax, glm::vec4 color);
    // An untextured axis-aligned rectangle (min corner, size).
    void Fill(glm::vec2 min, glm::vec2 size, glm::vec4 color);
    void End();

    [[nodiscard]] int DrawCalls() const { return _drawCalls; }
    void ResetCounters() { _drawCalls = 0; }

private:
    void Flush();
    void Switch(GLuint texture, bool coverage);

    std::unique_ptr<GlProgram> _program;
    GLuint _vao = 0, _vbo = 0;
    std::vector<Vertex> _vertices;
    GLuint _texture = 0;
    GLuint _white = 0;
    bool _coverage = false;
    int _drawCalls = 0;
};

} // namespace Desktop
