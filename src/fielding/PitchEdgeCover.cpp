/*
 * Tries to hand a played ball to two fielders on entry, on each stay until that succeeds, and once
 * more on exit if neither is chasing. Each try may also offer a run, under a limit that depends on
 * the stage, and prompts the umpire. ResetEdge clears the count for the next delivery.
 */
#include "fielding/PitchEdgeCover.h"

#include "fielding/FielderMovement.h"
#include "match/EventManager.h"
#include "match/UmpireScript.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace dm {
namespace {

constexpr float kFastestChasedBall = 20; // m/s

bool IsChasing(const Ref<FielderMovement>& fielder) {
    return fielder && fielder->chasing;
}

} // namespace

void PitchEdgeCover::Enable() {
    Listen(EventManager::NextDelivery, &PitchEdgeCover::ResetEdge);
}

void PitchEdgeCover::ResetEdge() {
    fielderAllocated = false;
    runInitiateCount = 0;
}

void PitchEdgeCover::ZoneEnter(Collider& other) {
    if (Cover(other, true)) fielderAllocated = true;
}

void PitchEdgeCover::ZoneStay(Collider& other) {
    // A live ball that stays too fast throughout gets an offer on entry and on the first stay. The
    // count is then 2, which stops further offers here but still allows one on exit.
    if (!fielderAllocated) fielderAllocated = Cover(other, runInitiateCount <= 1);
}

void PitchEdgeCover::ZoneExit(Collider& other) {
    fielderAllocated = false;
    if (!IsChasing(nearestFielder1) && !IsChasing(nearestFielder2)) Cover(other, runInitiateCount <= 2);
}

bool PitchEdgeCover::Cover(Collider& ball, bool mayOfferRun) {
    EventManager& referee = EventManager::Instance();
    const bool played = referee.shotMade || referee.batHit || referee.padsHit;
    const bool live = played && !IsBusy();
    const bool handOver = live && SpeedOf(ball) <= kFastestChasedBall;
    // Set for any played ball, even when the zone is busy or the ball too fast to hand over.
    if (played) referee.keepBall = true;
    if (handOver) {
        SendIfFree(nearestFielder1, ball);
        SendIfFree(nearestFielder2, ball);
    }
    if (live && mayOfferRun && !referee.returnBall) {
        referee.StartRunOption();
        ++runInitiateCount;
    }
    if (ball.Object().Position().x > 0) {
        UmpireScript::Instance().StartUmpRunRight();
    } else {
        UmpireScript::Instance().StartUmpRunLeft();
    }
    return handOver;
}

} // namespace dm
