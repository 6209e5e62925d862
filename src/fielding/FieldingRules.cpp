/*
 * Turns positions, speeds and limits supplied by the caller into choices and vectors, and keeps no
 * state between calls. The same input gives the same answer, except in AimBox::Draw, which picks a
 * random point. Two of the functions raise small inputs to a minimum before dividing by them.
 */
#include "fielding/FieldingRules.h"

#include "platform/scene/Random.h"

namespace dm {
namespace {

constexpr float kDiveLeadSeconds = 0.04F;
constexpr float kRisingSpeed = 2;      // m/s upward, above which a ball at the chest needs a leap
constexpr float kDroppingSpeed = -6;   // m/s, below which a ball overhead comes down into the hands
constexpr float kShortestThrow = 0.1F; // metres
constexpr float kSlowestTake = 1;      // m/s
constexpr float kFastestTake = 45;

} // namespace

BallSighting BallSighting::From(Vec3 fielder, Vec3 ballPosition, Vec3 ballMotion) {
    const Vec3 ballXZdist = Flat(ballPosition - fielder);
    return {.ballPos = Flat(ballPosition),
            .height = ballPosition.y,
            .ballDist = Length(ballXZdist),
            .velocity = Flat(ballMotion),
            .ballVelocity = Length(ballMotion)};
}

bool DiveWindow::Holds(float sideways, float ballSpeed, float ballDistance) const {
    // At 20 m/s and a reach of 6.2 m he commits from 6.2 + 0.8 = 7 m. A ball at exactly
    // minBallSpeed does not qualify.
    const float detectDiveDist = ballSpeed * kDiveLeadSeconds + reach;
    const float wide = std::abs(sideways);
    const bool nearEnough = sideways > 0 ? ballDistance <= detectDiveDist : ballDistance < detectDiveDist;
    return wide >= minDiveDis && wide <= maxDiveDis && ballSpeed > minBallSpeed && nearEnough;
}

Take TakeBands::For(float height, float ballCatchSpeedY) const {
    if (height < knee) return Take::CollectedBall;
    if (height <= chest) return Take::CollectedHighBall;
    if (height <= overhead)
        return jumps && ballCatchSpeedY > kRisingSpeed ? Take::CollectedJumpHighBall
                                                       : Take::CollectedChestBall;
    // At 2.6 m, a ball falling at 8 m/s drops into the hands, while one falling at 3 m/s needs a
    // leap. Without `jumps` both are high balls.
    return jumps && ballCatchSpeedY > kDroppingSpeed ? Take::CollectedJumpHighBall : Take::CollectedHighBall;
}

Vec3 ThrowVelocity(Vec3 toTarget, float distance, float speed, float gravity, float maxRise) {
    // The minimum of 0.1 m keeps the flight time above zero for a target underfoot, since the next
    // line divides by it.
    const float flightTime = std::max(distance, kShortestThrow) / speed;
    // Over 20 m at 20 m/s the flight lasts 1 s; with gravity 10 and a target 1 m lower the rise is
    // -1 + 5 = 4 m/s.
    const float rise = toTarget.y / flightTime + 0.5F * gravity * flightTime;
    const Vec3 toTargetXZ = Flat(toTarget);
    return Normalized(toTargetXZ) * speed + kUp * std::min(rise, maxRise);
}

Vec3 AimBox::Draw() const {
    return Vec3{RandomFloat(low.x, high.x), RandomFloat(low.y, high.y), RandomFloat(low.z, high.z)};
}

float GatherTime::For(float ballSpeed) const {
    // Limited before the division, so a ball at rest counts as 1 m/s and does not divide by zero.
    const float ballCatchSpeed = Clamp(ballSpeed, kSlowestTake, kFastestTake);
    return Clamp(1 / ballCatchSpeed, shortest, longest);
}

} // namespace dm
