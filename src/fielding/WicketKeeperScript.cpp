#include "fielding/WicketKeeperScript.h"

#include "batting/TouchInput.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Collider.h"
#include "state/GameManager.h"

namespace dm {
namespace {

/// A ball let go costs the batsman some of his aggression, and more if he was out to hit it.
void CalmBatsman(EventManager& referee) {
    const bool powerMode = referee.powerMode;
    referee.currentAgg -= powerMode ? 4 : 2;
    referee.StartBatsminsEye();
    if (powerMode && !GameManager::Instance().playerIsBowling)
        FindByTag<TouchInput>("MainCamera")->PowerBatting();
}

} // namespace

void WicketKeeperScript::ZoneEnter(Collider& other) {
    EventManager& referee = EventManager::Instance();
    if (referee.shotMadeDisBall || referee.batHit || referee.padsHit) return;
    other.Object().Destroy();
    referee.ballCollected = true;
    referee.ballInPlay = false;
    StartRoutine(Wait());
}

Routine WicketKeeperScript::Wait() {
    co_await Seconds{2};
    EventManager& referee = EventManager::Instance();
    if (GameManager::Instance().miniBowl) {
        referee.StartAddScore();
    } else if (!referee.wicketDown) {
        CalmBatsman(referee);
        referee.playComplete = true;
        referee.RRRate();
        Log("WK called rrrate");
    }
}

} // namespace dm
