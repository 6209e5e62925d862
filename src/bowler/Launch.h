#pragma once

#include "bowler/Delivery.h"
#include "platform/scene/Math.h"

#include <optional>

namespace dm {

/// The direction in which a ball leaves the hand, in degrees. Yaw 180 is straight down the pitch; a positive
/// tilt points at the ground.
struct Aim {
    float yaw = 180;
    float tilt = 0;

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
};

/// Where the ball leaves the hand, in the world.
Vec3 ReleasePoint(ReleaseSide side);

/// Degrees above the straight line at which a ball must leave to carry `distance` metres; empty when no angle
/// carries it that far.
std::optional<float> LaunchAngle(float distance, float speed, float gravity);

/// The aim that pitches a ball on `target`, or that carries it furthest when the target is out of reach.
Aim AimAt(Vec3 from, Vec3 target, float speed, float gravity);

} // namespace dm
