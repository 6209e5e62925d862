/*
 * Watches a return throw and closes the play behind it. The fielders' events switch its zone on
 * and the next delivery switches it off; between the two, a ball that enters or leaves the zone
 * updates the referee. A throw that stops short or is cut off comes through EndThrow and a
 * stumping through StartCamCheck, and both lead to CamCheck, which takes the ball out of play.
 */
#include "fielding/DestroyThrow.h"

#include "batting/RunBetweenWickets.h"
#include "bowler/BowlerAnim.h"
#include "fielding/Fielding.h"
#include "fielding/KeeperFielding.h"
#include "match/EventManager.h"
#include "match/UIScript.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"

namespace dm {
namespace {

constexpr float kThrowLiveSeconds = 2.5F;     // after it has entered the zone
constexpr float kStoppedSpeed = 0.25F;        // m/s
constexpr double kPlayEndsAfterSeconds = 0.5; // once the camera has turned and the running is over

} // namespace

void DestroyThrow::Enable() {
    Listen(Fielding::EnableThrowDestroyers, &DestroyThrow::TurnOn);
    Listen(BowlerAnim::EnableThrowEnders, &DestroyThrow::TurnOn);
    Listen(EventManager::NextDelivery, &DestroyThrow::TurnOff);
    Listen(KeeperFielding::EnableThrowDestroyers, &DestroyThrow::TurnOn);
}

void DestroyThrow::Start() {
    colliderDT = Object().Get<Collider>();
    runBetweenDT = FindByTag<RunBetweenWickets>("OtherBatsmin");
    TurnOff();
}

void DestroyThrow::TurnOn() {
    colliderDT->SetEnabled(true);
}

void DestroyThrow::TurnOff() {
    colliderDT->SetEnabled(false);
}

void DestroyThrow::ZoneEnter(Collider& other) {
    EventManager& referee = EventManager::Instance();
    if (uiScript) uiScript->HideRunButton();
    // One ball is followed at a time: while thrownBall is set, others that enter are ignored.
    if (thrownBall || !referee.throwReturn) return;
    thrownBall = other.Object();
    referee.camTarget = true;
    Schedule(ThrowCheck());
}

// Clearing throwReturn makes BallExit fire once for a throw, and not at all if ThrowCheck has
// cleared it first.
void DestroyThrow::ZoneExit(Collider&) {
    EventManager& referee = EventManager::Instance();
    if (!referee.throwReturn) return;
    referee.camTarget = true;
    referee.throwReturn = false;
    BallExit.Raise();
}

Routine DestroyThrow::ThrowCheck() {
    co_await Seconds{kThrowLiveSeconds};
    EventManager::Instance().throwReturn = false;
}

void DestroyThrow::Follow(Body& ball) {
    Schedule(AwaitArrival(ball));
}

// Stops without ending the throw if the ball is gone or one has reached the zone; only a speed of
// 0.25 m/s or less calls EndThrow.
Routine DestroyThrow::AwaitArrival(Ref<Body> ball) {
    while (ball && !thrownBall) {
        if (Length(ball->velocity) <= kStoppedSpeed) {
            EndThrow();
            co_return;
        }
        co_await NextFrame{};
    }
}

void DestroyThrow::EndThrow() {
    EventManager::Instance().throwReturn = false;
    StartCamCheck();
}

void DestroyThrow::StartCamCheck() {
    Schedule(CamCheck());
}

// Waits only while the camera is still turning and the batsmen are running; the end of either is
// enough.
Routine DestroyThrow::CamCheck() {
    EventManager& referee = EventManager::Instance();
    while (!referee.camRotDone && runBetweenDT && runBetweenDT->run) co_await NextFrame{};
    co_await Seconds{kPlayEndsAfterSeconds};
    referee.ballInPlay = false;
    referee.returnBall = false;
}

} // namespace dm
