/*
 * Sets the thresholds for the ball while the player bowls, and allows no boundary while the
 * referee's throwReturn is set.
 */
#include "match/HitBallBowlling.h"

#include "match/EventManager.h"

namespace dm {

HitBallBowlling::HitBallBowlling()
    : StruckBall({.stopThreshold = 0.23F,
                  .restRadius = 13.5F,
                  .contactRestRadius = 1.9F,
                  .alertSpeed = 8,
                  .castCheckFielders = 4},
                 48) {}

bool HitBallBowlling::CanScoreBoundary() const {
    return !referee->throwReturn;
}

} // namespace dm
