#include "fielding/KeeperFielding.h"

#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"

namespace dm {
namespace {

constexpr ThrowingArm kArm{.minSpeed = 19.7f, .maxSpeed = 22.1f, .speedPerLevel = 1.f / 11, .shortfall = 0.5f,
                           .overshoot = 0.15f, .maxRise = 16};
constexpr TakeBands kBands{.knee = 0.7f, .chest = 1.45f, .overhead = 2.5f};
constexpr float kReach = 0.75f;
constexpr float kWindUpSeconds = 0.2f;

} // namespace

KeeperFielding::KeeperFielding()
    : FielderBody({.arm = kArm, .followThrough = 2, .throwStarted = &EnableThrowDestroyers}, kReach,
                  HideRunButtons) {}

void KeeperFielding::ZoneEnter(Collider& other) {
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
    TakeCharge(ball);
    Schedule(Gather(kBands.For(ball.Object().Position().y, ball.velocity.y), history, Length(ball.velocity)));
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
