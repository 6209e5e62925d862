#pragma once

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

#include <memory>
#include <vector>

namespace dm {

class PhysicsWorld;

/// Bullet's dynamics, for the few bodies that tumble, with a still copy of each solid that they can meet.
/// Contacts are collected during the step and reported after it.
class RigidBodies {
public:
    explicit RigidBodies(PhysicsWorld& world);
    ~RigidBodies();

    void Add(Body& body) { bodies.emplace_back(body); }
    void Forget(const Collider& collider);
    void Step(float seconds);

    /// If `solid` tumbles, exchanges the impulse of a sphere's hit with it and returns true.
    bool Strike(const Collider& solid, Body& sphere, Vec3 point, Vec3 normal);

private:
    struct Dynamics;
    struct Member;

    struct Pair {
        Ref<Collider> mover;
        Ref<Collider> solid;
        Vec3 point;
        Vec3 normal;

        bool operator==(const Pair& other) const { return mover == other.mover && solid == other.solid; }
    };

    void AdmitNewcomers();
    void Admit(Collider& collider, Ref<Body> body);
    Member* Find(const Collider& collider) const;
    void CollectContacts(std::vector<Pair>& pairs) const;
    void ReportContacts(std::vector<Pair> pairs);

    PhysicsWorld& world;
    std::unique_ptr<Dynamics> dynamics;
    std::vector<Ref<Body>> bodies;
    std::vector<std::unique_ptr<Member>> members;
    std::vector<Pair> touching;
};

} // namespace dm
