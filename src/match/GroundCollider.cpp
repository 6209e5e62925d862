#include "match/GroundCollider.h"

#include "match/EventManager.h"

namespace dm {

void GroundCollider::ContactStart(const Contact& /*contact*/) {
    EventManager& referee = EventManager::Instance();
    referee.groundHit = referee.shotMade || referee.batHit || referee.padsHit;
}

} // namespace dm
