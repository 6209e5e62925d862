/*
 * Builds and edits indexed triangle lists. Each run of three indices is one triangle, and their
 * order decides which way it faces, so mirroring or inverting a mesh must also reverse that order.
 * Smooth and Facet compute normals from the current positions and replace whatever normals were
 * there.
 */
#include "platform/render/Mesh.h"

#include <glm/matrix.hpp>

#include <cmath>
#include <map>
#include <utility>

namespace dm {
namespace {

/// As long as twice the triangle's area, so that sums favour the larger faces.
Vec3 FaceNormal(const Mesh& mesh, std::size_t firstIndex) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[firstIndex + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

Vec3 UnitOrUp(Vec3 direction) {
    const float length = glm::length(direction);
    // A triangle without area has no direction, and dividing by its zero length would give NaN.
    return length > 0 ? direction / length : Vec3{0, 1, 0};
}

void ReverseWinding(Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

/// Equal for positions that differ only by rounding, as along the seam of a loft.
std::array<long, 3> WeldKey(Vec3 position) {
    constexpr float kStepsPerMetre = 9973;
    // Steps of about 0.1 mm: 1.0 and 1.00001 both round to 9973, while 1.0001 gives 9974.
    const Vec3 scaled = position * kStepsPerMetre;
    return {std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
}

} // namespace

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The braces copy the corners first, so they may be references into this very list.
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Both triangles share the diagonal from a to c, so the corners must be given in order round
    // the quad.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Mesh& Mesh::Add(const Mesh& part) {
    // Taken before the insert: with 4 vertices present, the part's index 2 becomes 6. `part` must
    // be another mesh, as its lists are read while these grow.
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    for (const std::uint32_t index : part.indices) indices.push_back(index + offset);
    return *this;
}

Mesh& Mesh::Transform(const Mat4& transform) {
    const glm::mat3 linear{transform};
    // The inverse transpose keeps normals at right angles to stretched faces: doubling x turns (1,
    // 1, 0) into the direction (0.5, 1, 0). The transform must be invertible, so no scale may be
    // 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = Vec3{transform * Vec4{vertex.position, 1}};
        vertex.normal = UnitOrUp(forNormals * vertex.normal);
    }
    // A negative determinant means mirroring, which would otherwise turn each face inward.
    if (glm::determinant(linear) < 0) ReverseWinding(*this);
    return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Mesh& Mesh::Scale(Vec3 factors) {
    return Transform(ComposeMatrix(Vec3{0}, kNoRotation, factors));
}

Mesh& Mesh::Turn(Vec3 eulerDegrees) {
    return Transform(ComposeMatrix(Vec3{0}, FromEuler(eulerDegrees)));
}

Mesh& Mesh::Paint(Color color) {
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
}

Mesh& Mesh::MapTo(Vec2 uv) {
    for (Vertex& vertex : vertices) vertex.uv = uv;
    return *this;
}

Mesh& Mesh::Gloss(float strength) {
    for (Vertex& vertex : vertices) vertex.gloss = strength;
    return *this;
}

Mesh& Mesh::BindTo(int bone) {
    for (Vertex& vertex : vertices) {
        // Indices are stored as bytes, so `bone` must be within 0 to 255. With the second weight
        // at 0, the first bone takes everything.
        vertex.bones.fill(static_cast<std::uint8_t>(bone));
        vertex.secondBoneWeight = 0;
    }
    return *this;
}

Mesh& Mesh::Smooth() {
    // Map nodes stay in place as the map grows, so the pointers collected below remain valid.
    std::map<std::array<long, 3>, Vec3> sums;
    std::vector<Vec3*> sumOfVertex;
    for (const Vertex& vertex : vertices)
        sumOfVertex.push_back(&sums.try_emplace(WeldKey(vertex.position), 0).first->second);
    // i - i % 3 is the start of the triangle that index i belongs to: 7 gives 6. Each face is thus
    // added at each of its three corners.
    for (std::size_t i = 0; i < indices.size(); ++i) *sumOfVertex[indices[i]] += FaceNormal(*this, i - i % 3);
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].normal = UnitOrUp(*sumOfVertex[i]);
    return *this;
}

Mesh& Mesh::Facet() {
    Mesh faceted;
    // Reads the old lists until the end, since FaceNormal needs them. Two triangles sharing 4
    // vertices come out with 6, and vertices that no triangle uses disappear.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        std::array corners{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        for (Vertex& corner : corners) corner.normal = UnitOrUp(FaceNormal(*this, i));
        faceted.AddTriangle(corners[0], corners[1], corners[2]);
    }
    return *this = std::move(faceted);
}

Mesh& Mesh::TurnInsideOut() {
    // Normals and winding flip together, so that lighting and face culling agree on the front.
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    ReverseWinding(*this);
    return *this;
}

} // namespace dm
