/*
 * Logs each entry into the zone and hands the entering object to MatchBall to end its play.
 */
#include "match/BaseKillBox.h"

#include "match/MatchBall.h"
#include "platform/device/Log.h"
#include "platform/physics/Collider.h"

namespace dm {

void BaseKillBox::ZoneEnter(Collider& other) {
    Log("Ball got through");
    MatchBall::EndPlay(other.Object());
}

} // namespace dm
