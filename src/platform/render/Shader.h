#pragma once

#include "platform/render/Gl.h"
#include "platform/scene/Color.h"
#include "platform/scene/Math.h"

#include <map>
#include <span>
#include <string_view>

namespace dm {

/// Picks one build of the shader sources. Each build does only the work it needs, which is what keeps a
/// software renderer fast.
struct ShaderKind {
    enum class Surface { Unlit, Lit, Grass, Flat, Outline };

    Surface surface = Surface::Unlit;
    bool textured = false;
    bool skinned = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 it finds is the one a defaulted <=> compares with.
    auto operator<=>(const ShaderKind&) const = default;
};

/// A linked program from assets/shaders. Setting a uniform that its build leaves out does nothing.
class Shader {
public:
    /// Throws `std::runtime_error` with the compiler's words if the sources are bad.
    explicit Shader(ShaderKind kind);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    void Use() const { glUseProgram(program); }

    /// Names must be string literals.
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Color value);
    void Set(const char* name, const Mat4& value) { Set(name, std::span{&value, 1}); }
    void Set(const char* name, std::span<const Mat4> values);

private:
    GLint Location(const char* name);

    GLuint program;
    std::map<std::string_view, GLint> locations;
};

/// Builds each kind of shader when it is first needed.
class Shaders {
public:
    Shader& Use(ShaderKind kind) {
        Shader& shader = built.try_emplace(kind, kind).first->second;
        shader.Use();
        return shader;
    }

private:
    std::map<ShaderKind, Shader> built;
};

} // namespace dm
