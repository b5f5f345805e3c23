// Renderbuffers only: nothing samples the result, it is read back once.
#include "desktop/Framebuffer.h"

namespace Desktop {

// Builds a colour and a depth-stencil renderbuffer, attaches both and records whether GL accepts
// the result, which the caller checks before drawing. Drawing goes between Bind and BindDefault,
// and Read copies the colour back to memory. A GL context must be current throughout, destruction
// included.
Framebuffer::Framebuffer(glm::ivec2 size) : _size(size) {
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glGenRenderbuffers(1, &_color);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    _complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Framebuffer::~Framebuffer() {
    glDeleteRenderbuffers(1, &_depth);
    glDeleteRenderbuffers(1, &_color);
    glDeleteFramebuffers(1, &_fbo);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
}

void Framebuffer::BindDefault() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RgbaImage Framebuffer::Read() const {
    RgbaImage image;
    image.width = _size.x;
    image.height = _size.y;
    image.pixels.resize(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    // Rows are packed without padding to match the buffer: 3x2 pixels take 24 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL returns the bottom row first, so the rows are flipped to put the top one first.
    PngFile::FlipRows(image);
    // The scene writes alpha below one where it blends; a screenshot is opaque.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return image;
}

} // namespace Desktop
