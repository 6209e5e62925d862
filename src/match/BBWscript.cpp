/*
 * Counts a body hit once, since isBBW turns away further contacts until it is cleared; the hit
 * adds 10 points and starts the batsman's fall.
 */
#include "match/BBWscript.h"

#include "bowling/AiBatsminAnimationScript.h"
#include "match/EventManager.h"
#include "platform/Platform.h"

namespace dm {

void BBWscript::ZoneEnter(Collider& /*other*/) {
    constexpr int kBodyHitPoints = 10;
    EventManager& referee = EventManager::Instance();
    if (referee.returnBall || referee.isBBW) return;
    referee.isBBW = true;
    referee.aPoints += kBodyHitPoints;
    referee.showTrans = true;
    FindByTag<AiBatsminAnimationScript>("StrikeAniTag")->StartFallover();
}

} // namespace dm
