/*
 * Sends two fielders after a ball no faster than 18 m/s and offers a run at any speed, doing
 * neither while busy.
 */
#include "fielding/PitchTopCover.h"

#include "bowler/BowlerRunUpScript.h"
#include "match/EventManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace dm {
namespace {

constexpr float kFastestChasedBall = 18; // m/s

} // namespace

void PitchTopCover::ZoneEnter(Collider& other) {
    if (IsBusy()) return;
    if (SpeedOf(other) <= kFastestChasedBall) {
        // A first fielder who already has a ball keeps it and is not started again.
        if (nearestFielder1 && !nearestFielder1->ball) {
            nearestFielder1->ball = other.Object();
            nearestFielder1->StartChaseBall();
        }
        SendIfFree(nearestFielder2, other);
    }
    EventManager::Instance().StartRunOption();
}

} // namespace dm
