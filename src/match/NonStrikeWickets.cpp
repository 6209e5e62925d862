/*
 * Breaks these stumps when a collider enters their zone, asks for a run-out only during a return
 * throw with no wicket down yet, and starts the reset either way.
 */
#include "match/NonStrikeWickets.h"

#include "match/EventManager.h"
#include "platform/device/Log.h"

namespace dm {

void NonStrikeWickets::ZoneEnter(Collider& /*other*/) {
    constexpr float kSourceVolume = 0.6F;
    constexpr float kBreakVolume = 0.25F;
    source->volume = kSourceVolume;
    Break(wicketClip, kBreakVolume);

    const EventManager& referee = EventManager::Instance();
    if (referee.throwReturn && !referee.wicketDown) {
        Log("checkRunOut");
        checkRunOut(End::Bowlers);
    }
    Log("NSWicketHit");
    StartRoutine(WicketReset());
}

} // namespace dm
