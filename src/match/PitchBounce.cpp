#include "match/PitchBounce.h"

#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Collider.h"

namespace dm {

namespace {

constexpr float kDeadBounce = 0.2F;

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
    EventManager& referee = EventManager::Instance();
    if (referee.shotMade || referee.batHit) referee.groundHit = true;
    if (++bounces > 1) pitchMat->bounciness = kDeadBounce;
}

void PitchBounce::ContactEnd(const Contact& /*contact*/) {
    pitchMat->bounciness = kDeadBounce;
}

} // namespace dm
