/*
 * Holds the geometries of colliders and the movers of bodies, and advances the bodies step by
 * step. Colliders and bodies are added as they wake; the dead ones are cleared only at the start
 * of a step, so the lists never shrink while movers run. Spheres move first, then the rigid
 * bodies. Contacts and zone crossings go through `Report` to the components on both objects.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/RigidBodies.h"
#include "platform/physics/SphereMover.h"
#include "platform/scene/SceneObject.h"

namespace dm {
namespace {

// Calls one handler on each component of the object that owns `own`.
template <class Call, class Argument>
void CallComponents(Call call, const Collider& own, const Collider& other, Argument&& argument) {
    const SceneObject& object = own.Object();
    // By index, because a handler may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        // Checked before each call, since the handler before it may have switched this object off
        // or destroyed the other collider.
        if (!object.IsActive() || other.IsDestroyed()) return;
        (*object.Components()[i].*call)(argument);
    }
}

} // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    geometries.push_back(std::make_unique<Geometry>(collider));
}

void PhysicsWorld::Add(Body& body) {
    if (body.motion != Body::Motion::Tumbling) {
        movers.push_back(std::make_unique<SphereMover>(*this, body));
        return;
    }
    // Made for the first tumbling body, so a world without any does no rigid-body work.
    if (!rigidBodies) rigidBodies = std::make_unique<RigidBodies>(*this);
    rigidBodies->Add(body);
}

void PhysicsWorld::Forget(const Collider& collider) {
    for (const auto& mover : movers) mover->Forget(collider);
    if (rigidBodies) rigidBodies->Forget(collider);
}

// Movers and geometries stay in their lists until the next step finds them gone.
void PhysicsWorld::Reset() {
    gravity = kEarthGravity;
    rigidBodies.reset();
}

void PhysicsWorld::Step(float seconds) {
    std::erase_if(movers, [](const auto& mover) { return mover->IsGone(); });
    std::erase_if(geometries, [](const auto& geometry) { return !geometry->collider; });

    // A body that a handler makes now waits for the next step, so that its start call comes first.
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows inside the loop.
    for (std::size_t i = 0, count = movers.size(); i < count; ++i) movers[i]->Step(seconds);
    if (rigidBodies) rigidBodies->Step(seconds);
}

// The result is up to date at the time of the call, but does not follow later changes. It stays in
// place as the list grows, and goes in the first step after its collider has.
Geometry& PhysicsWorld::GeometryOf(const Collider& collider) {
    for (const auto& geometry : geometries) {
        if (geometry->collider.Get() != &collider) continue;
        geometry->Update();
        return *geometry;
    }
    throw std::logic_error("the collider of " + collider.Object().Name() + " is not in the world");
}

std::vector<Ref<Collider>> PhysicsWorld::CollidersWithin(Vec3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (const auto& geometry : geometries) {
        const Ref<Collider>& collider = geometry->collider;
        if (!collider || !collider->IsLive() || (collider->layer & layers) == 0) continue;
        // Objects may have moved since the last step, so each candidate catches up before it is
        // tested.
        geometry->Update();
        if (geometry->Overlaps(center, radius)) found.push_back(collider);
    }
    // Distance is to a collider's centre, not its surface. Equally distant ones keep the order in
    // which they were added.
    std::stable_sort(found.begin(), found.end(), [center](const auto& a, const auto& b) {
        return Distance(a->WorldCenter(), center) < Distance(b->WorldCenter(), center);
    });
    return found;
}

void PhysicsWorld::Report(ZoneCall call, Collider& mover, Collider& zone) {
    // The mover's side hears first. If its handlers destroy the zone's collider or switch its
    // object off, the second call does nothing.
    CallComponents(call, mover, zone, zone);
    CallComponents(call, zone, mover, mover);
}

void PhysicsWorld::Report(ContactCall call, Collider& mover, Collider& solid, Vec3 point, Vec3 normal) {
    CallComponents(call, mover, solid, Contact{solid, point, normal});
    // The normal points towards the side being told: a ball on a floor gets it upwards, the floor
    // downwards.
    CallComponents(call, solid, mover, Contact{mover, point, -normal});
}

} // namespace dm
