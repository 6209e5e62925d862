/*
 * Counts a bouncer and marks a short ball only when CallWide has called a wide.
 */
#include "match/WideHighScript.h"

#include "match/EventManager.h"

namespace dm {

void WideHighScript::ZoneEnter(Collider& /*other*/) {
    if (!CallWide()) return;
    EventManager& referee = EventManager::Instance();
    ++referee.noOfBouncers;
    referee.ShortBall = true;
}

} // namespace dm
