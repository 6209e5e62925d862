#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <cstdint>

namespace dm {

class Body;

/// A set of collision layers, one bit each. The game names the bits.
using LayerMask = std::uint32_t;

/// A shape that follows its object's position, rotation and scale. Code may change any field at any time and
/// switch it with `SetEnabled`. With a `Body` on the same object it moves and meets others; without, it is
/// met.
class Collider : public Component {
public:
    enum class Shape {
        Box,
        Sphere,
        Capsule,  ///< along the local y axis
        Cylinder, ///< along the local y axis
        Plane,    ///< level and endless, at the height of its centre
        Patch,    ///< the part of a plane within `size.x` by `size.z`; there it takes the plane's place
    };

    Shape shape = Shape::Box;
    Vec3 center{0};      ///< in the object's own frame
    Vec3 size{1};        ///< full extents of a box or patch
    float radius = 0.5F; ///< of a sphere, capsule or cylinder
    float height = 1;    ///< of a capsule, with both caps, or of a cylinder

    bool isZone = false; ///< a zone reports what passes through it; a solid stops it
    LayerMask layer = 0; ///< what this collider is, for others' `meets` and for queries
    LayerMask meets = 0; ///< the layers of the bodies that it stops or reports

    // A moving sphere has no material: these apply as they are.
    float bounciness = 0;
    float friction = 0;

    Collider& Box(Vec3 fullSize, Vec3 localCenter = Vec3{0});
    Collider& Sphere(float sphereRadius, Vec3 localCenter = Vec3{0});
    Collider& Capsule(float capsuleRadius, float fullHeight, Vec3 localCenter = Vec3{0});
    Collider& Cylinder(float cylinderRadius, float fullHeight);
    Collider& Plane();
    Collider& Patch(float width, float length);
    Collider& Zone(LayerMask reports);
    Collider& Solid(LayerMask stops, float surfaceBounciness, float surfaceFriction);
    Collider& OnLayer(LayerMask ownLayer);

    /// The body on the same object, if any.
    Ref<Body> AttachedBody() const;
    Vec3 WorldCenter() const;

private:
    void Wake() override;
    void Disable() override;
};

/// A touch between a moving body and a solid, as one of the two sees it.
struct Contact {
    Collider& other;
    Vec3 point;
    Vec3 normal; ///< from the other collider towards this one
};

} // namespace dm
