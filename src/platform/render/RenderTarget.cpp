/*
 * Builds an offscreen framebuffer from a color and a depth and stencil buffer, and copies its
 * picture into a bitmap.
 */
#include "platform/render/RenderTarget.h"

#include <fmt/format.h>

#include <stdexcept>

namespace dm {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    const auto attach = [&](const GlRenderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("cannot draw a picture of {} x {} pixels", size.x, size.y));
}

Bitmap RenderTarget::Read() const {
    // A multisampled framebuffer cannot be read directly, so the picture is first resolved into
    // one without samples. Making that target binds it for drawing, and the next line rebinds only
    // the reading side.
    const RenderTarget resolved(size, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.framebuffer.Id());

    Bitmap picture(size.x, size.y);
    std::uint8_t* row = picture.Bytes();
    // OpenGL counts rows from the bottom, so the top row is read first.
    for (int y = size.y - 1; y >= 0; --y) {
        glReadPixels(0, y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
        // Blending may have left any alpha behind, so the picture is made opaque.
        for (int x = 0; x < size.x; ++x, row += 4) row[3] = 255;
    }
    return picture;
}

} // namespace dm
