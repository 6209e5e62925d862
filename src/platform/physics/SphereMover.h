#pragma once

#include "platform/physics/Body.h"
#include "platform/physics/Geometry.h"

#include <optional>
#include <vector>

namespace dm {

class PhysicsWorld;

/// The velocity with which a sphere leaves a surface that it has hit.
Vec3 Rebound(Vec3 velocity, Vec3 normal, float bounciness, float friction);

/// Moves one swept or carried sphere. It stops at each solid and at each zone's edge on its way and makes
/// the calls there, so nothing is ever skipped and handlers see the very point.
class SphereMover {
public:
    SphereMover(PhysicsWorld& world, Body& body);

    void Step(float seconds);
    void Forget(const Collider& collider);
    bool IsGone() const { return !body; }

private:
    /// Something that happens along a path.
    struct Encounter {
        enum class Kind { Solid, Entry, Exit };
        Kind kind;
        Collider* other;
        SweepHit hit;
    };

    /// A solid that the sphere touched in the last step or in this one.
    struct Touching {
        Collider* solid;
        bool inThisStep;
        Vec3 point;
        Vec3 normal;
    };

    void Fly(float seconds);
    void Carry();
    void Accelerate(float seconds);
    void Spin(float seconds);

    void ReviewZones(Vec3 at);
    std::optional<Encounter> FirstEncounter(const SpherePath& path);
    std::optional<Encounter> EncounterWith(const Geometry& geometry, const SpherePath& path) const;
    void Meet(const Encounter& encounter);
    void Enter(Collider& zone);
    void Leave(Collider& zone);
    void Hit(Collider& solid, Vec3 normal);
    void EndLapsedContacts();

    /// False once a handler has destroyed or switched off the body.
    bool IsMoving() const { return body && body->IsLive() && sphere && sphere->IsLive(); }
    bool IsIn(const Collider& zone) const;
    float Radius() const;

    PhysicsWorld& world;
    Ref<Body> body;
    Ref<Collider> sphere;

    // Plain pointers are safe here: a collider that goes is forgotten at once.
    std::vector<Collider*> zones;
    std::vector<const Collider*> zonesLeftInThisStep;
    std::vector<Touching> touching;

    std::optional<Vec3> lastCarriedTo;
    bool firstStep = true;
};

} // namespace dm
