#include "match/BallB.h"

#include "bowling/BatsminAI.h"
#include "bowling/SwingTargetScript.h"
#include "match/EventManager.h"
#include "platform/Platform.h"

namespace dm {

namespace {

/// A ball that pitches this far from the batsman is too short for his swing to follow.
constexpr float kShortPitchDistance = 8.9F;

} // namespace

BallB::BallB()
    : DeliveredBall({.stopThreshold = 0.25F,
                     .restRadius = 15.5F,
                     .contactRestRadius = 15.5F,
                     .alertSpeed = 3,
                     .looseAlertSpeed = 1.5F,
                     .castCheckFielders = 3},
                    {.atRelease = 45, .afterBounce = 45, .afterBatOrPads = 30}) {}

void BallB::Enable() {
    Listen(EventManager::NextDelivery, [this] { FreezeSwingTarget(false); });
    DeliveredBall::Enable();
}

void BallB::Start() {
    DeliveredBall::Start();
    batsman = FindByTag<BatsminAI>("BatAI");
    swingTarget = FindByTag<SwingTargetScript>("SwingTrackerTag");
    FreezeSwingTarget(false);
}

void BallB::FrameUpdate() {
    DeliveredBall::FrameUpdate();
    batsman->ballPos = Object().Position();
    if (!TouchedBatOrPads()) swingTarget->swingTrackerPos = Object().Position();
    if (referee->shotMadeDisBall) {
        FreezeSwingTarget(false);
        DestroyBall();
    }
}

void BallB::PhysicsStep() {
    if (TouchedBatOrPads()) FreezeSwingTarget(true);
    // A shot made after this ball's frame update still has to release the swing target.
    if (referee->shotMadeDisBall) FreezeSwingTarget(false);
    DeliveredBall::PhysicsStep();
}

void BallB::ContactStart(const Contact& contact) {
    DeliveredBall::ContactStart(contact);
    if (referee->groundHit) return;
    if (IsAtBoundary()) {
        Log("Boundry");
    } else if (ballDistace >= kShortPitchDistance) {
        FreezeSwingTarget(true);
    }
}

void BallB::FreezeSwingTarget(bool freeze) {
    if (swingTarget) swingTarget->freeze = freeze;
}

} // namespace dm
