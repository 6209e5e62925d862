#include "fielding/FieldingRules.h"

#include "platform/scene/Random.h"

namespace dm {
namespace {

constexpr float kDiveLeadSeconds = 0.04f;
constexpr float kRisingSpeed = 2;    // m/s upward, above which a ball at the chest needs a leap
constexpr float kDroppingSpeed = -6; // m/s, below which a ball overhead comes down into the hands
constexpr float kShortestThrow = 0.1f;

} // namespace

BallSighting BallSighting::From(Vec3 fielder, Vec3 ballPosition, Vec3 ballMotion) {
    return {.ballPos = Flat(ballPosition),
            .height = ballPosition.y,
            .ballDist = Length(Flat(ballPosition - fielder)),
            .velocity = Flat(ballMotion),
            .ballVelocity = Length(ballMotion)};
}

bool DiveWindow::Holds(float sideways, float ballSpeed, float ballDistance) const {
    const float detectDiveDist = ballSpeed * kDiveLeadSeconds + reach;
    const float wide = std::abs(sideways);
    return wide >= minDiveDis && wide <= maxDiveDis && ballSpeed > minBallSpeed &&
           ballDistance <= detectDiveDist;
}

Take TakeBands::For(float height, float verticalSpeed) const {
    if (height < knee) return Take::CollectedBall;
    if (height <= chest) return Take::CollectedHighBall;
    if (height <= overhead)
        return jumps && verticalSpeed > kRisingSpeed ? Take::CollectedJumpHighBall : Take::CollectedChestBall;
    return jumps && verticalSpeed > kDroppingSpeed ? Take::CollectedJumpHighBall : Take::CollectedHighBall;
}

Vec3 ThrowVelocity(Vec3 toTarget, float distance, float speed, float gravity, float maxRise) {
    const float flightTime = std::max(distance, kShortestThrow) / speed;
    const float rise = toTarget.y / flightTime + 0.5f * gravity * flightTime;
    return Normalized(Flat(toTarget)) * speed + kUp * std::min(rise, maxRise);
}

Vec3 AimBox::Draw() const {
    return Vec3{RandomFloat(low.x, high.x), RandomFloat(low.y, high.y), RandomFloat(low.z, high.z)};
}

float GatherTime(float ballSpeed, float shortest, float longest) {
    return Clamp(1 / Clamp(ballSpeed, 1, 45), shortest, longest);
}

} // namespace dm
