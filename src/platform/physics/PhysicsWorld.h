#pragma once

#include "platform/physics/Geometry.h"
#include "platform/physics/Physics.h"

#include <memory>
#include <vector>

namespace dm {

class RigidBodies;
class SphereMover;

/// Knows every collider and body of the run, steps the bodies, and makes the zone and contact calls.
class PhysicsWorld {
public:
    using ZoneCall = void (Component::*)(Collider&);
    using ContactCall = void (Component::*)(const Contact&);
    static constexpr ZoneCall kZoneEnter = &Component::ZoneEnter;
    static constexpr ZoneCall kZoneStay = &Component::ZoneStay;
    static constexpr ZoneCall kZoneExit = &Component::ZoneExit;
    static constexpr ContactCall kContactStart = &Component::ContactStart;
    static constexpr ContactCall kContactDuring = &Component::ContactDuring;
    static constexpr ContactCall kContactEnd = &Component::ContactEnd;

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Add(Body& body);
    /// Drops a collider's zones and contacts with no exit or end call: it was switched off or destroyed.
    void Forget(const Collider& collider);
    /// Readies the world for a new scene.
    void Reset();
    void Step(float seconds);

    std::vector<Ref<Collider>> CollidersWithin(Vec3 center, float radius, LayerMask layers);

    /// Visits the live colliders that meet a layer, up to date and in the order in which they woke.
    /// The visitor must make no calls to components.
    template <class Visitor>
    void ForEachMeeting(LayerMask layer, Visitor visit) {
        for (const auto& geometry : geometries) {
            const Collider* collider = geometry->collider.Get();
            if (!collider || (collider->meets & layer) == 0 || !collider->IsLive()) continue;
            geometry->Update();
            visit(*geometry);
        }
    }
    Geometry& GeometryOf(const Collider& collider);

    /// Makes a call on both colliders' objects, the moving one's first, for as long as both exist.
    static void Report(ZoneCall call, Collider& mover, Collider& zone);
    static void Report(ContactCall call, Collider& mover, Collider& solid, Vec3 point, Vec3 normal);
    /// What has been added to the body since the last step.
    static Vec3 TakeAcceleration(Body& body) { return std::exchange(body.acceleration, Vec3{0}); }

    Vec3 gravity = kEarthGravity;
    std::unique_ptr<RigidBodies> rigidBodies; ///< only in a scene that has tumbling bodies

private:
    std::vector<std::unique_ptr<Geometry>> geometries;
    std::vector<std::unique_ptr<SphereMover>> movers;
};

} // namespace dm
