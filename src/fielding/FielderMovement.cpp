/*
 * Runs an outfielder's root through chase, dive, recovery and throw. StartChaceBall begins a
 * chase. Pounce turns a chase into a side or front dive when the ball is low and near enough, and
 * GetUp either ends the matter or starts the chase again. `chasing` keeps a second chase from
 * starting on top of the first, and `sideDiving`, set by both kinds of dive, is also read by
 * Fielding to treat a ball met in mid-dive differently. Turning to throw is a separate routine,
 * which draws its target from where he stands.
 */
#include "fielding/FielderMovement.h"

#include "fielding/Fielding.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Collider.h"
#include "state/GameManager.h"

namespace dm {
namespace {

using State = BallHandler::FIELDERSTATE;

// Each of these grows by a hundredth of the side's fielding level.
constexpr float kBaseSpeed = 7.25F;
constexpr float kBaseAcceleration = 4.9F;
constexpr float kBaseDiveSpeed = 4;

constexpr DiveWindow kDiveWindow{.minDiveDis = 1.3F, .maxDiveDis = 2.5F, .minBallSpeed = 15, .reach = 6.2F};
constexpr DiveWindow kSlipDiveWindow{.minDiveDis = 1, .maxDiveDis = 1.9F, .minBallSpeed = 15, .reach = 6.2F};
constexpr float kDiveRange = 5.2F;       // metres to where the ball will be
constexpr float kStillSquareOn = 23.5F;  // degrees that he may have turned and still dive sideways
constexpr float kRunningSpeed = 2;       // slower, he dives sideways; faster, forwards
constexpr float kNearTheRope = 7.8F;     // in the unit of `fieldSize`: about 6 m
constexpr float kAlongShotWithin = 90;   // degrees
constexpr float kLongestSideDive = 2.4F; // metres
constexpr float kSideDiveForward = 0.2F;
constexpr float kShortestFrontDive = 3.7F;
constexpr float kLongestFrontDive = 4.5F;
constexpr float kFrontDiveBallSpeed = 6; // m/s
constexpr float kFrontDiveInterceptSpeed = 15;
constexpr float kFrontDiveSpurt = 0.5F; // m/s on top of his running speed
constexpr float kGetUpSeconds = 1.2F;
constexpr Vec3 kSideDiveCapsule{0, -0.3F, 0.35F};
constexpr Vec3 kFrontDiveCapsule{0, -0.95F, 0.35F};

constexpr float kSlowBall = 3; // he runs right up to a ball this slow before he stoops
constexpr float kSlowBallCapsuleRadius = 0.48F;

constexpr float kKeepersEndBehind = -7; // z
constexpr float kBehindBowlersEnd = 12;
constexpr float kThrowingRotationSpeed = 6.3F;

float LevelBonus() {
    return GameManager::Instance().fieldLevel / 100;
}

/// He aims at the far side of the stumps and a little short of them, so that the ball arrives on the bounce.
AimBox AimFrom(Vec3 place, float fieldAcc) {
    const float plusAcc = fieldAcc;
    const float minusAcc = -fieldAcc;
    const float left = (place.x < 0 ? -0.15F : -0.5F) + plusAcc;
    const float right = (place.x < 0 ? 0.5F : 0.15F) - minusAcc;
    const auto between = [&](float nearZ, float farZ) {
        return AimBox{{left, 0, nearZ}, {right, 0.1F, farZ}};
    };
    // The place along z picks the end. With fieldAcc at 0, a fielder at z = -20 aims between z -11
    // and -10.05, one at z = 5 between 9 and about 10.05, and one at z = 30 between 9.9 and 11. A
    // fielder at exactly x = 0 in the middle stretch takes the last box too.
    if (place.z <= kKeepersEndBehind) return between(plusAcc - 11, -10.05F);
    if (place.z <= kBehindBowlersEnd && place.x != 0)
        return between(plusAcc + 9, place.x < 0 ? 10.07F : 10.05F);
    return between(9.9F, 11 - minusAcc);
}

} // namespace

FielderMovement::FielderMovement()
    : PlacedFielder(
          {.tag = "fChase", .runningFrom = 0.4F, .predictDistanceWhenPlayerBowls = 0.18F, .skiedHeight = 5}) {
}

void FielderMovement::Start() {
    PlacedFielder::Start();
    maxSpeed = LevelBonus() + kBaseSpeed;
    acc = LevelBonus() + kBaseAcceleration;
    arenaRadius = GameManager::Instance().venueRadius;
}

void FielderMovement::ResetPosition() {
    PlacedFielder::ResetPosition();
    // The top speed is worked out again here, so a fielding level that changed since Start takes
    // effect at the next reset.
    maxSpeed = LevelBonus() + kBaseSpeed;
}

void FielderMovement::SendAfter(SceneObject& newBall) {
    // The ball is replaced before the chasing test in StartChaceBall, so a fielder who is already
    // running still gets the new one.
    ball = newBall;
    StartChaceBall();
}

void FielderMovement::StartChaceBall() {
    if (chasing) return;
    // The tag and the layer match those given in LookAtBall, so this ends his own ball watch,
    // which would otherwise go on setting the standing state during the run.
    KillScheduledOnLayer(Object().Id(), "fStop");
    EventManager::Instance().chacing = true;
    // Set before the others are told to watch, because LookAtBall starts no watch for a fielder
    // who is chasing.
    chasing = true;
    Fielding::StartBallWatch();
    ReadyHands();
    RunChase(Policy::Abort);
}

bool FielderMovement::Pounce(const BallSighting& sighting, Vec3 predictedPos) {
    const bool mayDive = sighting.IsLow() && !sideDiving && !fieldingScript->HoldsBall();
    // The side dive is tried first, and the front dive only if it is refused. Their conditions
    // hardly meet: one wants him slow and not facing along the shot, the other running and facing
    // along it. True tells the caller that a dive was scheduled.
    if (mayDive && (StartSideDive(sighting, predictedPos) || StartFrontDive(sighting))) return true;
    if (sighting.ballVelocity <= kSlowBall) fieldingScript->Capsule().radius = kSlowBallCapsuleRadius;
    return false;
}

bool FielderMovement::StartSideDive(const BallSighting& sighting, Vec3 predictedPos) {
    if (hasSideDived || fielderVelocity > kRunningSpeed) return false;
    // A fielder in a catching position uses the closer strip, 1 to 1.9 m to the side instead of
    // 1.3 to 2.5 m.
    const DiveWindow& window = IsCatchingPosition() ? kSlipDiveWindow : kDiveWindow;
    const float sideways = MetresToHisRight(predictedPos);
    const bool sameDir = FacesAlongShot(kAlongShotWithin);
    const float ang = AngleBetween(Object().Forward(), lastFwd);
    const bool worthIt = window.Holds(sideways, sighting.ballVelocity, sighting.ballDist) &&
                         Distance(predictedPos, Position()) <= kDiveRange && !sameDir && ang < kStillSquareOn;
    if (worthIt) Schedule(SideDive(sideways));
    return worthIt;
}

bool FielderMovement::StartFrontDive(const BallSighting& sighting) {
    // This is a difference of squares over 100, not metres. With a fieldSize of 56, a ball 70 m
    // from the centre gives 56 - 49 = 7 and passes the limit of 7.8, while one at 65 m gives 13.75
    // and fails.
    const float toBoundry = GameManager::Instance().fieldSize - SquaredLength(ball->Position()) / 100;
    // The time he is given to meet the ball grows with its distance: at 6 m it is 0.4 s, in which
    // a ball at 10 m/s rolls 4 m further. The dive is judged by that later point.
    const float interceptVelocityDive = sighting.ballDist / kFrontDiveInterceptSpeed;
    const Vec3 divePoint = sighting.After(interceptVelocityDive);
    const Vec3 relativeDivePos = divePoint - Position();
    const bool worthIt = toBoundry <= kNearTheRope && Length(relativeDivePos) <= kDiveRange &&
                         sighting.ballVelocity > kFrontDiveBallSpeed && fielderVelocity >= kRunningSpeed &&
                         FacesAlongShot(kAlongShotWithin);
    if (worthIt)
        Schedule(FrontDive(Clamp(MetresToHisRight(divePoint), kShortestFrontDive, kLongestFrontDive)));
    return worthIt;
}

Routine FielderMovement::SideDive(float sideways) {
    // Raised before the first wait, so that Pounce starts no second dive and Fielding sends a ball
    // that arrives meanwhile to MeetInDive.
    sideDiving = true;
    fieldingScript->Capsule().center = kSideDiveCapsule;
    co_await DiveSideways(sideways, kLongestSideDive, kSideDiveForward, LevelBonus() + kBaseDiveSpeed);
    co_await GetUp();
}

Routine FielderMovement::FrontDive(float diveDistance) {
    sideDiving = true;
    fieldingScript->Capsule().center = kFrontDiveCapsule;
    fieldingScript->SetFielderState(State::FRONTDIVE);
    co_await Lunge(Position() + Object().Forward() * diveDistance, speed + kFrontDiveSpurt);
    co_await GetUp();
}

Routine FielderMovement::GetUp() {
    co_await Seconds{kGetUpSeconds};
    sideDiving = false;
    if (EventManager::Instance().ballCollected) co_return;
    // StartChaceBall returns at once while `chasing` is set, so it has to be cleared here or he
    // would stay where he landed. If somebody has collected the ball, neither happens.
    chasing = false;
    StartChaceBall();
}

void FielderMovement::LookAtBall() {
    if (!chasing) Schedule(BallWatch(), {.tag = "fStop", .layer = Object().Id()});
}

Routine FielderMovement::BallWatch() {
    while (MayWatch()) {
        fieldingScript->SetFielderState(State::STAND);
        WatchStep(kWatchSettleDegrees, kAtOnce);
        co_await NextFrame{};
    }
    fieldingScript->SetLegsWeight(0);
}

void FielderMovement::StartReturnRotate() {
    Schedule(ReturnRotate());
}

Routine FielderMovement::ReturnRotate() {
    co_await NextFrame{};
    rotationSpeed = kThrowingRotationSpeed;
    // Drawn once, before the turn, so that he turns towards the same point that he throws at.
    const Vec3 target = AimFrom(Position(), GameManager::Instance().fieldAcc).Draw();
    const AimTolerance tolerance{.release = 7, .settle = 13};
    // The second argument repeats the test by which AimFrom picks the keeper's end, so the two
    // must change together.
    co_await TurnAndThrow(target, Position().z <= kKeepersEndBehind, tolerance, kSmoothTime);
}

} // namespace dm
