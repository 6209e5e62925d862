/*
 * Restarts the figure's animation from a clean state, then moves this object a little closer to
 * its target in each frame.
 */
#include "batting/CutSceneBatMoveScript.h"

#include "batting/CutSceneBatAnimScript.h"

namespace dm {

void CutSceneBatMoveScript::StartWalk() {
    const auto CSanimationScript = Object().FindChild("CutSceneBatsmin")->Get<CutSceneBatAnimScript>();
    CSanimationScript->reset();
    CSanimationScript->SetCSState(CutSceneBatAnimScript::CSBATSMINSTATE::WALK);
    if (CosmeticInt(0, 2) == 0) CSanimationScript->NeckStrech();
    // Walk never ends by itself, so an earlier one must stop before the next starts.
    StopRoutine("Walk");
    StartRoutine(Walk(), "Walk");
}

Routine CutSceneBatMoveScript::Walk() {
    Object().SetPosition(startPos);
    for (;;) {
        Object().SetPosition(MoveTowards(Object().Position(), targetEnd, maxSpeed * FrameTime()));
        co_await NextFrame{};
    }
}

} // namespace dm
