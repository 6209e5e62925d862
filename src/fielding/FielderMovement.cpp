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
constexpr float kBaseSpeed = 7.25f;
constexpr float kBaseAcceleration = 4.9f;
constexpr float kBaseDiveSpeed = 4;

constexpr DiveWindow kDiveWindow{.minDiveDis = 1.3f, .maxDiveDis = 2.5f, .minBallSpeed = 15, .reach = 6.2f};
constexpr DiveWindow kSlipDiveWindow{.minDiveDis = 1, .maxDiveDis = 1.9f, .minBallSpeed = 15, .reach = 6.2f};
constexpr float kDiveRange = 5.2f;        // metres to where the ball will be
constexpr float kStillSquareOn = 23.5f;   // degrees that he may have turned and still dive sideways
constexpr float kRunningSpeed = 2;        // slower, he dives sideways; faster, forwards
constexpr float kNearTheRope = 7.8f;      // in the unit of `fieldSize`: about 6 m
constexpr float kFrontDiveBallSpeed = 6;
constexpr float kGetUpSeconds = 1.2f;
constexpr Vec3 kSideDiveCapsule{0, -0.3f, 0.35f};
constexpr Vec3 kFrontDiveCapsule{0, -0.95f, 0.35f};

constexpr float kSlowBall = 3; // he runs right up to a ball this slow before he stoops
constexpr float kSlowBallCapsuleRadius = 0.48f;

constexpr float kKeepersEndBehind = -7; // z
constexpr float kThrowingRotationSpeed = 6.3f;

float LevelBonus() {
    return GameManager::Instance().fieldLevel / 100;
}

/// He aims at the far side of the stumps and a little short of them, so that the ball arrives on the bounce.
AimBox AimFrom(Vec3 place, float plusAcc) {
    const float left = (place.x < 0 ? -0.15f : -0.5f) + plusAcc;
    const float right = (place.x < 0 ? 0.5f : 0.15f) + plusAcc;
    const auto between = [&](float nearZ, float farZ) { return AimBox{{left, 0, nearZ}, {right, 0.1f, farZ}}; };
    if (place.z <= kKeepersEndBehind) return between(plusAcc - 11, -10.05f);
    if (place.z <= 12 && place.x != 0) return between(plusAcc + 9, place.x < 0 ? 10.07f : 10.05f);
    return between(9.9f, 11 + plusAcc);
}

} // namespace

FielderMovement::FielderMovement()
    : PlacedFielder({.runningFrom = 0.4f, .predictDistanceWhenPlayerBowls = 0.18f, .skiedHeight = 5}) {}

void FielderMovement::Start() {
    PlacedFielder::Start();
    maxSpeed = LevelBonus() + kBaseSpeed;
    acc = LevelBonus() + kBaseAcceleration;
    arenaRadius = GameManager::Instance().venueRadius;
}

void FielderMovement::SendAfter(SceneObject& newBall) {
    ball = newBall;
    StartChaceBall();
}

void FielderMovement::StartChaceBall() {
    if (chasing) return;
    KillScheduledOnLayer(Object().Id(), "fStop");
    EventManager::Instance().chacing = true;
    chasing = true;
    Fielding::ballWatch.Raise();
    ReadyHands();
    RunChase(Policy::Abort);
}

bool FielderMovement::Pounce(const BallSighting& sighting, Vec3 predictedPos) {
    const bool mayDive = sighting.IsLow() && !sideDiving && !fieldingScript->HoldsBall();
    if (mayDive && (StartSideDive(sighting, predictedPos) || StartFrontDive(sighting))) return true;
    if (sighting.ballVelocity <= kSlowBall) fieldingScript->Capsule().radius = kSlowBallCapsuleRadius;
    return false;
}

bool FielderMovement::StartSideDive(const BallSighting& sighting, Vec3 predictedPos) {
    if (hasSideDived || fielderVelocity > kRunningSpeed) return false;
    const DiveWindow& window = IsCatchingPosition() ? kSlipDiveWindow : kDiveWindow;
    const float sideways = MetresToHisRight(predictedPos);
    const bool worthIt = window.Holds(sideways, sighting.ballVelocity, sighting.ballDist) &&
                         Distance(predictedPos, Position()) <= kDiveRange && !FacesAlongShot(90) &&
                         AngleBetween(Object().Forward(), lastFwd) < kStillSquareOn;
    if (worthIt) Schedule(SideDive(sideways));
    return worthIt;
}

bool FielderMovement::StartFrontDive(const BallSighting& sighting) {
    const float toBoundry = GameManager::Instance().fieldSize - SquaredLength(ball->Position()) / 100;
    const Vec3 divePoint = sighting.After(sighting.ballDist / 15);
    const bool worthIt = toBoundry <= kNearTheRope && Distance(divePoint, Position()) <= kDiveRange &&
                         sighting.ballVelocity > kFrontDiveBallSpeed && fielderVelocity >= kRunningSpeed &&
                         FacesAlongShot(90);
    if (worthIt) Schedule(FrontDive(Clamp(MetresToHisRight(divePoint), 3.7f, 4.5f)));
    return worthIt;
}

Routine FielderMovement::SideDive(float sideways) {
    sideDiving = true;
    fieldingScript->Capsule().center = kSideDiveCapsule;
    co_await DiveSideways(sideways, 2.4f, 0.2f, LevelBonus() + kBaseDiveSpeed);
    co_await GetUp();
}

Routine FielderMovement::FrontDive(float diveDistance) {
    sideDiving = true;
    fieldingScript->Capsule().center = kFrontDiveCapsule;
    fieldingScript->SetFielderState(State::FRONTDIVE);
    co_await Lunge(Position() + Object().Forward() * diveDistance, speed + 0.5f);
    co_await GetUp();
}

Routine FielderMovement::GetUp() {
    co_await Seconds{kGetUpSeconds};
    sideDiving = false;
    if (EventManager::Instance().ballCollected) co_return;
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
    const Vec3 target = AimFrom(Position(), GameManager::Instance().fieldAcc).Draw();
    const AimTolerance tolerance{.release = 7, .settle = 13};
    co_await TurnAndThrow(target, Position().z <= kKeepersEndBehind, tolerance, kSmoothTime);
}

} // namespace dm
