/*
 * Closes a delivery that reached the zone without touching bat or pads. ZoneEnter takes the ball
 * out of play at once, and Wait then holds the result for two seconds before it scores a mini-bowl
 * ball or calms the batsman and completes play.
 */
#include "fielding/WicketKeeperScript.h"

#include "batting/TouchInput.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Collider.h"
#include "state/GameManager.h"

namespace dm {
namespace {

constexpr float kDeadBallSeconds = 2;
constexpr int kAggressionLost = 2;
constexpr int kPowerAggressionLost = 4;

} // namespace

void WicketKeeperScript::Start() {
    if (!GameManager::Instance().playerIsBowling) TouchInputScriptWK = FindByTag<TouchInput>("MainCamera");
}

void WicketKeeperScript::CalmBatsman() {
    EventManager& referee = EventManager::Instance();
    // Read once, before StartBatsminsEye, so that the same mode sets the cost and decides on
    // PowerBatting: from 7 the aggression falls to 3 in power mode, otherwise to 5.
    const bool powerMode = referee.powerMode;
    referee.currentAgg -= powerMode ? kPowerAggressionLost : kAggressionLost;
    referee.StartBatsminsEye();
    if (powerMode && TouchInputScriptWK) TouchInputScriptWK->PowerBatting();
}

void WicketKeeperScript::ZoneEnter(Collider& other) {
    EventManager& referee = EventManager::Instance();
    if (referee.shotMadeDisBall || referee.batHit || referee.padsHit) return;
    other.Object().Destroy();
    referee.ballCollected = true;
    referee.ballInPlay = false;
    StartRoutine(Wait());
}

Routine WicketKeeperScript::Wait() {
    co_await Seconds{kDeadBallSeconds};
    EventManager& referee = EventManager::Instance();
    if (GameManager::Instance().miniBowl) {
        referee.StartAddScore();
    } else if (!referee.wicketDown) {
        CalmBatsman();
        referee.playComplete = true;
        referee.RRRate();
        Log("WK called rrrate");
    }
}

} // namespace dm
