/*
 * Shows the milestone celebration through its own camera for four seconds, then hands play back.
 * The showTrans flag is raised first, so it is already set when ContinuePlay runs.
 */
#include "batting/HiddenBatsminAnimScript.h"

#include "match/EventManager.h"
#include "platform/scene/Camera.h"

namespace dm {

void HiddenBatsminAnimScript::StartCelebAchivement() {
    StartRoutine(CelebAchivement());
}

Routine HiddenBatsminAnimScript::CelebAchivement() {
    constexpr float kCelebrationSeconds = 4;
    CamTwo->SetEnabled(true);
    SetHidStrikeState(RunnerState::MILESTONE);
    co_await Seconds{kCelebrationSeconds};
    EventManager& referee = EventManager::Instance();
    referee.showTrans = true;
    referee.ContinuePlay();
}

} // namespace dm
