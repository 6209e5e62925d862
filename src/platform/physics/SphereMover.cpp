/*
 * Moves one sphere along its path from encounter to encounter, making the zone and contact calls
 * at each. A flying sphere first reviews its zones, then takes up acceleration and spin, then
 * sweeps, rebounds and sweeps on with the time left, and finally ends the contacts that were not
 * renewed. A carried sphere is placed by other code; here its zones are checked along the line
 * from its last place to the new one. Handlers can destroy or switch off the sphere or what it
 * meets, so the state is updated before a call and checked again after it.
 */
#include "platform/physics/SphereMover.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBodies.h"
#include "platform/scene/SceneObject.h"

namespace dm {
namespace {

/// Metres by which a sphere must be clear of a zone to have left it, so that one on the edge does not
/// flicker.
constexpr float kExitClearance = 0.005F;
/// Metres a second. A slower impact does not bounce.
constexpr float kBounceThreshold = 1;
/// Metres a second added to a rebound, so that the same surface is not met again at once.
constexpr float kSeparationSpeed = 0.0001F;
/// The share of its sliding speed that a solid sphere has lost by the time it rolls.
constexpr float kRollingLoss = 2.0F / 7;
// Bounds the work when a sphere is caught between surfaces; what is left of its path is then
// dropped for this step.
constexpr int kMaxEncountersInAStep = 16;

} // namespace

// The normal points away from the surface. Velocity (3, -4, 0) on a floor with bounciness 0.5 and
// friction 0.1 has an approach of 4 and a slide of 3. The loss is the smaller of 0.1 * 1.5 * 4 =
// 0.6 and 3 * 2/7 = 0.86, so the sphere leaves with (2.4, 2.0001, 0).
Vec3 Rebound(Vec3 velocity, Vec3 normal, float bounciness, float friction) {
    const float approach = -glm::dot(velocity, normal);
    if (approach <= 0) return velocity + normal * kSeparationSpeed;
    const Vec3 slide = velocity + normal * approach;

    const bool bounces = approach >= kBounceThreshold;
    const float restitution = bounces ? bounciness : 0;
    // Friction grows with the strength of the impact, but a bounce costs no more slide than
    // rolling needs. Without a bounce, friction may take all of it.
    const float loss =
        std::min(friction * (1 + restitution) * approach, Length(slide) * (bounces ? kRollingLoss : 1));
    return MoveTowards(slide, Vec3{0}, loss) + normal * (restitution * approach + kSeparationSpeed);
}

SphereMover::SphereMover(PhysicsWorld& world, Body& body)
    : world(world), body(body), sphere(body.Object().Get<Collider>()) {}

void SphereMover::Step(float seconds) {
    if (!IsMoving()) return;
    zonesLeftInThisStep.clear();
    if (body->motion == Body::Motion::Carried)
        Carry();
    else
        Fly(seconds);
}

void SphereMover::Forget(const Collider& collider) {
    const bool own = &collider == sphere.Get();
    // A sphere that is switched on again elsewhere must not sweep all the way from its old place.
    if (own) lastCarriedTo.reset();
    std::erase_if(zones, [&](const Collider* zone) { return own || zone == &collider; });
    std::erase_if(touching, [&](const Touching& touch) { return own || touch.solid == &collider; });
}

void SphereMover::Fly(float seconds) {
    SceneObject& object = body->Object();
    ReviewZones(object.Position());
    if (!IsMoving()) return;
    // Runs for a frozen sphere as well, because it discards the stored acceleration and zeroes the
    // velocity. The return that follows leaves contacts as they are, so they do not end while the
    // sphere is held.
    Accelerate(seconds);
    if (body->frozen) return;
    Spin(seconds);

    float remaining = seconds;
    for (int i = 0; i < kMaxEncountersInAStep && IsMoving() && !body->frozen; ++i) {
        // Built afresh each time, since a rebound changes the velocity and a handler may move the
        // sphere.
        const SpherePath path{object.Position(), object.Position() + body->velocity * remaining, Radius()};
        const std::optional<Encounter> encounter = FirstEncounter(path);
        object.SetPosition(encounter ? Lerp(path.from, path.to, encounter->hit.fraction) : path.to);
        if (!encounter) break;
        // The fraction is a share of the current path. From 0.02 s, a hit at 0.25 leaves 0.015 s,
        // and another at 0.5 leaves 0.0075 s.
        remaining *= 1 - encounter->hit.fraction;
        Meet(*encounter);
    }
    EndLapsedContacts();
}

void SphereMover::Carry() {
    const Vec3 to = sphere->WorldCenter();
    SpherePath path{lastCarriedTo.value_or(to), to, Radius()};
    // Stored before any call, so that a reset by Forget during a handler is not undone. The first
    // carried step has no earlier place and sweeps a path of no length.
    lastCarriedTo = to;
    ReviewZones(path.from);
    for (int i = 0; i < kMaxEncountersInAStep && IsMoving(); ++i) {
        const std::optional<Encounter> encounter = FirstEncounter(path);
        if (!encounter) break;
        // Only the start of the path advances; the object stays where its carrier put it.
        path.from = Lerp(path.from, path.to, encounter->hit.fraction);
        Meet(*encounter);
    }
}

// With gravity 10, no drag and steps of 0.1 s, the speed is 0.5 and then 1.5, so the sphere has
// fallen 0.05 and then 0.2, just as half of 10 times the time squared gives.
void SphereMover::Accelerate(float seconds) {
    // Half the gravity in the first step puts every later position on the true parabola.
    const float gravityShare = !body->useGravity ? 0 : (firstStep ? 0.5F : 1);
    firstStep = false;
    body->velocity += (world.gravity * gravityShare + PhysicsWorld::TakeAcceleration(*body)) * seconds;
    // The floor of 0 keeps strong drag from reversing the motion: a drag of 60 over 0.02 s would
    // give a factor of -0.2.
    body->velocity *= body->frozen ? 0 : std::max(0.0F, 1 - body->drag * seconds);
}

void SphereMover::Spin(float seconds) {
    body->angularVelocity *= std::max(0.0F, 1 - body->angularDrag * seconds);
    const float degrees = Degrees(Length(body->angularVelocity) * seconds);
    SceneObject& object = body->Object();
    // Skipping tiny turns also keeps a zero vector from serving as the axis. The turn is
    // multiplied from the left, so it is about the world's axes.
    if (degrees > 0.01F)
        object.SetRotation(FromAxisAngle(body->angularVelocity, degrees) * object.Rotation());
}

/// Zones can be moved, resized and switched between steps, so where the sphere stands is judged afresh.
void SphereMover::ReviewZones(Vec3 at) {
    // Zones are gathered first and called afterwards, because handlers can change `zones` and a
    // visitor must make no calls. The references go empty if a handler destroys a zone that is
    // still waiting.
    std::vector<Ref<Collider>> left;
    for (Collider* zone : zones)
        if (!world.GeometryOf(*zone).Overlaps(at, Radius() + kExitClearance)) left.emplace_back(zone);
    for (const Ref<Collider>& zone : left)
        if (IsMoving() && zone && IsIn(*zone)) Leave(*zone);
    if (!IsMoving()) return;

    std::vector<Ref<Collider>> around;
    const float radius = Radius();
    world.ForEachMeeting(sphere->layer, [&](const Geometry& geometry) {
        const Collider& other = *geometry.collider;
        // A zone that the sphere is in counts even when only the exit clearance still holds it, so
        // it goes on getting stay calls.
        if (other.isZone && &other != sphere.Get() && (IsIn(other) || geometry.Overlaps(at, radius)))
            around.push_back(geometry.collider);
    });
    for (const Ref<Collider>& zone : around) {
        if (!IsMoving() || !zone || !zone->IsLive()) continue;
        if (IsIn(*zone))
            PhysicsWorld::Report(PhysicsWorld::kZoneStay, *sphere, *zone);
        else
            Enter(*zone);
    }
}

std::optional<SphereMover::Encounter> SphereMover::FirstEncounter(const SpherePath& path) {
    std::optional<Encounter> first;
    world.ForEachMeeting(sphere->layer, [&](const Geometry& geometry) {
        const std::optional<Encounter> encounter = EncounterWith(geometry, path);
        if (!encounter) return;
        // A patch level with or above a plane takes its place whatever the fractions. If both are
        // met at 0.4, the comparison below would keep the plane, and the patch's bounciness and
        // friction would not be used.
        const bool replacesPlane = first && first->other->shape == Collider::Shape::Plane &&
                                   encounter->other->shape == Collider::Shape::Patch &&
                                   world.GeometryOf(*first->other).Position().y <= geometry.Position().y;
        if (!first || replacesPlane || encounter->hit.fraction < first->hit.fraction) first = encounter;
    });
    return first;
}

std::optional<SphereMover::Encounter> SphereMover::EncounterWith(const Geometry& geometry,
                                                                 const SpherePath& path) const {
    Collider& other = *geometry.collider;
    if (&other == sphere.Get()) return std::nullopt;

    if (other.isZone && IsIn(other)) {
        if (geometry.Overlaps(path.to, path.radius + kExitClearance)) return std::nullopt;
        // The exit is found by sweeping the path backwards: re-entry at 0.3 of the way back means
        // an exit at 0.7. If the backward sweep finds nothing, the exit is put at the start.
        const std::optional<SweepHit> back = geometry.Sweep({path.to, path.from, path.radius});
        return Encounter{Encounter::Kind::Exit, &other, {back ? 1 - back->fraction : 0, Vec3{0}}};
    }

    // A zone left in this step cannot be entered again until the next, which stops a sphere on its
    // edge from switching to and fro. Carried spheres pass through solids.
    const bool ignored = other.isZone
                             ? std::count(zonesLeftInThisStep.begin(), zonesLeftInThisStep.end(), &other) > 0
                             : body->motion == Body::Motion::Carried;
    const std::optional<SweepHit> hit = ignored ? std::nullopt : geometry.Sweep(path);
    if (!hit) return std::nullopt;
    return Encounter{other.isZone ? Encounter::Kind::Entry : Encounter::Kind::Solid, &other, *hit};
}

void SphereMover::Meet(const Encounter& encounter) {
    switch (encounter.kind) {
    case Encounter::Kind::Solid: Hit(*encounter.other, encounter.hit.normal); break;
    case Encounter::Kind::Entry: Enter(*encounter.other); break;
    case Encounter::Kind::Exit: Leave(*encounter.other); break;
    }
}

void SphereMover::Enter(Collider& zone) {
    zones.push_back(&zone);
    PhysicsWorld::Report(PhysicsWorld::kZoneEnter, *sphere, zone);
    // The enter handler may have destroyed the sphere or the zone. Forget takes a lost zone off
    // the list, so IsIn also tells whether it may still be used.
    if (IsMoving() && IsIn(zone)) PhysicsWorld::Report(PhysicsWorld::kZoneStay, *sphere, zone);
}

void SphereMover::Leave(Collider& zone) {
    std::erase(zones, &zone);
    zonesLeftInThisStep.push_back(&zone);
    PhysicsWorld::Report(PhysicsWorld::kZoneExit, *sphere, zone);
}

void SphereMover::Hit(Collider& solid, Vec3 normal) {
    SceneObject& object = body->Object();
    // A sphere that code has placed in the ground comes up out of it.
    if (solid.shape == Collider::Shape::Plane || solid.shape == Collider::Shape::Patch)
        object.SetPosition(Flat(object.Position()) + kUp * (solid.WorldCenter().y + Radius()));
    const Vec3 point = object.Position() - normal * Radius();

    // A tumbling solid shares the impulse; otherwise the sphere rebounds as if from something
    // immovable.
    if (!world.rigidBodies || !world.rigidBodies->Strike(solid, *body, point, normal)) {
        body->velocity = Rebound(body->velocity, normal, solid.bounciness, solid.friction);
        // Sets the spin of rolling without slipping. With normal (0, 1, 0), velocity (2, 0, 0) and
        // radius 0.5 it is (0, 0, -4) radians a second, before the limit.
        body->angularVelocity = ClampLength(glm::cross(normal, body->velocity) / Radius(), Body::kMaxSpin);
    }

    const auto known = std::find_if(touching.begin(), touching.end(),
                                    [&](const Touching& touch) { return touch.solid == &solid; });
    // A new contact gets a start and a during call, and one known from the last step only a
    // during. A second hit on the same solid within a step refreshes the entry but makes no call.
    if (known == touching.end()) {
        touching.push_back({&solid, true, point, normal});
        PhysicsWorld::Report(PhysicsWorld::kContactStart, *sphere, solid, point, normal);
    } else if (std::exchange(*known, {&solid, true, point, normal}).inThisStep) {
        return;
    }
    if (IsMoving() && solid.IsLive())
        PhysicsWorld::Report(PhysicsWorld::kContactDuring, *sphere, solid, point, normal);
}

void SphereMover::EndLapsedContacts() {
    const auto lapsed = [](const Touching& touch) { return !touch.inThisStep; };
    // The search starts again after each call, since a handler may change the list. The entry is
    // copied and erased beforehand, so it cannot be reported twice.
    while (IsMoving()) {
        const auto found = std::find_if(touching.begin(), touching.end(), lapsed);
        if (found == touching.end()) break;
        const Touching ended = *found;
        touching.erase(found);
        PhysicsWorld::Report(PhysicsWorld::kContactEnd, *sphere, *ended.solid, ended.point, ended.normal);
    }
    // Contacts that remain must be renewed by a hit in the next step, or they end there.
    for (Touching& touch : touching) touch.inThisStep = false;
}

bool SphereMover::IsIn(const Collider& zone) const {
    return std::find(zones.begin(), zones.end(), &zone) != zones.end();
}

// Only the x scale counts, and its sign does not: radius 0.5 at scale -2 gives 1.
float SphereMover::Radius() const {
    return sphere->radius * std::abs(sphere->Object().Scale().x);
}

} // namespace dm
