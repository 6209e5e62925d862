/*
 * Tells the referee when a ball has met the ground off the bat or pads.
 */
#include "match/GroundCollider.h"

#include "match/EventManager.h"
#include "platform/device/Log.h"

namespace dm {

void GroundCollider::ContactStart(const Contact& /*contact*/) {
    EventManager& referee = EventManager::Instance();
    // A delivery that bounces before it is played leaves this false.
    referee.groundHit = referee.shotMade || referee.batHit || referee.padsHit;
    if (referee.groundHit) Log("groundHit ground");
}

} // namespace dm
