#include "fielding/PitchFrontCover.h"

#include "match/EventManager.h"
#include "match/UmpireScript.h"

namespace dm {

void PitchFrontCover::ZoneEnter(Collider&) {
    if (!IsBusy()) EventManager::Instance().StartRunOption();
    StartRoutine(MoveUmpire());
}

Routine PitchFrontCover::MoveUmpire() {
    co_await Seconds{2.5};
    UmpireScript::Instance().StartUmpRunRight();
}

} // namespace dm
