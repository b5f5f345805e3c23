// Framebuffer: an offscreen colour and depth target of a fixed size, for screenshots that do not depend
// on the window's size or on a visible window.
#pragma once

#include "desktop/PngFile.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace Desktop {

class Framebuffer {
public:
    explicit Framebuffer(glm::ivec2 size);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    [[nodiscard]] bool Complete() const { return _complete; }
    [[nodiscard]] glm::ivec2 Size() const { return _size; }
    void Bind() const;
    static void BindDefault();
    // The colour buffer, rows top first.
    [[nodiscard]] RgbaImage Read() const;

private:
    glm::ivec2 _size;
    GLuint _fbo = 0, _color = 0, _depth = 0;
    bool _complete = false;
};

} // namespace Desktop
