#pragma once

#include "art/figure/Palette.h"
#include "platform/animation/Rig.h"
#include "platform/render/Mesh.h"

#include <functional>
#include <initializer_list>

// Tools for modelling a figure in its bind pose.
namespace dm::art {

/// A piecewise straight curve through (x, y) points in rising order of x, level beyond its ends.
float Profile(std::initializer_list<Vec2> points, float x);

/// `count` points along a path, for a tube; `point` is given fractions from 0 to 1.
std::vector<Vec3> Path(int count, const std::function<Vec3(float)>& point);

template <class Slot>
Mesh Colored(Mesh mesh, Slot slot) {
    return mesh.MapTo(SwatchUv(slot));
}

/// Gives each triangle its own corners and maps them by `uv`, which sees the corner and the triangle's
/// centre, so that colours meet in crisp edges.
Mesh MappedByFace(const Mesh& mesh, const std::function<Vec2(Vec3 corner, Vec3 centre)>& uv);

/// Darkens by (height, brightness) points: under a hem, a sleeve, a chin.
Mesh Shaded(Mesh mesh, std::initializer_list<Vec2> brightness);

Mesh Rigid(Mesh mesh, Bone bone);

/// Skins a mesh to a chain of bones listed from the top down. `heights` are the joints between them, and the
/// weights blend over `blend` metres either side of each.
Mesh Jointed(Mesh mesh, std::initializer_list<Bone> chain, std::initializer_list<float> heights, float blend);

/// A part on the right of the body, together with its twin on the left bones.
Mesh BothSides(Mesh right);

/// Shares the vertices that are alike in everything.
Mesh Welded(const Mesh& mesh);

} // namespace dm::art
