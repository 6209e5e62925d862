/*
 * Builds one program for each kind of shader by putting a preamble of defines before the same two
 * sources, and sets its uniforms. A step that fails throws with the driver's log. The setters act
 * on whichever program is in use, so `Use` must come before `Set`, as it does for a shader fetched
 * from `Shaders`.
 */
#include "platform/render/Shader.h"

#include "platform/device/Assets.h"
#include "platform/render/MeshRenderer.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <stdexcept>

namespace dm {
namespace {

std::string Preamble(ShaderKind kind) {
    // Indexed by `ShaderKind::Surface`, so the order must match the enumerators; `at` throws for
    // one that has no name here.
    constexpr std::array kSurfaceNames{"UNLIT", "LIT", "GRASS", "FLAT", "OUTLINE"};
    return fmt::format("#version 300 es\n#define MAX_BONES {}\n#define {}\n{}{}#line 1\n", kMaxBones,
                       kSurfaceNames.at(static_cast<std::size_t>(kind.surface)),
                       kind.textured ? "#define TEXTURED\n" : "", kind.skinned ? "#define SKINNED\n" : "");
}

/// Throws the object's log if `step` failed on it.
void Check(GLuint object, GLenum step, decltype(glGetShaderiv) getStatus,
           decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, step, &succeeded);
    if (succeeded == GL_FALSE) {
        std::array<char, 512> log{};
        // A log of more than 511 characters is cut short.
        getLog(object, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("cannot build the shaders: {}", log.data()));
    }
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives on until its program lets go, so
    // its status can still be read below.
    glDeleteShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

} // namespace

Shader::Shader(ShaderKind kind) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, Preamble(kind) + ReadAsset("shaders/surface.vert"));
    Attach(program, GL_FRAGMENT_SHADER, Preamble(kind) + ReadAsset("shaders/surface.frag"));
    glLinkProgram(program);
    Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

Shader::~Shader() {
    glDeleteProgram(program);
}

GLint Shader::Location(const char* name) {
    // The map keeps a view of the name and not a copy, which is why names must be literals. An
    // absent uniform is remembered as -1, which OpenGL ignores when it is set.
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(program, name);
    return entry->second;
}

void Shader::Set(const char* name, Vec2 value) {
    glUniform2f(Location(name), value.x, value.y);
}

void Shader::Set(const char* name, Vec3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Shader::Set(const char* name, Color value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Shader::Set(const char* name, std::span<const Mat4> values) {
    // An empty span has no first matrix to point at, so the uniform is left as it was.
    if (!values.empty())
        glUniformMatrix4fv(Location(name), static_cast<GLsizei>(values.size()), GL_FALSE,
                           glm::value_ptr(values[0]));
}

} // namespace dm
