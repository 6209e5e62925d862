/*
 * Ties the life of an OpenGL name to a C++ object that can be moved but not copied, so each name
 * is deleted once.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace dm {

/// Owns one OpenGL object, which `Generate` makes and `Delete` frees.
template <auto Generate, auto Delete>
class GlObject {
public:
    // Needs a current OpenGL context, as does the destructor.
    GlObject() { Generate(1, &id); }
    // The source keeps 0, a name that OpenGL's delete calls silently ignore.
    GlObject(GlObject&& other) noexcept : id(std::exchange(other.id, 0)) {}
    GlObject& operator=(GlObject&&) = delete;
    ~GlObject() { Delete(1, &id); }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void SetCapability(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

} // namespace dm
