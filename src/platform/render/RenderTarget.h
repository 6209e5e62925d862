#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Gl.h"

namespace dm {

/// A framebuffer of our own, of any size, that can be read back. Making one binds it.
class RenderTarget {
public:
    /// Throws `std::runtime_error` if the driver cannot give one.
    RenderTarget(glm::ivec2 size, int samples);

    Bitmap Read() const;

private:
    glm::ivec2 size;
    GlRenderbuffer color;
    GlRenderbuffer depthAndStencil;
    GlFramebuffer framebuffer;
};

} // namespace dm
