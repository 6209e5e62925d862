#pragma once

#include "platform/scene/Math.h"

#include <array>

namespace dm {

struct BoundingSphere {
    Vec3 centre{0};
    float radius = 0;

    /// A sphere that holds this one after `transform`.
    BoundingSphere Transformed(const Mat4& transform) const;
};

/// The four sides of what a viewpoint sees, for skipping what lies outside.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    bool Touches(const BoundingSphere& sphere) const;

private:
    std::array<Vec4, 4> planes; ///< Facing inward.
};

} // namespace dm
