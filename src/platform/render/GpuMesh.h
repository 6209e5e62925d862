#pragma once

#include "platform/render/Frustum.h"
#include "platform/render/Gl.h"
#include "platform/render/Mesh.h"
#include "platform/render/Painter.h"

namespace dm {

/// Triangles on the graphics card.
class GpuMesh {
public:
    /// `usage` tells the driver whether the triangles stay or are replaced every frame.
    void Upload(const Mesh& mesh, GLenum usage);
    void Upload(const std::vector<PaintVertex>& corners);

    void Draw() const;
    /// Draws some of the painter's corners.
    void DrawCorners(int first, int count) const;

    const BoundingSphere& Bounds() const { return bounds; }

private:
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei indexCount = 0;
    BoundingSphere bounds;
};

} // namespace dm
