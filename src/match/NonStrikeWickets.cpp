#include "match/NonStrikeWickets.h"

#include "match/EventManager.h"

namespace dm {

void NonStrikeWickets::ZoneEnter(Collider& /*other*/) {
    source->volume = 0.6F;
    Break(wicketClip, 0.25F);
    if (EventManager::Instance().throwReturn) checkRunOut(false);
    StartRoutine(WicketReset());
}

} // namespace dm
