/*
 * Turns a torque impulse into spin, as if the collider were a solid sphere, and enters a waking
 * body in the physics world.
 */
#include "platform/physics/Body.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace dm {

void Body::AddTorqueImpulse(Vec3 impulse) {
    const Ref<Collider> collider = Object().Get<Collider>();
    // Mass 1 and radius 0.5 give 0.1, so an impulse of 1 adds 10 radians a second.
    const float inertia = 0.4F * mass * collider->radius * collider->radius; // of a solid sphere
    angularVelocity = ClampLength(angularVelocity + impulse / inertia, kMaxSpin);
}

void Body::Wake() {
    Engine::Current().physics->Add(*this);
}

} // namespace dm
