/*
 * Handles the ball at the keeper: a return throw goes to the stumps, any other is gathered if he
 * is free, and otherwise he resumes his stance. Unlike an outfielder he has no roll for dropping
 * it, and his throw follows a fixed wind-up instead of an event from the clip.
 */
#include "fielding/KeeperFielding.h"

#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"

namespace dm {
namespace {

constexpr ThrowingArm kArm{.minSpeed = 19.7F,
                           .maxSpeed = 22.1F,
                           .speedPerLevel = 1.0F / 11,
                           .shortfall = 0.5F,
                           .overshoot = 0.15F,
                           .maxRise = 16};
// `jumps` stays false, so a ball above 2.5 m is taken as a high ball however fast it rises.
constexpr TakeBands kBands{.knee = 0.7F, .chest = 1.45F, .overhead = 2.5F};
constexpr float kReach = 0.75F; // metres
constexpr float kWindUpSeconds = 0.2F;

} // namespace

KeeperFielding::KeeperFielding()
    : FielderBody({.arm = kArm, .followThrough = 2, .throwStarted = &EnableThrowDestroyers}, kReach,
                  HideRunButtons) {}

void KeeperFielding::ZoneEnter(Collider& other) {
    // Tested first, so that a returned ball breaks the stumps and is not gathered like a fresh
    // one.
    if (EventManager::Instance().returnBall) {
        Schedule(Stump(other.Object()));
    } else if (IsFree()) {
        Collect(*other.AttachedBody());
    } else {
        Schedule(FieldStanceStillInPlay());
    }
}

void KeeperFielding::Collect(Body& ball) {
    const BallHistory history = HistoryPadsFirst();
    if (history == BallHistory::Catchable) EventManager::Instance().keeperCaught = true;
    const Take take = kBands.For(ball.Object().Position().y, ball.velocity.y);
    TakeCharge(ball);
    SetFielderState(TakeState(take, history));
    Schedule(Gather(take, history, Length(ball.velocity)));
}

Routine KeeperFielding::ThrowNow(Vec3 velocity) {
    co_await Seconds{kWindUpSeconds};
    MarkThrown();
    ThrowToEnd(velocity);
}

Routine KeeperFielding::KeepBall() {
    const EventManager& referee = EventManager::Instance();
    // Nobody else has a ball scored that the batsman did not hit.
    if (EndIfRunDecided() && !referee.batHit && !referee.shotMade) co_await RelaxedStance();
}

} // namespace dm
