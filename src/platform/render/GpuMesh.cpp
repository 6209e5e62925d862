/*
 * Copies triangles into OpenGL buffers and draws them. The vertex array remembers the attribute
 * layout and the index buffer, so drawing only has to bind it. Meshes are indexed and go with
 * Draw; the painter's corners have no indices and go with DrawCorners.
 */
#include "platform/render/GpuMesh.h"

#include <algorithm>
#include <cstddef>

namespace dm {
namespace {

/// The locations that the vertex shader declares.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kGloss, kSecondBoneWeight, kBones };

// The attribute is tied to whichever array buffer is bound at the call, so Fill must run first.
template <class Corner>
void Describe(Attribute attribute, GLint count, std::size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
    const void* const start = reinterpret_cast<const void*>(offset);
    // GL_FALSE passes bytes on unscaled: bone 3 reaches the shader as 3.0, not 3 / 255.
    glVertexAttribPointer(attribute, count, type, GL_FALSE, sizeof(Corner), start);
}

template <class T>
void Fill(GLenum target, const GlBuffer& buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

// A sphere round the bounding box, not the tightest one: a cube with sides of 2 gives a radius of
// about 1.73. An empty mesh gives radius 0 at the origin.
BoundingSphere BoundsOf(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    Vec3 low = mesh.vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {(low + high) / 2.0F, glm::distance(low, high) / 2};
}

} // namespace

void GpuMesh::Upload(const Mesh& mesh, GLenum usage) {
    // Bound first because the index buffer binding and the attributes are recorded in the bound
    // vertex array.
    glBindVertexArray(layout.Id());
    Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
    Describe<Vertex>(kPosition, 3, offsetof(Vertex, position));
    Describe<Vertex>(kNormal, 3, offsetof(Vertex, normal));
    Describe<Vertex>(kUv, 2, offsetof(Vertex, uv));
    Describe<Vertex>(kColor, 4, offsetof(Vertex, color));
    Describe<Vertex>(kGloss, 1, offsetof(Vertex, gloss));
    Describe<Vertex>(kSecondBoneWeight, 1, offsetof(Vertex, secondBoneWeight));
    Describe<Vertex>(kBones, 2, offsetof(Vertex, bones), GL_UNSIGNED_BYTE);
    indexCount = static_cast<GLsizei>(mesh.indices.size());
    // Covers the vertices as uploaded, before any bone moves them.
    bounds = BoundsOf(mesh);
}

void GpuMesh::Upload(const std::vector<PaintVertex>& corners) {
    glBindVertexArray(layout.Id());
    // Leaves the index count and the bounds untouched.
    Fill(GL_ARRAY_BUFFER, vertices, corners, GL_STREAM_DRAW);
    Describe<PaintVertex>(kPosition, 2, offsetof(PaintVertex, position));
    Describe<PaintVertex>(kUv, 2, offsetof(PaintVertex, uv));
    Describe<PaintVertex>(kColor, 4, offsetof(PaintVertex, color));
}

void GpuMesh::Draw() const {
    glBindVertexArray(layout.Id());
    // The null pointer means offset 0 in the index buffer.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::DrawCorners(int first, int count) const {
    glBindVertexArray(layout.Id());
    // `first` and `count` are in corners, three to a triangle.
    glDrawArrays(GL_TRIANGLES, first, count);
}

} // namespace dm
