/*
 * Takes the side planes out of a view-projection matrix and tests spheres against them; near and
 * far are not tested.
 */
#include "platform/render/Frustum.h"

#include <glm/matrix.hpp>

namespace dm {

BoundingSphere BoundingSphere::Transformed(const Mat4& transform) const {
    // The longest axis decides: scales of 1, 2 and 3 turn radius 1 into 3.
    const float stretch =
        std::max({Length(Vec3{transform[0]}), Length(Vec3{transform[1]}), Length(Vec3{transform[2]})});
    return {Vec3{transform * Vec4{centre, 1}}, radius * stretch};
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    // A visible point has -w <= x <= w and -w <= y <= w; each plane is one of these inequalities.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    // Unit normals make the dot product in Touches a true distance, comparable with a radius.
    for (Vec4& plane : planes) plane /= Length(Vec3{plane});
}

bool Frustum::Touches(const BoundingSphere& sphere) const {
    return std::all_of(planes.begin(), planes.end(), [&](Vec4 plane) {
        return glm::dot(plane, Vec4{sphere.centre, 1}) >= -sphere.radius;
    });
}

} // namespace dm
