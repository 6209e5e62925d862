/*
 * Sets up a collider through chained calls and ties it to the current engine's physics world. The
 * setters only write fields: the world's geometry compares these with its own copy whenever it
 * updates, so nothing has to be told of a change.
 */
#include "platform/physics/Collider.h"

#include "platform/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"

namespace dm {

Collider& Collider::Box(Vec3 fullSize, Vec3 localCenter) {
    shape = Shape::Box;
    size = fullSize;
    center = localCenter;
    return *this;
}

Collider& Collider::Sphere(float sphereRadius, Vec3 localCenter) {
    shape = Shape::Sphere;
    radius = sphereRadius;
    center = localCenter;
    return *this;
}

Collider& Collider::Capsule(float capsuleRadius, float fullHeight, Vec3 localCenter) {
    shape = Shape::Capsule;
    radius = capsuleRadius;
    height = fullHeight;
    center = localCenter;
    return *this;
}

// Leaves `center` alone, as do the plane and the patch, so an earlier offset stays; the three
// shapes above replace it.
Collider& Collider::Cylinder(float cylinderRadius, float fullHeight) {
    shape = Shape::Cylinder;
    radius = cylinderRadius;
    height = fullHeight;
    return *this;
}

Collider& Collider::Plane() {
    shape = Shape::Plane;
    return *this;
}

Collider& Collider::Patch(float width, float length) {
    shape = Shape::Patch;
    // The patch has no thickness: its width runs along x and its length along z.
    size = {width, 0, length};
    return *this;
}

Collider& Collider::Zone(LayerMask reports) {
    isZone = true;
    meets = reports;
    return *this;
}

Collider& Collider::Solid(LayerMask stops, float surfaceBounciness, float surfaceFriction) {
    isZone = false;
    meets = stops;
    bounciness = surfaceBounciness;
    friction = surfaceFriction;
    return *this;
}

Collider& Collider::OnLayer(LayerMask ownLayer) {
    layer = ownLayer;
    return *this;
}

Ref<Body> Collider::AttachedBody() const {
    return Object().Get<Body>();
}

Vec3 Collider::WorldCenter() const {
    return Object().LocalToWorld(center);
}

void Collider::Wake() {
    Engine::Current().physics->Add(*this);
}

// Only movers and rigid bodies are told. The geometry stays listed in the world, where queries
// pass over a collider that is not live.
void Collider::Disable() {
    Engine::Current().physics->Forget(*this);
}

} // namespace dm
