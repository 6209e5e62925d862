/*
 * Takes the delivered ball through its play: waking opens the delivery with the referee, physics
 * steps limit its speed, and contacts end it or call the fielders.
 */
#include "match/DeliveredBall.h"

#include "batting/FollowCamera.h"
#include "match/EventManager.h"
#include "platform/Platform.h"

namespace dm {

void DeliveredBall::Wake() {
    MatchBall::Wake();
    referee->BallReleased();
}

void DeliveredBall::Start() {
    MatchBall::Start();
    camera = FindByTag<FollowCamera>("MainCamera");
}

void DeliveredBall::FrameUpdate() {
    camera->ballPos = Object().Position();
    MatchBall::FrameUpdate();
}

void DeliveredBall::PhysicsStep() {
    CapSpeed(TouchedBatOrPads() ? caps.afterBatOrPads : maxVelocity);
    if (referee->shotMadeDisBall) DestroyBall();
}

void DeliveredBall::ContactStart(const Contact& /*contact*/) {
    SlowAfterBounce();
    // Only a ball with no ground contact noted is a six; others are left to ContactDuring.
    if (IsAtBoundary() && !referee->groundHit) EndAtBoundary(Boundary::Six);
}

void DeliveredBall::ContactDuring(const Contact& /*contact*/) {
    // Tested first, so a ball that stops at the boundary ends as stopped, not as a four.
    if (HasStoppedInContact()) {
        EndStopped();
    } else if (IsAtBoundary()) {
        EndAtBoundary(Boundary::Four);
    } else if (WantsFielders()) {
        AlertFielders();
    }
}

bool DeliveredBall::TouchedBatOrPads() const {
    return referee->batHit || referee->padsHit;
}

} // namespace dm
