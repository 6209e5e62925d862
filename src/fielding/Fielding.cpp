/*
 * Decides what an outfielder's body does when the ball comes into his zone: duck, take it, stop it
 * in a dive, or go back to his stance. A clean take runs on through Gather, while a missed leap, a
 * missed dive or a ball that leaves the zone ends in TExitNowRun, which sends his root chasing
 * again. The throw is split in two: ThrowNow waits until ReadyThrow raises `okThrow`. Much of the
 * choice rests on flags in EventManager and on the root's `sideDiving`.
 */
#include "fielding/Fielding.h"

#include "fielding/FielderMovement.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"
#include "state/GameManager.h"

namespace dm {
namespace {

using State = BallHandler::FIELDERSTATE;

constexpr ThrowingArm kArm{.minSpeed = 19.7F,
                           .maxSpeed = 22.1F,
                           .speedPerLevel = 1.0F / 11,
                           .shortfall = 0.5F,
                           .overshoot = 0.15F,
                           .maxRise = 17};
constexpr TakeBands kBands{.knee = 0.7F, .chest = 1.45F, .overhead = 2.46F, .jumps = true};
constexpr GatherTime kDiveGatherTime{.shortest = 0.08F, .longest = 0.4F};
constexpr float kReach = 0.65F; // metres
constexpr float kCutSceneSeconds = 3;
// Of a roll from 1 to 100, after a catch: one cheer up to the first, the other up to the second, else a clap.
constexpr int kCheerUpTo = 30;
constexpr int kOtherCheerUpTo = 61;

constexpr float kDodgeSpeed = 30; // the close catcher ducks anything faster
constexpr float kBaseStopChance = 0.3F;
constexpr double kLeapingCatchChance = 0.63;
constexpr double kLeapingPadBallChance = 0.73;

// A catchable ball is held 63 times in 100 and one off the pads 73 times; for any other history
// the result is true without a roll.
bool HoldsOnInLeap(BallHistory history) {
    if (history == BallHistory::Catchable) return RandomUnit() <= kLeapingCatchChance;
    return history != BallHistory::OffThePads || RandomUnit() <= kLeapingPadBallChance;
}

} // namespace

// Both events belong to this class. KeeperFielding has its own pair under the same names, so a
// listener must register with each to hear of throws by either.
Fielding::Fielding()
    : FielderBody({.arm = kArm, .followThrough = 2, .throwStarted = &EnableThrowDestroyers}, kReach,
                  HideRunButtons) {}

void Fielding::Enable() {
    FielderBody::Enable();
    Listen(EventManager::CutScene, &Fielding::StartCelebB);
}

void Fielding::ZoneEnter(Collider& other) {
    const EventManager& referee = EventManager::Instance();
    // Dereferenced without a test, so whatever enters this zone must have a body attached.
    Body& ball = *other.AttachedBody();
    // Tested before IsFree, so that a close catcher ducks a ball above 30 m/s even when he is free
    // to take it.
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
    RelaxHands();
    const EventManager& referee = EventManager::Instance();
    // His own throw leaves the zone as well; without this test he would run after it.
    if (referee.thrownBall || referee.ballCollected) return;
    Log("Trigger Exit");
    Schedule(TExitNowRun());
}

void Fielding::Collect(Body& ball) {
    const Take take = kBands.For(ball.Object().Position().y, ball.velocity.y);
    const BallHistory history = History();
    const bool dead = history == BallHistory::Dead;
    // A dead ball does not count as a leap, so it cannot be dropped by the roll below.
    const bool leaps = take == Take::CollectedJumpHighBall && !dead;
    TakeCharge(ball);
    // A dead ball at 0.7 m or higher is taken at the chest whatever its band; below that the usual
    // stooping state applies.
    SetFielderState(dead && take != Take::CollectedBall ? State::CHESTCATCH : TakeState(take, history));
    if (!leaps) ReachForBall();
    if (!leaps || HoldsOnInLeap(history)) {
        Schedule(Gather(take, history, Length(ball.velocity)));
    } else {
        // The leap has been shown and the ball taken charge of by now, so it is given up before he
        // waits to chase it.
        Drop();
        Schedule(MissedNowRun());
    }
}

void Fielding::MeetInDive(Body& ball) {
    if (IsBeingGathered()) return;
    // With fieldStopping at 0.4 the chance is 0.7: a randFloat of 0.7 still stops the ball, and
    // 0.75 misses it.
    const float fieldStopChance = GameManager::Instance().fieldStopping + kBaseStopChance;
    if (randFloat > fieldStopChance) {
        // Cleared here without waiting for the root's GetUp, so a ball that enters again is no
        // longer treated as met in a dive.
        Root().sideDiving = false;
        Log("Missed Dive");
        Schedule(MissedNowRun());
        return;
    }
    Log("Dive Success");
    TakeCharge(ball);
    Schedule(CollectedDive(Length(ball.velocity)));
}

// An ordinary function that hands back another routine, so its log line is written at the call and
// not when the routine first runs.
Routine Fielding::CollectedDive(float ballSpeed) {
    Log("Collected Dive");
    if (History() == BallHistory::Catchable) return Catch(kAtOnce);
    // A ball at 5 m/s takes 1/5 = 0.2 s to gather; one at 20 m/s would take 0.05 s and is held at
    // the shortest, 0.08 s.
    return PickUpAndReturn(kDiveGatherTime.For(ballSpeed), kLongHoldTime);
}

Routine Fielding::MissedNowRun() {
    Log("Missed Now Run");
    return TExitNowRun();
}

Routine Fielding::TExitNowRun() {
    // The collider stays off for the second of waiting, so the ball that just got past cannot
    // trigger the same zone again. It comes back on once the chase has been asked for.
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
    // Marked before the wait, so the throw counts as made while the clip is still winding up.
    MarkThrown();
    while (!EventManager::Instance().okThrow) co_await NextFrame{};
    ThrowToEnd(velocity);
}

Routine Fielding::KeepBall() {
    EventManager& referee = EventManager::Instance();
    // Three endings: the run is settled now, it is decided but not settled by this call, or it is
    // still open. In the last he holds the ball for 3 s before the run option is stopped.
    if (EndIfRunDecided()) {
        if (parentMovement->isSlip) referee.StopRunOption();
        const bool offThePadsOnly = referee.padsHit && !referee.batHit && !referee.shotMade;
        // A slip relaxes only for a ball that touched the pads and nothing else; any other fielder
        // does so each time.
        if (offThePadsOnly || !parentMovement->isSlip) co_await RelaxedStance();
    } else if (referee.runDecided) {
        co_await Seconds{4};
        StandEasy();
        co_await Seconds{1};
        fielderBallinHand->SetActive(false);
    } else {
        co_await Seconds{3};
        referee.StopRunOption();
    }
}

void Fielding::StartCelebB() {
    Schedule(CelebrateB());
}

Routine Fielding::CelebrateB() {
    const int randomNo = CosmeticInt(1, 101);
    SetFielderLegsState(FIELDERSTATELEGS::STAND);
    // Over rolls from 1 to 100 this gives 30 chances of the first cheer, 31 of the second and 39
    // of the clap.
    if (randomNo <= kCheerUpTo) return Cheer(State::CELEB, kCutSceneSeconds);
    return Cheer(randomNo <= kOtherCheerUpTo ? State::CELEBB : State::CLAP, kCutSceneSeconds);
}

} // namespace dm
