#include "bowler/BowlerRunUpScript.h"

#include "bowler/BowlerAnim.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"

// The bowler's movement after the ball has left his hand.
namespace dm {
namespace {

using State = BowlerAnim::BOWLERSTATE;

constexpr std::string_view kCoverTag = "bStumpsCover";

constexpr float kChaseBelow = 20; // m/s of the ball coming back; faster, he can only dive
constexpr float kDiveBelow = 30;  // faster still, he can only watch
constexpr float kMaxChaseSpeed = 7.1f;
constexpr float kChaseRange = 8; // squared distance over 10: about 9 m
constexpr float kRunningFrom = 0.16f;
constexpr float kSlowBall = 3;
constexpr float kSlowBallCatchRadius = 0.5f;

constexpr DiveWindow kChaseDiveWindow{
    .minDiveDis = 1.4f, .maxDiveDis = 2.2f, .minBallSpeed = 10, .reach = 5.9f};
constexpr DiveWindow kStandingDiveWindow{
    .minDiveDis = 1.4f, .maxDiveDis = 2.2f, .minBallSpeed = 14, .reach = 5.9f};
constexpr int kDiveChecks = 52;
constexpr int kFramesBetweenDiveChecks = 3;
constexpr float kLongestDive = 2.35f;
constexpr float kDiveSpeed = 4.5f;
constexpr float kGetUpSeconds = 1.8f;

constexpr float kWatchRotationSpeed = 5;
constexpr float kThrowingRotationSpeed = 6;
constexpr float kWatchSettleDegrees = 8;
constexpr AimBox kOwnStumps{{-0.2f, 0, 9.85f}, {0.2f, 0.4f, 10.15f}};
constexpr Vec3 kKeepersEnd{0.2f, 0, -9.85f};

constexpr float kStumpWaitTime = 1.5f;
constexpr float kMaxCoverSpeed = 7.65f;
constexpr Vec3 kStumpLFPos{0.68f, 0, 9.73f};
constexpr Vec3 kStumpLBPos{0.68f, 0, 10.32f};
constexpr Vec3 kStumpRFPos{-0.68f, 0, 9.73f};
constexpr Vec3 kStumpRBPos{-0.68f, 0, 10.3f};
constexpr Vec3 kStumpFRot{0.02f, 0, 9.35f};
constexpr Vec3 kStumpFMRot{0.02f, 0, 9.55f};
constexpr Vec3 kStumpBMRot{0.02f, 0, 10.4f};
constexpr Vec3 kStumpBRot{0.02f, 0, 10.67f};

struct CoverMark {
    Vec3 place;
    Vec3 lookPoint;
    bool stumpL;
};

/// He keeps the stumps between himself and the ball.
CoverMark CoverMarkFor(Vec3 ball) {
    if (std::abs(ball.x) < 0.5f) return {kStumpRBPos, kStumpBMRot, false};
    const bool ballOnRight = ball.x > 0;
    if (ball.z <= 12) {
        return {ballOnRight ? kStumpRFPos : kStumpLFPos, ball.z <= 4 ? kStumpFRot : kStumpFMRot, ballOnRight};
    }
    return {ballOnRight ? kStumpRBPos : kStumpLBPos, ball.z > 18 ? kStumpBRot : kStumpBMRot, !ballOnRight};
}

} // namespace

void BowlerRunUpScript::ResetFielding() {
    ResetFieldwork();
    rotationSpeed = kWatchRotationSpeed;
}

void BowlerRunUpScript::ZoneEnter(Collider& other) {
    EventManager::Instance().keepBall = true;
    if (sideDiving) return;
    KillScheduled(kWatchTag);
    KillScheduled(kCoverTag);
    ball = other.Object();
    const float ballSpeed = Length(other.AttachedBody()->velocity);
    if (ballSpeed < kChaseBelow) {
        Log("B ChaseBall");
        Schedule(ChaseBall(), {.tag = kWatchTag});
    } else if (ballSpeed < kDiveBelow) {
        Log("B CheckForDive");
        Schedule(CheckForDive(), {.tag = kWatchTag});
    } else {
        Log("B JustWatch");
        Schedule(JustWatch(), {.tag = kWatchTag});
    }
}

void BowlerRunUpScript::StartChaseBall() {
    chasing = true;
    Schedule(ChaseBall(), {.tag = kWatchTag, .policy = Policy::Overwrite});
}

Routine BowlerRunUpScript::ChaseBall() {
    const Vec3 lastFwd = Object().Forward();
    bowlerAnim->SetLegsWeight(0);
    while (!ChaseIsOver()) {
        if (ball && !ChaseStep(lastFwd)) co_return;
        co_await NextFrame{};
    }
    EndChase();
}

bool BowlerRunUpScript::ChaseStep(Vec3 lastFwd) {
    const BallSighting sighting = SightBall();
    const Vec3 predictedPos = sighting.After(0.3f);
    const bool poised = MeasureSpeed() <= 1.5f && sighting.ballVelocity < 25 && !FacesAlongShot(80) &&
                        AngleBetween(Object().Forward(), lastFwd) < 23.5f;
    if (poised && StartSideDive(kChaseDiveWindow, sighting, predictedPos)) return false;

    if (sighting.ballVelocity <= kSlowBall) catchCollider->radius = kSlowBallCatchRadius;
    if (sighting.RotateDist() <= kChaseRange) TurnToward(sighting.ballPos, rotationSpeed);
    if (sighting.IsAtFeet()) {
        dodge = true;
    } else if (sighting.RotateDist() <= kChaseRange) {
        RunToward(predictedPos, kMaxChaseSpeed);
    }
    if (!inCollectRange)
        bowlerAnim->SetBowlerState(fielderVelocity > kRunningFrom ? State::RUN : State::FIELD);
    return true;
}

void BowlerRunUpScript::EndChase() {
    ball = nullptr;
    dodge = false;
    bowlerCollider->SetEnabled(false);
    bowlerAnim->SetBowlerState(State::FIELD);
    if (!inCollectRange && !bowlerAnim->iHaveTheBallToThrow) Schedule(JustWatch(), {.tag = kWatchTag});
}

Routine BowlerRunUpScript::CheckForDive() {
    const Vec3 lastFwd = Object().Forward();
    bowlerAnim->SetLegsWeight(0);
    for (int check = 0; check < kDiveChecks; ++check) {
        if (ChaseIsOver() || !ball) co_return;
        if (AngleBetween(Object().Forward(), lastFwd) >= 18) break;
        const BallSighting sighting = SightBall();
        const bool poised = MeasureSpeed() <= 1.7f && !FacesAlongShot(90);
        if (poised && StartSideDive(kStandingDiveWindow, sighting, sighting.After(0.2f))) co_return;
        for (int frame = 0; frame < kFramesBetweenDiveChecks; ++frame) co_await NextFrame{};
    }
    StartJustWatch();
}

bool BowlerRunUpScript::StartSideDive(const DiveWindow& window, const BallSighting& sighting,
                                      Vec3 predictedPos) {
    const float sideways = MetresToHisRight(predictedPos);
    const float ballDist = Distance(ball->Position(), Position());
    if (hasSideDived || !sighting.IsLow() || !window.Holds(sideways, sighting.ballVelocity, ballDist))
        return false;
    KillScheduled(kWatchTag);
    // Not under the watch's tag: taking the ball ends the watch, but he still has to land and get up.
    Schedule(SideDive(sideways), {.layer = Object().Id()});
    return true;
}

Routine BowlerRunUpScript::SideDive(float sideways) {
    sideDiving = true;
    co_await DiveSideways(sideways, kLongestDive, 0, kDiveSpeed);
    co_await Seconds{kGetUpSeconds};
    sideDiving = false;
    const EventManager& referee = EventManager::Instance();
    if (!referee.ballCollected || referee.ballInPlay) StumpsCover();
}

void BowlerRunUpScript::AbandonDive() {
    KillScheduledOnLayer(Object().Id());
    sideDiving = false;
}

void BowlerRunUpScript::StartJustWatch() {
    if (chasing || covering || sideDiving || bowlerAnim->HoldsBall()) return;
    Schedule(JustWatch(), {.tag = kWatchTag, .policy = Policy::Overwrite});
}

void BowlerRunUpScript::StopJustWatch() {
    Log("B killed Justwatch");
    KillScheduled(kWatchTag);
}

Routine BowlerRunUpScript::JustWatch() {
    bowlerAnim->SetLegsWeight(0);
    while (appealling) co_await NextFrame{};
    Log("Justwatch");
    bowlerAnim->StartStand();
    bowlerAnim->SetBowlerLegsState(BowlerAnim::BOWLERLEGSSTATE::STAND);
    while (EventManager::Instance().ballInPlay && !dodge) {
        WatchStep(kWatchSettleDegrees, kSmoothTime);
        co_await NextFrame{};
    }
    bowlerAnim->SetLegsWeight(0);
}

void BowlerRunUpScript::StartReturnRotate() {
    Schedule(ReturnRotate(), {.tag = kWatchTag, .policy = Policy::Overwrite});
}

Routine BowlerRunUpScript::ReturnRotate() {
    const EventManager& referee = EventManager::Instance();
    co_await Seconds{0.2};
    bowlerCollider->SetEnabled(false);
    rotationSpeed = kThrowingRotationSpeed;
    TakeAim(referee.running ? kOwnStumps.Draw() : kKeepersEnd);
    const AimTolerance tolerance{.release = 6, .settle = 12};
    while (!bowlerAnim->releasedBall) {
        // He steadies himself over the last few degrees.
        if (AimStep(tolerance, kSmoothTime) < tolerance.settle) co_await NextFrame{};
        if (!referee.running && referee.runDecided) Throw();
        co_await NextFrame{};
    }
    bowlerAnim->SetLegsWeight(0);
}

void BowlerRunUpScript::StumpsCover() {
    if (chasing || sideDiving || covering || bowlerAnim->HoldsBall()) return;
    Log("Stumps Cover");
    bowlerAnim->SetLegsWeight(0);
    KillScheduled(kWatchTag);
    covering = true;
    bowlerAnim->StumpsColliderSize();
    Schedule(StumpsCoverPos(), {.tag = kCoverTag, .policy = Policy::Abort});
}

Routine BowlerRunUpScript::StumpsCoverPos() {
    bowlerAnim->StartStand();
    co_await Seconds{kStumpWaitTime};
    while (sideDiving) co_await NextFrame{};
    const CoverMark mark = CoverMarkFor(TrackerPosition());
    bowlerAnim->stumpL = mark.stumpL;
    catchCollider->center = {mark.stumpL ? 0.12f : -0.12f, 0.89f, 0.25f};
    bowlerAnim->SetLegsWeight(0);
    Log("To Stumps");
    const StumpsPost post{.StumpPos = mark.place,
                          .StumpRot = mark.lookPoint,
                          .maxSpeed = kMaxCoverSpeed,
                          .arrivalRate = 7.5f,
                          .waitingRate = 9.5f,
                          .followRate = 8.5f,
                          .takeRate = 14.5f,
                          .takeRange = 4,
                          .staysTurned = true};
    co_await CoverStumps(post);
    if (covering) bowlerAnim->StartStand();
}

void BowlerRunUpScript::StopStumping() {
    bowlerAnim->SetLegsWeight(0);
    KillScheduled(kCoverTag);
    covering = false;
}

void BowlerRunUpScript::Stand() {
    if (bowlerAnim->cheering) return;
    StopStumping();
    KillScheduled(kWatchTag);
    bowlerAnim->StartStand();
}

} // namespace dm
