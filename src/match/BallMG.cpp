#include "match/BallMG.h"

#include "platform/Platform.h"
#include "platform/physics/Body.h"

namespace dm {

BallMG::BallMG()
    : DeliveredBall({.stopThreshold = 0.35F}, {.atRelease = 49, .afterBounce = 40, .afterBatOrPads = 36}) {}

void BallMG::ContactStart(const Contact& /*contact*/) {
    SlowAfterBounce();
}

void BallMG::ContactDuring(const Contact& /*contact*/) {
    if (Length(rbody->velocity) <= traits.stopThreshold || IsAtBoundary()) EndStopped();
}

} // namespace dm
