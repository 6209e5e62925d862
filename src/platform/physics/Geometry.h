#pragma once

#include "platform/physics/Collider.h"

#include <memory>
#include <optional>

class btCollisionShape;

namespace dm {

/// A sphere on its way from one point to another.
struct SpherePath {
    Vec3 from;
    Vec3 to;
    float radius;
};

struct SweepHit {
    float fraction; ///< of the path
    Vec3 normal;    ///< out of the surface
};

/// A collider as it stands in the world, and the questions that can be asked of its shape.
class Geometry {
public:
    explicit Geometry(Collider& collider) : collider(collider) {}

    /// Catches up with the collider's fields and its object. Call it before the questions below.
    void Update();

    /// A quick test: false only if the path cannot touch the shape.
    bool IsNear(const SpherePath& path) const;
    /// Whether a sphere overlaps the shape. A plane counts as solid below.
    bool Overlaps(Vec3 center, float radius) const;
    /// Where the sphere first touches the shape while moving towards it.
    std::optional<SweepHit> Sweep(const SpherePath& path) const;
    /// Whether a point lies over or under a patch.
    bool Covers(Vec3 point) const;

    Vec3 Position() const { return position; }
    Quat Rotation() const { return rotation; }
    const std::shared_ptr<btCollisionShape>& BulletShape() const { return bulletShape; }

    const Ref<Collider> collider;

private:
    bool IsLevel() const { return shape == Collider::Shape::Plane || shape == Collider::Shape::Patch; }
    std::optional<SweepHit> SweepToLevel(const SpherePath& path) const;

    Collider::Shape shape = Collider::Shape::Box;
    Vec3 halfSize{0};
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 low{0};
    Vec3 high{0};
    std::shared_ptr<btCollisionShape> bulletShape;
};

} // namespace dm
