/*
 * Lets Bullet simulate the bodies that tumble and carries the results back to the scene. A step
 * runs in a fixed order: new colliders are admitted as members, members with a body push the
 * game's changes into Bullet, the simulation advances in sub-steps while contacts are gathered,
 * poses and velocities are pulled back, and handlers are called last. Between those steps, Strike
 * lets a sphere that Bullet does not simulate trade an impulse with a member. Members hold plain
 * collider pointers, so Forget has to be called before a collider goes.
 */
#include "platform/physics/RigidBodies.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

#include <btBulletDynamicsCommon.h>

namespace dm {
namespace {

// A step of 0.02 s is simulated as four slices of 0.005 s, with contacts gathered after each.
constexpr int kSubSteps = 4;
constexpr float kFriction = 0.7F;
/// Metres. Bullet keeps contact points for bodies that are further apart than this.
constexpr float kTouchDistance = 0.001F;
/// Metres a second, and radians a second: a body that stays slower for a while is left in peace.
constexpr float kRestSpeed = 0.02F;
constexpr float kRestSpin = 0.1F;

// Bullet treats a mass of 0 as an immovable body, for which the inertia must stay zero. No motion
// state is given, so poses are set and read directly on the body.
btRigidBody::btRigidBodyConstructionInfo Describe(btCollisionShape& shape, float mass, float bounciness) {
    btVector3 inertia{0, 0, 0};
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_friction = kFriction;
    info.m_restitution = bounciness;
    info.m_linearSleepingThreshold = kRestSpeed;
    info.m_angularSleepingThreshold = kRestSpin;
    return info;
}

} // namespace

// The order matters: the world keeps pointers to the other four, so it is declared last, built
// last and destroyed first.
struct RigidBodies::Dynamics {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A collider's place in Bullet's world, for as long as this object lives.
struct RigidBodies::Member {
    // The shape is declared before the rigid body, which keeps only a plain pointer to it. The
    // user pointer leads CollectContacts from Bullet's body back to this member, so a member must
    // keep its address; the list therefore holds it by unique_ptr.
    Member(btDiscreteDynamicsWorld& home, const Geometry& geometry, const Ref<Body>& body)
        : home(home), collider(geometry.collider.Get()), body(body), shape(geometry.BulletShape()),
          rigid(Describe(*shape, body ? body->mass : 0, collider->bounciness)) {
        rigid.setCenterOfMassTransform(ToBullet(geometry.Position(), geometry.Rotation()));
        rigid.setUserPointer(this);
        home.addRigidBody(&rigid);
    }
    ~Member() { home.removeRigidBody(&rigid); }

    /// Hands Bullet whatever the game has changed since the last step.
    void Push(Vec3 gravity, float seconds) {
        const Vec3 center = collider->WorldCenter();
        // Taking the acceleration also clears it, so each amount counts for one step only.
        const Vec3 velocity = body->velocity + PhysicsWorld::TakeAcceleration(*body) * seconds;
        // Pull stored the centre and velocity that Bullet ended with, so a difference means that
        // the game has intervened. Otherwise the body is not woken, and one at rest can stay
        // asleep.
        if (center != lastCenter || velocity != FromBullet(rigid.getLinearVelocity())) {
            rigid.setCenterOfMassTransform(ToBullet(center, collider->Object().Rotation()));
            rigid.activate();
        }
        // A factor of 0 makes Bullet ignore forces and impulses on the body. The velocities are
        // zeroed too and Pull copies them back, so a body that is released later starts from rest.
        const float freedom = body->frozen ? 0 : 1;
        rigid.setLinearFactor(ToBullet(Vec3{freedom}));
        rigid.setAngularFactor(freedom);
        rigid.setLinearVelocity(ToBullet(velocity * freedom));
        rigid.setAngularVelocity(ToBullet(body->angularVelocity * freedom));
        rigid.setDamping(body->drag, body->angularDrag);
        // Bullet gives a body the world's own gravity when it is added, so the game's value is set
        // here before the simulation runs.
        rigid.setGravity(ToBullet(body->useGravity ? gravity : Vec3{0}));
    }

    void Pull() {
        SceneObject& object = collider->Object();
        // Rotation goes first, so that the offset from object to centre is measured in the new
        // pose. With the centre at height 2 and an offset of 0.5 upwards, the object is put at
        // height 1.5.
        object.SetRotation(FromBullet(rigid.getOrientation()));
        object.SetPosition(FromBullet(rigid.getCenterOfMassPosition()) -
                           (collider->WorldCenter() - object.Position()));
        // Read back from the collider and not from Bullet, so that rounding on the way does not
        // look like a move by the game in the next Push.
        lastCenter = collider->WorldCenter();
        PullVelocity();
    }

    void PullVelocity() {
        body->velocity = FromBullet(rigid.getLinearVelocity());
        body->angularVelocity = FromBullet(rigid.getAngularVelocity());
    }

    btDiscreteDynamicsWorld& home;
    Collider* collider; ///< its member is removed the moment it goes
    Ref<Body> body;     ///< empty for a still solid
    std::shared_ptr<btCollisionShape> shape;
    btRigidBody rigid;
    Vec3 lastCenter{0};
};

RigidBodies::RigidBodies(PhysicsWorld& world) : world(world), dynamics(std::make_unique<Dynamics>()) {}
RigidBodies::~RigidBodies() = default;

// Erasing the member also takes its body out of Bullet's world. Erasing the pairs keeps a later
// step from making an end call for them.
void RigidBodies::Forget(const Collider& collider) {
    std::erase_if(members, [&](const auto& member) { return member->collider == &collider; });
    std::erase_if(touching, [&](const Pair& pair) {
        return pair.mover.Get() == &collider || pair.solid.Get() == &collider;
    });
}

void RigidBodies::Step(float seconds) {
    AdmitNewcomers();
    for (const auto& member : members)
        if (member->body) member->Push(world.gravity, seconds);

    std::vector<Pair> pairs;
    for (int i = 0; i < kSubSteps; ++i) {
        // With 0 as its second argument Bullet advances by exactly the time given, with no
        // fixed-rate clock or interpolation of its own.
        dynamics->world.stepSimulation(seconds / kSubSteps, 0);
        CollectContacts(pairs);
    }

    // All bodies are written back before the first call, so handlers see the finished step.
    // Handlers may also remove members, which would upset this loop.
    for (const auto& member : members)
        if (member->body) member->Pull();
    ReportContacts(std::move(pairs));
}

// The normal points from the solid to the sphere. If a 1 kg sphere hits a resting 1 kg body
// through its centre at 2 m/s with bounciness 0.5, the approach is 2, the yield 1 + 1, and the
// impulse 2 * 1.5 / 2 = 1.5. Bodies that are already parting get none.
bool RigidBodies::Strike(const Collider& solid, Body& sphere, Vec3 point, Vec3 normal) {
    Member* const member = Find(solid);
    if (!member || !member->body) return false;

    btRigidBody& rigid = member->rigid;
    const btVector3 arm = ToBullet(point) - rigid.getCenterOfMassPosition();
    const float approach = glm::dot(FromBullet(rigid.getVelocityInLocalPoint(arm)) - sphere.velocity, normal);
    const float yield = 1 / sphere.mass + rigid.computeImpulseDenominator(ToBullet(point), ToBullet(normal));
    const Vec3 impulse = normal * (std::max(approach, 0.0F) * (1 + solid.bounciness) / yield);

    sphere.AddImpulse(impulse);
    rigid.activate();
    rigid.applyImpulse(ToBullet(-impulse), arm);
    // Without this, the next Push would overwrite the struck body's new velocity with the old one.
    member->PullVelocity();
    return true;
}

// Runs in every step, so colliders that were added or switched on since are picked up. A body's
// object must carry a collider.
void RigidBodies::AdmitNewcomers() {
    std::erase(bodies, nullptr);
    LayerMask layers = 0;
    for (const Ref<Body>& body : bodies) {
        Collider& collider = *body->Object().Get<Collider>();
        layers |= collider.layer;
        if (collider.IsLive()) Admit(collider, body);
    }
    // Bodies have been admitted by now, so Admit finds them and does not add them again as still
    // solids. Without bodies the mask is 0 and nothing is visited.
    world.ForEachMeeting(layers, [this](const Geometry& geometry) {
        Collider& collider = *geometry.collider;
        if (!collider.isZone && collider.shape != Collider::Shape::Patch) Admit(collider, {});
    });
}

void RigidBodies::Admit(Collider& collider, Ref<Body> body) {
    if (!Find(collider))
        members.push_back(std::make_unique<Member>(dynamics->world, world.GeometryOf(collider), body));
}

RigidBodies::Member* RigidBodies::Find(const Collider& collider) const {
    for (const auto& member : members)
        if (member->collider == &collider) return member.get();
    return nullptr;
}

void RigidBodies::CollectContacts(std::vector<Pair>& pairs) const {
    for (int i = 0; i < dynamics->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dynamics->dispatcher.getManifoldByIndexInternal(i);
        const auto& a = *static_cast<const Member*>(manifold.getBody0()->getUserPointer());
        const auto& b = *static_cast<const Member*>(manifold.getBody1()->getUserPointer());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            Pair pair{a.collider, b.collider, FromBullet(point.getPositionWorldOnB()),
                      FromBullet(point.m_normalWorldOnB)};
            // The member with a body becomes the mover. Bullet's normal points from B to A, so it
            // is turned round when the two are swapped and still points at the mover.
            if (!a.body) pair = {b.collider, a.collider, pair.point, -pair.normal};
            // Pairs compare by their colliders alone, so the first point found in the whole step
            // stands for the pair. The distance is negative where shapes overlap.
            if (point.getDistance() <= kTouchDistance && std::count(pairs.begin(), pairs.end(), pair) == 0)
                pairs.push_back(pair);
        }
    }
}

void RigidBodies::ReportContacts(std::vector<Pair> pairs) {
    const auto report = [](PhysicsWorld::ContactCall call, const Pair& pair) {
        if (pair.mover && pair.solid && pair.mover->IsLive() && pair.solid->IsLive())
            PhysicsWorld::Report(call, *pair.mover, *pair.solid, pair.point, pair.normal);
    };
    // The list is replaced before any call: a handler that destroys a collider leads to Forget,
    // which edits `touching` and not the lists walked here. If A and B touched before and B and C
    // touch now, C gets a start, B and C a during, and A an end.
    const std::vector<Pair> before = std::exchange(touching, pairs);
    for (const Pair& pair : pairs) {
        if (std::count(before.begin(), before.end(), pair) == 0) report(PhysicsWorld::kContactStart, pair);
        report(PhysicsWorld::kContactDuring, pair);
    }
    for (const Pair& pair : before)
        if (std::count(pairs.begin(), pairs.end(), pair) == 0) report(PhysicsWorld::kContactEnd, pair);
}

} // namespace dm
