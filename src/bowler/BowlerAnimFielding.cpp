/*
 * Decides what the bowler does when the ball enters his close zone, and carries it through.
 * `ZoneEnter` chooses between a run-out, a dodge, a clean take, a take in the dive and just
 * holding his stance. A take goes through `Collect` or `MeetInDive`, which claim the ball and
 * schedule a routine that fits how it reached him. Those routines end in a wicket, in a throw that
 * `BowlerRunUpScript` turns him for, or in a relaxed stance.
 */
#include "bowler/BowlerAnim.h"

#include "bowler/BowlerRunUpScript.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"

// What the bowler's body does with a ball that comes back to him.
namespace dm {
namespace {

using State = BowlerAnim::BOWLERSTATE;

constexpr ThrowingArm kArm{
    .minSpeed = 12, .maxSpeed = 18, .shortfall = 0.8F, .overshoot = 0.1F, .maxRise = 8};
constexpr TakeBands kBands{.knee = 0.8F, .chest = 1.55F, .overhead = 2.5F};
constexpr GatherTime kGatherTime{.shortest = 0.02F, .longest = 0.1F};
constexpr GatherTime kDiveGatherTime{.shortest = 0.06F, .longest = 0.2F};
constexpr float kDodgeSpeed = 35; // m/s
constexpr float kDiveStopChance = 0.6F;
constexpr float kWindUpSeconds = 0.2F;
constexpr float kCloseRunOut = 0.7F; // metres that a batsman who was in had still to run
// Where a ball off the pads has run away from the pitch: this far to either side, or back past his stumps.
constexpr float kAwayToTheSide = 1.75F; // metres from the middle of the pitch
constexpr float kAwayBehind = 10.9F;    // z, his stumps being at 10

// Picks the animation for a take. Low balls and those above the chest look different when they are
// catches: a low catch uses the barrier and a grounded ball the pick-up. A chest-high ball looks
// the same whatever its history.
State TakeState(Take take, BallHistory history) {
    if (take == Take::CollectedBall)
        return history == BallHistory::Catchable ? State::RBARRIER : State::PICKUP;
    if (take == Take::CollectedChestBall) return State::CHESTCATCH;
    return history == BallHistory::Grounded ? State::MIDCOLLECT : State::CATCH;
}

/// The states that the steps shared with the other fielders ask for.
State AsBowler(BallHandler::FIELDERSTATE state) {
    using Shared = BallHandler::FIELDERSTATE;
    switch (state) {
    case Shared::RUN: return State::RUN;
    case Shared::AIM: return State::AIM;
    case Shared::THROW: return State::THROW;
    case Shared::AGGSTANCE: return State::AGGSTANCE;
    case Shared::STUMPL: return State::STUMPL;
    case Shared::STUMPR: return State::STUMPR;
    case Shared::SIDEDIVE: return State::SIDEDIVE;
    case Shared::SIDEDIVELEFT: return State::SIDEDIVELEFT;
    // A shared state with no case above leaves him standing.
    default: return State::STAND;
    }
}

/// A ball off the pads is worth a throw only if it has run away from the pitch.
bool WorthThrowing(Vec3 ballDistance) {
    return (!EventManager::Instance().wicketDown && ballDistance.x >= kAwayToTheSide) ||
           ballDistance.x <= -kAwayToTheSide || ballDistance.z >= kAwayBehind;
}

} // namespace

BowlerAnim::BowlerAnim()
    : BallHandler(
          {.arm = kArm, .aimsFromHand = true, .followThrough = 1, .throwStarted = &EnableThrowEnders}) {}

void BowlerAnim::SetFielderState(FIELDERSTATE value) {
    SetBowlerState(AsBowler(value));
}

void BowlerAnim::SetFielderLegsState(FIELDERSTATELEGS value) {
    switch (value) {
    case FIELDERSTATELEGS::STAND: return SetBowlerLegsState(BOWLERLEGSSTATE::STAND);
    case FIELDERSTATELEGS::AIM: return SetBowlerLegsState(BOWLERLEGSSTATE::AIM);
    case FIELDERSTATELEGS::STEP: return SetBowlerLegsState(BOWLERLEGSSTATE::STEP);
    }
}

void BowlerAnim::ResetFielding() {
    ResetHandling();
    iHaveTheBallToThrow = false;
}

void BowlerAnim::ZoneEnter(Collider& other) {
    const EventManager& referee = EventManager::Instance();
    // Whatever enters this zone must have an attached body.
    Body& ball = *other.AttachedBody();
    // Speed alone is not enough: at 36 m/s he dodges a shot, but a ball that was never hit is not
    // too hot for him.
    const bool tooHot = Length(ball.velocity) > kDodgeSpeed && referee.shotMade;
    // Chasing, checking for a dive and turning to throw share the watch's tag, so this stops those
    // as well.
    parentMovement->StopJustWatch();
    // The return throw is tested first. `shotMade` or `batHit` can still be set from earlier in
    // the delivery and would otherwise make him dodge a throw meant for him.
    if (referee.returnBall && !referee.wicketDown) {
        Schedule(AttemptRunOut(other.Object()), {.tag = "bStump"});
    } else if (tooHot || (referee.batHit && !parentMovement->sideDiving)) {
        SetBowlerState(State::DODGE);
        // This also ends the loop of `JustWatch`, which runs only while `dodge` is clear.
        parentMovement->dodge = true;
    } else if (IsFree()) {
        Collect(ball);
    } else if (parentMovement->sideDiving) {
        MeetInDive(ball);
    } else {
        Schedule(FieldStanceStillInPlay());
    }
}

void BowlerAnim::Collect(Body& ball) {
    const Vec3 place = ball.Object().Position();
    // The place, the kind of take, the history and the gather time are all worked out before
    // `TakeCharge`, so nothing it does to the ball can alter them.
    const Take take = kBands.For(place.y, ball.velocity.y);
    const BallHistory history = HistoryPadsFirst();
    const float killTime = kGatherTime.For(Length(ball.velocity));
    SetLegsWeight(0);
    TakeCharge(ball);
    iHaveTheBallToThrow = true;
    ReachForBall();
    SetBowlerState(TakeState(take, history));
    switch (history) {
    case BallHistory::Grounded: return Schedule(PickUpAndReturn(killTime, kHoldTime));
    case BallHistory::Catchable:
        // A low catch is completed at once; a higher one first waits for the gather time taken
        // from the ball's speed.
        return Schedule(CaughtAndBowled(take == Take::CollectedBall ? kAtOnce : killTime));
    default: return Schedule(PickUpOffPads(place));
    }
}

void BowlerAnim::MeetInDive(Body& ball) {
    // A ball already being gathered is left alone, so it is not claimed a second time.
    if (IsBeingGathered()) return;
    SetLegsWeight(0);
    // A roll of 0.7 misses the ball, while 0.6 or less stops it.
    if (randFloat > kDiveStopChance) return Schedule(MissedNowRun());
    TakeCharge(ball);
    iHaveTheBallToThrow = true;
    Schedule(CollectedDive(Length(ball.velocity)));
}

Routine BowlerAnim::CollectedDive(float ballSpeed) {
    // A catch in the dive goes to the shared `Catch`, not to `CaughtAndBowled`.
    if (History() == BallHistory::Catchable) return Catch(kAtOnce);
    return PickUpAndReturn(kDiveGatherTime.For(ballSpeed), kLongHoldTime);
}

Routine BowlerAnim::PickUpAndReturn(float killTime, float holdTime) {
    co_await PickUp(killTime, holdTime);
    // The wicket is checked after the pick-up, so one that falls while he gathers the ball still
    // cancels the throw.
    ReturnOrRelax(!EventManager::Instance().wicketDown);
}

Routine BowlerAnim::PickUpOffPads(Vec3 place) {
    co_await PickUp(kAtOnce, kHoldTime);
    // Judged by where he took the ball, which the caller saved, and not by where it is once he
    // holds it.
    ReturnOrRelax(WorthThrowing(place));
}

void BowlerAnim::ReturnOrRelax(bool throwIt) {
    // He has to turn before he can throw, so the movement script takes over from here.
    if (throwIt) return parentMovement->StartReturnRotate();
    Schedule(RelaxedStance());
}

Routine BowlerAnim::CaughtAndBowled(float killTime) {
    if (killTime > 0) co_await Seconds{killTime};
    // The catch is secured before the wicket is reported, and only after the hold does he leave
    // collecting and relax.
    SecureBall(true);
    EventManager::Instance().GotWicket();
    co_await Seconds{kHoldTime};
    parentMovement->inCollectRange = false;
    co_await RelaxedStance();
}

Routine BowlerAnim::MissedNowRun() {
    // The zone is off while the missed ball goes by, and comes back only once he has set off to
    // cover the stumps.
    bowlerCloseCollider->SetEnabled(false);
    // This also clears `sideDiving`; `StumpsCover` below would refuse to start while it was set.
    parentMovement->AbandonDive();
    co_await Seconds{1};
    RelaxHands();
    parentMovement->StumpsCover();
    bowlerCloseCollider->SetEnabled(true);
}

Routine BowlerAnim::AttemptRunOut(Ref<SceneObject> ball) {
    co_await Stump(ball);
    co_await Seconds{1};
    const EventManager& referee = EventManager::Instance();
    // The result is read a second after the stumping. An unfinished run brings the celebration. A
    // finished one brings the near-miss pose if 0.7 m or more was left, so 0.9 shows it and 0.3
    // shows nothing.
    if (!referee.runComplete) {
        StartCeleb();
    } else if (referee.runDistance >= kCloseRunOut) {
        StartSoClose();
    }
}

void BowlerAnim::StartThrowBall() {
    Log("start throw.");
    BallHandler::StartThrowBall();
}

Routine BowlerAnim::ThrowNow(Vec3 velocity) {
    co_await Seconds{kWindUpSeconds};
    // The throw is marked before the ball is let go, and both wait for the wind-up.
    MarkThrown();
    LetGo(velocity);
}

Routine BowlerAnim::KeepBall() {
    if (EndIfRunDecided()) Log("not running");
    co_return;
}

} // namespace dm
