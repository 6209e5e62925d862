/*
 * Calls a wide when something enters the zone, unless the ball has been played, thrown back or has
 * taken a wicket; setting noWide keeps a second zone from calling it again.
 */
#include "match/WideScript.h"

#include "bowler/BowlingController.h"
#include "match/EventManager.h"
#include "match/UmpireAnimScript.h"
#include "platform/Platform.h"

namespace dm {

void WideScript::ZoneEnter(Collider& /*other*/) {
    CallWide();
}

bool WideScript::CallWide() {
    EventManager& referee = EventManager::Instance();
    const bool played = referee.shotMade || referee.batHit || referee.padsHit;
    if (played || referee.throwReturn || referee.wicketDown || referee.noWide) return false;

    referee.noWide = true;
    FindByTag<UmpireAnimScript>("UmpireTag")->SetUmpireState(UmpireAnimScript::UMPIRESTATE::WIDE);
    // Both counts end on the lowered number: 3 balls become 2 in each.
    referee.ballsWithWide = --FindByTag<BowlingController>("BowlerTag")->numberOfBalls;
    referee.feedBack = "Wide";
    referee.WideBall();
    referee.Feedback();
    return true;
}

} // namespace dm
