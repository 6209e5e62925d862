#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dm {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};                          ///< (0, 0) is the texture's top left corner.
    Color color{1, 1, 1, 1};             ///< Multiplies the texture: a paint, or a grey that shades a fold.
    float gloss = 0;                     ///< Strength of the highlight under `Shading::Figure`.
    float secondBoneWeight = 0;          ///< The first bone takes the rest.
    std::array<std::uint8_t, 2> bones{}; ///< Indices into the renderer's bone matrices.
};

/// Triangles in main memory. A triangle (a, b, c) faces along cross(b - a, c - a), which in our left-handed
/// world means clockwise when seen from the front. The editing calls return the mesh so that they chain.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    Mesh& Add(const Mesh& part);

    /// A mirroring transform keeps the faces pointing outward.
    Mesh& Transform(const Mat4& transform);
    Mesh& Move(Vec3 offset);
    Mesh& Scale(Vec3 factors);
    Mesh& Turn(Vec3 eulerDegrees);

    Mesh& Paint(Color color);
    /// Points every vertex at one spot of the texture, such as a palette slot.
    Mesh& MapTo(Vec2 uv);
    Mesh& Gloss(float strength);
    /// Makes the whole mesh follow one bone.
    Mesh& BindTo(int bone);

    /// Averages the normals of the faces that meet at each position.
    Mesh& Smooth();
    /// Gives every triangle its own vertices and its own flat normal.
    Mesh& Facet();
    Mesh& TurnInsideOut();
};

} // namespace dm
