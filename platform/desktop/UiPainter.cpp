// One streaming vertex buffer, refilled per batch.
#include "desktop/UiPainter.h"

#include <cstddef>

namespace Desktop {

namespace {

// Collects coloured, textured triangles on the CPU and draws them in batches. Begin sets the GL
// state and the projection, Fill and Quad reduce to Triangle, and End sends what is left.
// Consecutive triangles with the same texture and coverage mode share a draw call; a change of
// either makes Switch flush first, so the submission order is also the painting order. Drawing
// calls belong between Begin and End.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// In coverage mode the red channel scales only the alpha, as glyph masks need: alpha 0.5 with red
// 0.5 gives 0.25. Otherwise the texel multiplies the whole colour.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 oColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    oColor = uCoverage == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

} // namespace

UiPainter::UiPainter() {
    _program = std::make_unique<GlProgram>("ui", kVertex, kFragment);
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    // The vertex array records the attribute layout together with the buffer bound at each pointer
    // call, so both must be bound before the pointers are set. The attribute numbers match the
    // locations in the vertex shader.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

UiPainter::~UiPainter() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void UiPainter::Begin(const glm::mat4& projection, GLuint whiteTexture) {
    _white = whiteTexture;
    _texture = whiteTexture;
    _coverage = false;
    _vertices.clear();
    glDisable(GL_DEPTH_TEST);
    // Bottom-left, top-left, top-right turns clockwise when y points up, which GL by default takes
    // for a back face, so culling could remove the quads.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up in the target: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program->Use();
    _program->Set("uProjection", projection);
    _program->Set("uTexture", 0);
}

void UiPainter::Switch(GLuint texture, bool coverage) {
    if (texture != _texture || coverage != _coverage) {
        // Flush draws with the stored texture and mode, so the waiting triangles must go out
        // before either is replaced.
        Flush();
        _texture = texture;
        _coverage = coverage;
    }
}

void UiPainter::Triangle(GLuint texture, bool coverage, const Vertex& a, const Vertex& b, const Vertex& c) {
    Switch(texture, coverage);
    _vertices.insert(_vertices.end(), {a, b, c});
}

void UiPainter::Quad(GLuint texture, bool coverage, const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin,
                     glm::vec2 uvMax, glm::vec4 color) {
    // uvMin belongs to the bottom-left corner here, so v grows upwards. TextPainter needs the
    // opposite and builds its own triangles.
    const Vertex bl{corners[0], uvMin, color};
    const Vertex tl{corners[1], {uvMin.x, uvMax.y}, color};
    const Vertex tr{corners[2], uvMax, color};
    const Vertex br{corners[3], {uvMax.x, uvMin.y}, color};
    Triangle(texture, coverage, bl, tl, tr);
    Triangle(texture, coverage, bl, tr, br);
}

void UiPainter::Fill(glm::vec2 min, glm::vec2 size, glm::vec4 color) {
    const glm::vec2 max = min + size;
    // The white texture leaves the vertex colour unchanged when multiplied, so plain fills use the
    // same shader and can batch together.
    Quad(_white, false,
         {glm::vec3(min, 0), glm::vec3(min.x, max.y, 0), glm::vec3(max, 0), glm::vec3(max.x, min.y, 0)},
         {0, 0}, {1, 1}, color);
}

void UiPainter::Flush() {
    if (_vertices.empty() || !_program->Valid())
        return;
    _program->Set("uCoverage", _coverage ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // Respecifying the whole buffer lets the driver hand out new storage instead of waiting for a
    // draw that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    _vertices.clear();
    ++_drawCalls;
}

void UiPainter::End() {
    Flush();
    glBindVertexArray(0);
    // Depth testing and face culling stay off after this, so a pass that follows has to enable
    // what it needs.
    glDisable(GL_BLEND);
}

} // namespace Desktop
