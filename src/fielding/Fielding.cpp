#include "fielding/Fielding.h"

#include "fielding/FielderMovement.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"
#include "state/GameManager.h"

namespace dm {
namespace {

using State = BallHandler::FIELDERSTATE;

constexpr ThrowingArm kArm{.minSpeed = 19.7f,
                           .maxSpeed = 22.1f,
                           .speedPerLevel = 1.f / 11,
                           .shortfall = 0.5f,
                           .overshoot = 0.15f,
                           .maxRise = 17};
constexpr TakeBands kBands{.knee = 0.7f, .chest = 1.45f, .overhead = 2.46f, .jumps = true};
constexpr float kReach = 0.65f;

constexpr float kDodgeSpeed = 30; // the close catcher ducks anything faster
constexpr float kBaseStopChance = 0.3f;
constexpr double kLeapingCatchChance = 0.63;
constexpr double kLeapingPadBallChance = 0.73;

bool HoldsOnInLeap(BallHistory history) {
    if (history == BallHistory::Catchable) return RandomUnit() <= kLeapingCatchChance;
    return history != BallHistory::OffThePads || RandomUnit() <= kLeapingPadBallChance;
}

} // namespace

Fielding::Fielding()
    : FielderBody({.arm = kArm, .followThrough = 2, .throwStarted = &EnableThrowDestroyers}, kReach,
                  HideRunButtons) {}

void Fielding::Enable() {
    FielderBody::Enable();
    Listen(EventManager::CutScene, &Fielding::StartCelebB);
}

void Fielding::ZoneEnter(Collider& other) {
    const EventManager& referee = EventManager::Instance();
    Body& ball = *other.AttachedBody();
    if (Length(ball.velocity) > kDodgeSpeed && parentMovement->isCrazy &&
        (referee.shotMade || referee.batHit)) {
        SetFielderState(State::DODGE);
        Root().dodge = true;
    } else if (IsFree()) {
        Collect(ball);
    } else if (Root().sideDiving) {
        MeetInDive(ball);
    } else {
        Schedule(FieldStanceStillInPlay());
    }
}

void Fielding::ZoneExit(Collider& other) {
    FielderBody::ZoneExit(other);
    const EventManager& referee = EventManager::Instance();
    if (referee.thrownBall || referee.ballCollected) return;
    Log("Trigger Exit");
    Schedule(TExitNowRun());
}

void Fielding::Collect(Body& ball) {
    const Take take = kBands.For(ball.Object().Position().y, ball.velocity.y);
    const BallHistory history = History();
    TakeCharge(ball);
    if (take != Take::CollectedJumpHighBall) {
        ReachForBall();
    } else if (!HoldsOnInLeap(history)) {
        SetFielderState(State::JUMP);
        Drop();
        Schedule(MissedNowRun());
        return;
    }
    Schedule(Gather(take, history, Length(ball.velocity)));
}

void Fielding::MeetInDive(Body& ball) {
    const float fieldStopChance = GameManager::Instance().fieldStopping + kBaseStopChance;
    if (randFloat > fieldStopChance) {
        Root().sideDiving = false;
        Log("Missed Dive");
        Schedule(MissedNowRun());
        return;
    }
    Log("Dive Success");
    TakeCharge(ball);
    if (History() == BallHistory::Catchable) {
        Schedule(Catch(kAtOnce));
    } else {
        Schedule(PickUpAndReturn(GatherTime(Length(ball.velocity), 0.08f, 0.4f), kLongHoldTime));
    }
}

Routine Fielding::MissedNowRun() {
    Log("Missed Now Run");
    return TExitNowRun();
}

Routine Fielding::TExitNowRun() {
    fielderCollider->SetEnabled(false);
    co_await Seconds{1};
    RelaxHands();
    Root().Object().Get<FielderMovement>()->StartChaceBall();
    fielderCollider->SetEnabled(true);
}

void Fielding::ReadyThrow() {
    EventManager::Instance().okThrow = true;
}

Routine Fielding::ThrowNow(Vec3 velocity) {
    MarkThrown();
    while (!EventManager::Instance().okThrow) co_await NextFrame{};
    ThrowToEnd(velocity);
}

Routine Fielding::KeepBall() {
    EventManager& referee = EventManager::Instance();
    if (EndIfRunDecided()) {
        if (parentMovement->isSlip) referee.StopRunOption();
        const bool offThePadsOnly = referee.padsHit && !referee.batHit && !referee.shotMade;
        if (offThePadsOnly || !parentMovement->isSlip) co_await RelaxedStance();
    } else if (referee.runDecided) {
        co_await Seconds{4};
        StandEasy();
    } else {
        co_await Seconds{3};
        referee.StopRunOption();
    }
}

void Fielding::StartCelebB() {
    const int randomNo = CosmeticInt(1, 101);
    SetFielderLegsState(FIELDERSTATELEGS::STAND);
    Schedule(Cheer(randomNo <= 30 ? State::CELEB : (randomNo <= 61 ? State::CELEBB : State::CLAP), 3));
}

} // namespace dm
