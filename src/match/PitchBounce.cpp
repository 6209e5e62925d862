#include "match/PitchBounce.h"

#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Collider.h"

namespace dm {

namespace {

/// The bounciness after a delivery's first bounce.
constexpr float kDeadBounce = 0.2F;
/// After this many bounces a ball is taken to be rolling.
constexpr int kRollingAfterBounces = 2;

/// A played ball that has touched the pitch can no longer be a six or a catch.
void GroundPlayedBall() {
    EventManager& referee = EventManager::Instance();
    if (!referee.shotMade && !referee.batHit) return;
    referee.groundHit = true;
    Log("groundHit pitch");
}

} // namespace

void PitchBounce::Enable() {
    pitchMat = Object().Get<Collider>();
    Listen(EventManager::NextDelivery, &PitchBounce::ResetPitch);
}

void PitchBounce::BounceAmount() {
    pitchMat->bounciness = bounceAmount;
}

void PitchBounce::ResetPitch() {
    pitchMat->SetEnabled(true);
    bounces = 0;
    BounceAmount();
}

void PitchBounce::FrameUpdate() {
    if (bounces > 0 && EventManager::Instance().throwReturn) pitchMat->SetEnabled(false);
}

void PitchBounce::ContactStart(const Contact& /*contact*/) {
    GroundPlayedBall();
    if (++bounces > 1) pitchMat->bounciness = kDeadBounce;
}

void PitchBounce::ContactEnd(const Contact& /*contact*/) {
    pitchMat->bounciness = kDeadBounce;
    // By now it is rolling, and may have met the bat on the way.
    if (bounces > kRollingAfterBounces) GroundPlayedBall();
}

} // namespace dm
