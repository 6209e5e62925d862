/*
 * Scores a ball that reaches the wall after a shot or a touch of the bat, as four if it has
 * grounded and otherwise six; any other just ends its play.
 */
#include "match/DestoyBall.h"

#include "match/EventManager.h"
#include "match/MatchBall.h"
#include "platform/physics/Collider.h"

namespace dm {

void DestoyBall::ZoneEnter(Collider& other) {
    const EventManager& referee = EventManager::Instance();
    if (referee.batHit || referee.shotMade) {
        MatchBall::ScoreBoundary(other.Object(), referee.groundHit ? Boundary::Four : Boundary::Six);
    } else {
        MatchBall::EndPlay(other.Object());
    }
}

} // namespace dm
