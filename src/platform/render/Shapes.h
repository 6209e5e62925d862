#pragma once

#include "platform/render/Mesh.h"

#include <functional>
#include <vector>

/// White meshes to build models from. Curved shapes have smooth normals, and uv runs once over each.
namespace dm::shapes {

/// A flat quad from its corners: top left, top right, bottom right, bottom left as seen from its front.
Mesh Quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft);

/// A flat convex polygon from its corners, clockwise as seen from its front.
Mesh Polygon(const std::vector<Vec3>& corners);

Mesh Box(Vec3 centre, Vec3 size);

/// A smooth sheet of `columns` x `rows` quads through `point(u, v)`, both from 0 to 1. Seen from its front,
/// u runs to the right and v downward.
Mesh Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

/// A horizontal cross-section of a loft.
struct Ring {
    float height = 0;
    float halfWidth = 0; ///< Along x.
    float halfDepth = 0; ///< Along z.
    float shift = 0;     ///< Moves the ring along z.
};

/// Joins rings, listed upward or downward, into a skin round the y axis; a ring of no size closes an end.
/// `squareness` 2 gives ellipses and more gives rounded boxes. Vertex `ring * (sides + 1) + side` lies
/// `side / sides` of a turn from the back (-z) towards +x.
Mesh Loft(const std::vector<Ring>& rings, int sides, float squareness = 2);

/// Spins an outline of (radius, height) points round the y axis.
Mesh Lathe(const std::vector<Vec2>& outline, int sides);

Mesh Ellipsoid(Vec3 centre, Vec3 radii, int sides = 10, int bands = 6);

/// A pipe along two or more points, closed at both ends.
Mesh Tube(const std::vector<Vec3>& points, float radius, int sides = 6);

} // namespace dm::shapes
