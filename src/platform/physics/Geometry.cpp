/*
 * Keeps a world-space copy of a collider and answers overlap and sweep questions about it for
 * spheres. `Update` refreshes the copy, its bounds and, if need be, its Bullet shape; the
 * questions read only that copy, so they are stale without it. Each question starts with the cheap
 * bounds test. Planes and patches are then solved by plain arithmetic on heights, the other shapes
 * by Bullet.
 */
#include "platform/physics/Geometry.h"

#include "platform/physics/BulletMath.h"
#include "platform/scene/SceneObject.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

namespace dm {
namespace {

using Shape = Collider::Shape;

/// Metres by which a cylinder's edges are rounded, which keeps a standing one still.
constexpr float kCylinderMargin = 0.004F;
/// A box this much smaller than its bounds lies inside any of the round shapes.
constexpr float kCoreShare = 0.57F;

Vec3 HalfSize(const Collider& collider) {
    const Vec3 scale = glm::abs(collider.Object().Scale());
    const float across = std::abs(collider.radius) * std::max(scale.x, scale.z);
    const float along = std::abs(collider.height) * scale.y / 2;
    switch (collider.shape) {
    // Bullet's sphere has a single radius, so an uneven scale counts by its largest axis.
    case Shape::Sphere: return Vec3{std::max(across, std::abs(collider.radius) * scale.y)};
    // Never shorter than its two caps, which keeps the length in `MakeShape` from going negative.
    case Shape::Capsule: return {across, std::max(along, across), across};
    case Shape::Cylinder: return {across, along, across};
    default: return glm::abs(collider.size) * scale / 2.0F;
    }
}

std::shared_ptr<btCollisionShape> WithMargin(btCollisionShape* shape, float margin) {
    shape->setMargin(margin);
    return std::shared_ptr<btCollisionShape>(shape);
}

std::shared_ptr<btCollisionShape> MakeShape(Shape shape, Vec3 half) {
    switch (shape) {
    case Shape::Box: return WithMargin(new btBoxShape(ToBullet(half)), 0);
    case Shape::Cylinder: return WithMargin(new btCylinderShape(ToBullet(half)), kCylinderMargin);
    case Shape::Sphere: return std::make_shared<btSphereShape>(half.x);
    // Bullet's capsule height leaves out the caps: full height 2 and radius 0.5 give a half size
    // of 1 and a height of 2 * (1 - 0.5) = 1.
    case Shape::Capsule: return std::make_shared<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    // A patch gets an endless plane too; its edges exist only in `Covers`.
    default: return std::make_shared<btStaticPlaneShape>(ToBullet(kUp), 0);
    }
}

} // namespace

void Geometry::Update() {
    const Collider& source = *collider;
    const Vec3 newHalfSize = HalfSize(source);
    const Vec3 newPosition = source.WorldCenter();
    const Quat newRotation = source.Object().Rotation();
    // Moving or turning keeps the Bullet shape, which knows nothing of its place. A new one is
    // made only for a new kind or size, and whoever shares the old one keeps it alive.
    const bool reshaped = !bulletShape || shape != source.shape || halfSize != newHalfSize;
    if (!reshaped && position == newPosition && rotation == newRotation) return;

    shape = source.shape;
    halfSize = newHalfSize;
    position = newPosition;
    rotation = newRotation;
    if (reshaped) bulletShape = MakeShape(shape, halfSize);

    // Half the extent of the turned box along each world axis. A half size of (1, 0.5, 2) turned a
    // quarter about y reaches (2, 0.5, 1).
    const Vec3 reach = glm::abs(rotation * kRight) * halfSize.x + glm::abs(rotation * kUp) * halfSize.y +
                       glm::abs(rotation * kForward) * halfSize.z;
    low = position - reach;
    high = position + reach;
}

bool Geometry::IsNear(const SpherePath& path) const {
    const Vec3 pathLow = glm::min(path.from, path.to) - path.radius;
    const Vec3 pathHigh = glm::max(path.from, path.to) + path.radius;
    // Only height counts for a level shape, and anything below it is near. A patch's edges are
    // left to the callers.
    if (IsLevel()) return pathLow.y <= position.y;
    return glm::all(glm::lessThanEqual(low, pathHigh)) && glm::all(glm::lessThanEqual(pathLow, high));
}

bool Geometry::Covers(Vec3 point) const {
    return point.x >= low.x && point.x <= high.x && point.z >= low.z && point.z <= high.z;
}

bool Geometry::Overlaps(Vec3 center, float radius) const {
    if (!IsNear({center, center, radius})) return false;
    // The near test has already found the sphere's lowest point at or below the surface. A patch
    // goes by the sphere's centre, so one that merely overhangs the edge does not overlap. Level
    // shapes must return here, as theirs is no `btConvexShape` for the cast below.
    if (IsLevel()) return shape == Shape::Plane || Covers(center);

    // The conjugate undoes a unit rotation. In the shape's own frame the shape can sit at the
    // identity.
    const btVector3 local = ToBullet(glm::conjugate(rotation) * (center - position));
    // Deep inside there is no distance to find, and Bullet's search is slow.
    const Vec3 core = shape == Shape::Box ? halfSize : halfSize * kCoreShare;
    // For a sphere of radius 1 the corners of this core lie 0.57 * √3 ≈ 0.99 from the centre, just
    // inside.
    if (glm::all(glm::lessThanEqual(glm::abs(FromBullet(local)), core))) return true;

    const btSphereShape sphere(radius);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&sphere, static_cast<const btConvexShape*>(bulletShape.get()), &simplex,
                               &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform{btQuaternion::getIdentity(), local};
    input.m_transformB = btTransform::getIdentity();
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    // The search has no distance limit set, so a mere gap would still give a result; none at all
    // is taken as an overlap. Touching, at distance 0, counts as well.
    return !closest.m_hasResult || closest.m_distance <= 0;
}

std::optional<SweepHit> Geometry::Sweep(const SpherePath& path) const {
    if (path.from == path.to || !IsNear(path)) return std::nullopt;
    if (IsLevel()) return SweepToLevel(path);

    const btSphereShape sphere(path.radius);
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback result(ToBullet(path.from), ToBullet(path.to));
    // The query wants a collision object to name in its result. A blank one will do, as only the
    // fraction and the normal are read.
    btCollisionWorld::objectQuerySingle(&sphere, ToBullet(path.from, kNoRotation),
                                        ToBullet(path.to, kNoRotation), &object, bulletShape.get(),
                                        ToBullet(position, rotation), result, 0);
    if (!result.hasHit()) return std::nullopt;
    return SweepHit{result.m_closestHitFraction, Normalized(FromBullet(result.m_hitNormalWorld))};
}

std::optional<SweepHit> Geometry::SweepToLevel(const SpherePath& path) const {
    const float drop = path.from.y - path.to.y;
    // A sphere already sunk into the surface has a gap of 0 and is stopped at once if it moves
    // down.
    const float gap = std::max(path.from.y - path.radius - position.y, 0.0F);
    // Moving level or upwards never hits, so a sphere can always leave, and the division below is
    // never by zero.
    if (drop <= 0 || gap > drop) return std::nullopt;
    // A sphere of radius 0.5 going from height 2 to 0 over a surface at 0 has a gap of 1.5 and a
    // drop of 2, so it touches at 0.75 of the path.
    const SweepHit hit{gap / drop, kUp};
    // What counts is where the centre is at the touch, not at either end of the path.
    if (shape == Shape::Patch && !Covers(Lerp(path.from, path.to, hit.fraction))) return std::nullopt;
    return hit;
}

} // namespace dm
