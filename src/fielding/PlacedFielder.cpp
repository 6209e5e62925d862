/*
 * Takes a fielder from his mark to the ball and puts him back for the next delivery. A ball
 * entering the detection capsule starts the ChaceBall routine, which each frame sights the ball,
 * predicts its path, offers a dive through Pounce, and then steers. The flags chasing, covering
 * and dodge decide whether he may watch instead. EndChase and TurnAndThrow switch the detection
 * capsule off, and ResetPosition must switch it on again before he can notice another ball.
 */
#include "fielding/PlacedFielder.h"

#include "batting/RunBetweenWickets.h"
#include "fielding/FieldPlacings.h"
#include "fielding/Fielding.h"
#include "match/BallPrediction.h"
#include "match/EventManager.h"
#include "match/UmpireScript.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"
#include "state/GameManager.h"

namespace dm {
namespace {

using State = BallHandler::FIELDERSTATE;

// He runs to where the ball will be by the time something this fast, in m/s, could reach it.
constexpr float kInterceptSpeed = 30;
constexpr float kSkiedInterceptSpeed = 20;

constexpr float kRestingSpeed = 0.25F; // m/s
constexpr float kStrandedWithin = 1;   // a little more than the distance at which a chaser stops
constexpr float kStrandedSeconds = 1;

struct DetectionCapsule {
    float radius;
    float height;
    Vec3 colliderVect;
};

constexpr DetectionCapsule kKeeperCapsule{2, 31, {0, 11.6F, 2.28F}};
constexpr DetectionCapsule kSlipCapsule{5.5F, 31, {0, 9.4F, 2.5F}};
constexpr DetectionCapsule kDeepCapsule{30, 65, {0, 2.5F, 8}};
constexpr DetectionCapsule kRingCapsule{11, 50, {0, 14, 5}};
constexpr DetectionCapsule kCloseCapsule{7, 40, {0, 13, 3}};

constexpr float kDeepFrom = 25;  // squared distance from the middle over 100: 50 m
constexpr float kRingFromX = 20; // metres
constexpr float kRingFromZ = 22;

// A mark at (30, 0, 45) gives 2925 / 100 = 29.25 and so the deep capsule; (21, 0, 10) gives only
// 5.41 but passes the x limit, so it gets the ring one.
const DetectionCapsule& CapsuleFor(const PlacedFielder& fielder) {
    const Vec3 place = fielder.resetPos;
    const float placingDistace = SquaredLength(place) / 100;
    // This comes first because IsCatchingPosition is true for the keeper as well.
    if (fielder.isKeeper) return kKeeperCapsule;
    if (fielder.IsCatchingPosition()) return kSlipCapsule;
    if (placingDistace >= kDeepFrom) return kDeepCapsule;
    return std::abs(place.x) >= kRingFromX || std::abs(place.z) >= kRingFromZ ? kRingCapsule : kCloseCapsule;
}

} // namespace

void PlacedFielder::Enable() {
    Listen(EventManager::NextDelivery, &PlacedFielder::ResetPosition);
    Listen(FieldPlacings::ChangeField, &PlacedFielder::FieldChange);
    Listen(FieldPlacings::ChangeSlip, &PlacedFielder::SlipChange);
    Listen(UmpireScript::OutLBW, &PlacedFielder::ResetPositionLBW);
    Listen(Fielding::ballWatch, &PlacedFielder::LookAtBall);
}

void PlacedFielder::Start() {
    const GameManager& game = GameManager::Instance();
    ballPredicTrack = FindByTag<BallPrediction>("PredictTag");
    predictDistance = game.playerIsBowling ? chaser.predictDistanceWhenPlayerBowls : game.fieldSkill;
    // A null runBetween is what keeps ChaseStep from reporting to the batsmen while the player
    // bats.
    if (game.playerIsBowling) runBetween = FindByTag<RunBetweenWickets>("OtherBatsmin");
}

void PlacedFielder::ResetPosition() {
    ResetFieldwork();
    speed = chaser.restSpeed;
    Object().SetLocalEuler(normRotation).SetPosition(resetPos);
    fieldingCollider->SetEnabled(true);
}

// He stays where he is. Clearing ballInPlay also makes MayWatch false, which ends a running watch.
void PlacedFielder::ResetPositionLBW() {
    speed = chaser.restSpeed;
    chasing = covering = inplace = facing = false;
    EventManager::Instance().ballInPlay = false;
    EventManager::Instance().playComplete = true;
}

// The move and the resize go together because the capsule depends on resetPos; the catching flags
// must be right before this runs.
void PlacedFielder::FieldChange() {
    Object().SetLocalEuler(normRotation).SetPosition(resetPos);
    checkPos();
}

void PlacedFielder::SlipChange() {
    isKeeper = isSlip = isCrazy = false;
}

void PlacedFielder::checkPos() {
    const DetectionCapsule& capsule = CapsuleFor(*this);
    fieldingCollider->Capsule(capsule.radius, capsule.height, capsule.colliderVect);
}

void PlacedFielder::ZoneEnter(Collider& other) {
    chasing = true;
    // Only the first ball starts a chase; a further entry while he still has one just readies his
    // hands.
    if (!ball) {
        ball = other.Object();
        EventManager::Instance().keepBall = true;
        RunChase(Policy::Overwrite);
    }
    ReadyHands();
}

void PlacedFielder::ZoneExit(Collider& /*other*/) {
    // A keeper on his way to the stumps needs his hands for the throw.
    if (!EventManager::Instance().ballCollected && !covering) fieldingScript->Capsule().SetEnabled(false);
}

void PlacedFielder::ReadyHands() {
    if (!EventManager::Instance().thrownBall) fieldingScript->Capsule().SetEnabled(true);
}

bool PlacedFielder::MayWatch() const {
    return EventManager::Instance().ballInPlay && !dodge && !chasing && !covering;
}

void PlacedFielder::RunChase(Policy policy) {
    // The layer keeps his chase apart from those of other fielders whose tag is the same.
    Schedule(ChaceBall(), {.tag = chaser.tag, .layer = Object().Id(), .policy = policy});
}

Routine PlacedFielder::ChaceBall() {
    lastFwd = Object().Forward();
    strandedTime = 0;
    fieldingScript->SetLegsWeight(0);
    for (bool hadBall = false; !ChaseIsOver();) {
        // A ball can go with nobody collecting it: after a wicket, or when a shot replaces it.
        if (hadBall && !ball) PullUp();
        // Remembered so that PullUp runs once, on the first frame without the ball; the loop then
        // idles until the chase is over or replaced.
        hadBall = bool(ball);
        // A dive leaves without EndChase, so ball stays set and he is not put back to standing.
        if (ball && !ChaseStep()) co_return;
        co_await NextFrame{};
    }
    EndChase();
}

bool PlacedFielder::ChaseStep() {
    const BallSighting sighting = SightBall();
    // Despite its name this is a time in seconds: a ball 15 m away gives 15 / 30 = 0.5, or 0.75
    // when skied.
    const float interceptVelocity =
        sighting.ballDist / (IsSkied(sighting) ? kSkiedInterceptSpeed : kInterceptSpeed);
    const Vec3 predictedPos = sighting.After(interceptVelocity);
    ballPredicTrack->ballPredicPos = predictedPos;
    MeasureSpeed();
    if (Pounce(sighting, predictedPos)) return false;
    if (runBetween) TellBatsmen(sighting, predictedPos);
    Steer(sighting, predictedPos);
    const bool running = fielderVelocity >= chaser.runningFrom;
    if (!inCollectRange) fieldingScript->SetFielderState(running ? State::RUN : State::FIELDSTAND);
    CollectIfStranded(sighting);
    return true;
}

void PlacedFielder::Steer(const BallSighting& sighting, Vec3 predictedPos) {
    if (sighting.IsAtFeet()) {
        const Quat towardBall = Facing(sighting.ballPos - Position(), Object().Rotation());
        Object().SetRotation(TurnTowards(Object().Rotation(), towardBall, rotationSpeed * FrameTime()));
        return;
    }
    const bool atTheBallItself = sighting.RotateDist() <= predictDistance && !IsSkied(sighting);
    const Vec3 goal = atTheBallItself ? sighting.ballPos : predictedPos;
    TurnToward(goal, rotationSpeed);
    // He turns to the true goal but runs to one pulled inside the arena: with a radius of 67.6, a
    // goal 80 m out becomes one 67.6 m out.
    RunAfterBall(ClampLength(goal, arenaRadius), maxSpeed);
}

void PlacedFielder::TellBatsmen(const BallSighting& sighting, Vec3 predictedPos) const {
    runBetween->ballPos = sighting.ballPos;
    runBetween->ballVelocity = sighting.velocity;
    const Vec3 relativePos = predictedPos - Position();
    // 12 m at 6 m/s gives 2 s; a standing fielder gives infinity, which avoids dividing by zero.
    runBetween->interceptTime =
        fielderVelocity > 0 ? Length(relativePos) / fielderVelocity : std::numeric_limits<float>::infinity();
}

void PlacedFielder::CollectIfStranded(const BallSighting& sighting) {
    const bool stranded = sighting.ballVelocity <= kRestingSpeed && sighting.ballDist <= kStrandedWithin;
    // One frame outside the limits puts the count back to zero, so the second must be unbroken.
    strandedTime = stranded ? strandedTime + FrameTime() : 0;
    if (strandedTime >= kStrandedSeconds && !EventManager::Instance().ballCollected)
        fieldingScript->Collect(*ball->Get<Body>());
}

void PlacedFielder::EndChase() {
    ball = nullptr;
    dodge = false;
    fieldingCollider->SetEnabled(false);
    PullUp();
}

void PlacedFielder::PullUp() {
    if (!fieldingScript->otherAnimation) fieldingScript->SetFielderState(State::STAND);
}

Routine PlacedFielder::TurnAndThrow(Vec3 target, bool wickysEnd, AimTolerance tolerance, float smoothTime) {
    fieldingCollider->SetEnabled(false);
    EventManager::Instance().wickysEnd = wickysEnd;
    TakeAim(target);
    // Nothing here limits the time: the turn lasts until releasedBall is set.
    while (!fieldingScript->releasedBall) {
        AimStep(tolerance, smoothTime);
        co_await NextFrame{};
    }
}

} // namespace dm
