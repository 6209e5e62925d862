/*
 * Turns a release point, a target and a speed into the yaw and tilt of a throw under gravity.
 */
#include "bowler/Launch.h"

#include <cmath>

namespace dm {
namespace {

constexpr Vec3 kRightHandSpawn{0.5F, 2.3F, 9.65F};
constexpr Vec3 kLeftHandSpawn{1.1F, 2.3F, 9.65F};
constexpr Vec3 kLeftHandSpawnRound{-0.5F, 2.3F, 9.65F};

constexpr float kFurthestCarryDegrees = 45;

} // namespace

Vec3 Aim::Forward() const {
    const float heading = Radians(yaw);
    const float dip = Radians(tilt);
    return {std::sin(heading) * std::cos(dip), -std::sin(dip), std::cos(heading) * std::cos(dip)};
}

Vec3 Aim::Right() const {
    return Aim{yaw + 90, 0}.Forward();
}

Vec3 Aim::Up() const {
    return Aim{yaw, tilt - 90}.Forward();
}

Vec3 ReleasePoint(ReleaseSide side) {
    if (side == ReleaseSide::RightArm) return kRightHandSpawn;
    return side == ReleaseSide::LeftArm ? kLeftHandSpawn : kLeftHandSpawnRound;
}

std::optional<float> LaunchAngle(float distance, float speed, float gravity) {
    // The level-range formula: 16 m at 20 m/s under 9.81 gives a sine of 0.392, so 23.1 degrees,
    // and half of that is about 11.6.
    const float sine = distance * gravity / (speed * speed);
    // Written as a negation so that NaN, from zero distance at zero speed, also counts as out of
    // reach.
    if (!(sine <= 1)) return std::nullopt;
    return Degrees(std::asin(sine)) / 2;
}

Aim AimAt(Vec3 from, Vec3 target, float speed, float gravity) {
    const Vec3 toTarget = target - from;
    const float yaw = Degrees(std::atan2(toTarget.x, toTarget.z));
    const float dip = Degrees(std::atan2(-toTarget.y, std::hypot(toTarget.x, toTarget.z)));
    const float angle = LaunchAngle(Length(toTarget), speed, gravity).value_or(kFurthestCarryDegrees);
    // Positive tilt points down, so the loft is taken off the dip.
    return {WrapAngle(yaw), dip - angle};
}

} // namespace dm
