/*
 * Offers a run on entry unless the zone is busy, but sends the umpire off 2.5 seconds later in
 * either case.
 */
#include "fielding/PitchFrontCover.h"

#include "match/EventManager.h"
#include "match/UmpireScript.h"

namespace dm {
namespace {

constexpr float kUmpireDelaySeconds = 2.5F;

} // namespace

void PitchFrontCover::ZoneEnter(Collider&) {
    if (!IsBusy()) EventManager::Instance().StartRunOption();
    StartRoutine(MoveUmpire());
}

Routine PitchFrontCover::MoveUmpire() {
    co_await Seconds{kUmpireDelaySeconds};
    UmpireScript::Instance().StartUmpRunRight();
}

} // namespace dm
