/*
 * Decides from its contacts when a ball off the bat, or a return throw, is finished. The first
 * touch can give a six; lasting contact gives a stop, a four or an alert to the fielders, in that
 * order.
 */
#include "match/StruckBall.h"

#include "fielding/DestroyThrow.h"
#include "match/EventManager.h"
#include "platform/Platform.h"

namespace dm {

void StruckBall::Wake() {
    MatchBall::Wake();
    // A return throw wakes here too and must not wipe out what the struck ball recorded.
    if (!referee->returnBall) referee->groundHit = false;
}

void StruckBall::Start() {
    MatchBall::Start();
    destroyThrow = FindByTag<DestroyThrow>("ThrowDesTag");
    referee->keepBall = false;
}

void StruckBall::PhysicsStep() {
    CapSpeed(maxVelocity);
}

void StruckBall::ContactStart(const Contact& /*contact*/) {
    EndFinishedThrow("throw destroyed");
    // The call above may just have destroyed the ball, hence the first test.
    if (!IsDestroyed() && IsAtBoundary() && !referee->groundHit && CanScoreBoundary())
        EndAtBoundary(Boundary::Six);
}

void StruckBall::ContactDuring(const Contact& /*contact*/) {
    if (HasStoppedInContact()) {
        Log("hitBall has mostly stopped.");
        EndPlay(Object());
    } else if (IsAtBoundary() && CanScoreBoundary()) {
        EndAtBoundary(Boundary::Four);
    } else if (WantsFielders()) {
        AlertFielders();
    }
    EndFinishedThrow("stay throw destroyed");
}

void StruckBall::EndFinishedThrow(const char* logLine) {
    // Only a return throw whose throwReturn is no longer set gets past this.
    if (!referee->returnBall || referee->throwReturn) return;
    Log(logLine);
    destroyThrow->StartCamCheck();
    DestroyBall();
}

} // namespace dm
