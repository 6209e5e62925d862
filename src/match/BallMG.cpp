#include "match/BallMG.h"

#include "platform/Platform.h"
#include "platform/physics/Body.h"

namespace dm {

namespace {

/// From here to the bottles, in metres from the middle, it must be slower still to count as stopped.
constexpr float kNearTheStand = 9.49F;
constexpr float kStopThresholdNearTheStand = 0.2F; // m/s

} // namespace

BallMG::BallMG()
    : DeliveredBall({.stopThreshold = 0.35F}, {.atRelease = 49, .afterBounce = 40, .afterBatOrPads = 36}) {}

void BallMG::ContactStart(const Contact& /*contact*/) {
    SlowAfterBounce();
}

void BallMG::ContactDuring(const Contact& /*contact*/) {
    const bool nearTheStand = Length(Object().Position()) > kNearTheStand;
    const float stopThreshold = nearTheStand ? kStopThresholdNearTheStand : traits.stopThreshold;
    if (Length(rbody->velocity) <= stopThreshold || IsAtBoundary()) EndStopped();
}

} // namespace dm
