/*
 * Passes gravity and overlap queries on to the current engine's physics world, so each engine has
 * its own gravity.
 */
#include "platform/physics/Physics.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace dm {

Vec3 Gravity() {
    return Engine::Current().physics->gravity;
}

void SetGravity(Vec3 gravity) {
    Engine::Current().physics->gravity = gravity;
}

std::vector<Ref<Collider>> CollidersWithin(Vec3 center, float radius, LayerMask layers) {
    return Engine::Current().physics->CollidersWithin(center, radius, layers);
}

} // namespace dm
