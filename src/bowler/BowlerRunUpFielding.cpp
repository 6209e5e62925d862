/*
 * Moves the bowler about once the ball is in play. `ZoneEnter` sorts a returning ball by speed
 * into a chase, a check for a dive, or just watching, and a chase or a check may turn into
 * `SideDive`. Watching, chasing, checking and turning to throw share one tag, so that one can
 * replace another; covering the stumps has its own tag, and a dive runs on a layer of his own. The
 * flags `chasing`, `covering` and `sideDiving` keep a new movement from starting over one in
 * progress.
 */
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
constexpr float kMaxChaseSpeed = 7.1F;
constexpr float kChaseRange = 8; // squared distance over 10: about 9 m
constexpr float kRunningFrom = 0.16F;
constexpr float kSlowBall = 3;
constexpr float kSlowBallCatchRadius = 0.5F;

constexpr DiveWindow kChaseDiveWindow{
    .minDiveDis = 1.4F, .maxDiveDis = 2.2F, .minBallSpeed = 10, .reach = 5.9F};
constexpr DiveWindow kStandingDiveWindow{
    .minDiveDis = 1.4F, .maxDiveDis = 2.2F, .minBallSpeed = 14, .reach = 5.9F};
constexpr float kChaseLeadSeconds = 0.3F;
constexpr float kStandingLeadSeconds = 0.2F;
constexpr float kChaseDiveBallSpeed = 25; // m/s; he does not dive out of a chase for anything faster
// He dives only while he is this slow, in m/s, and has turned less than this, in degrees.
constexpr float kChaseDiveSpeed = 1.5F;
constexpr float kChaseDiveTurn = 23.5F;
constexpr float kStandingDiveSpeed = 1.7F;
constexpr float kStandingDiveTurn = 18;
// With three frames between checks, he looks for a dive over about 156 frames before he settles
// for watching.
constexpr int kDiveChecks = 52;
constexpr int kFramesBetweenDiveChecks = 3;
constexpr float kLongestDive = 2.35F;
constexpr float kDiveSpeed = 4.5F;
constexpr float kGetUpSeconds = 1.8F;

constexpr float kWatchRotationSpeed = 5;
constexpr float kThrowingRotationSpeed = 6;
constexpr double kTurnToThrowAfterSeconds = 0.2;
constexpr float kWatchSettleDegrees = 8;
// A small box round his own stumps, at z 10, from which the aim of a throw is drawn.
constexpr AimBox kOwnStumps{{-0.2F, 0, 9.85F}, {0.2F, 0.4F, 10.15F}};
constexpr Vec3 kKeepersEnd{0.2F, 0, -9.85F};

constexpr float kStumpWaitTime = 1.5F;
constexpr float kMaxCoverSpeed = 7.65F;

/// His places left or right of the stumps, in front or behind, and the points that he faces from them.
struct StumpMarks {
    Vec3 StumpLFPos{0.68F, 0, 9.73F};
    Vec3 StumpLBPos{0.68F, 0, 10.32F};
    Vec3 StumpRFPos{-0.68F, 0, 9.73F};
    Vec3 StumpRBPos{-0.68F, 0, 10.3F};
    Vec3 StumpFRot{0.02F, 0, 9.35F};
    Vec3 StumpFMRot{0.02F, 0, 9.55F};
    Vec3 StumpBMRot{0.02F, 0, 10.4F};
    Vec3 StumpBRot{0.02F, 0, 10.67F};
};
constexpr StumpMarks kMarks;

struct CoverMark {
    Vec3 place;
    Vec3 lookPoint;
    bool stumpL;
};

/// He keeps the stumps between himself and the ball.
CoverMark CoverMarkFor(Vec3 ball) {
    // A ball nearly in line, such as x 0.3, sends him behind the stumps whatever its z.
    if (std::abs(ball.x) < 0.5F) return {kMarks.StumpRBPos, kMarks.StumpBMRot, false};
    const bool ballOnRight = ball.x > 0;
    if (ball.z <= 12) {
        // The side is opposite the ball's. With the ball at x 5, z 2 he stands in front at x
        // -0.68, z 9.73, facing z 9.35, with `stumpL` true.
        return {ballOnRight ? kMarks.StumpRFPos : kMarks.StumpLFPos,
                ball.z <= 4 ? kMarks.StumpFRot : kMarks.StumpFMRot, ballOnRight};
    }
    // From behind the stumps the hand is reversed: with the ball at x 5, z 15 he stands at x
    // -0.68, z 10.3, faces z 10.4, and `stumpL` is false.
    return {ballOnRight ? kMarks.StumpRBPos : kMarks.StumpLBPos,
            ball.z > 18 ? kMarks.StumpBRot : kMarks.StumpBMRot, !ballOnRight};
}

} // namespace

void BowlerRunUpScript::ResetFielding() {
    ResetFieldwork();
    rotationSpeed = kWatchRotationSpeed;
}

void BowlerRunUpScript::ZoneEnter(Collider& other) {
    // Set even when he is diving and the rest is skipped.
    EventManager::Instance().keepBall = true;
    if (sideDiving) return;
    KillScheduled(kWatchTag);
    KillScheduled(kCoverTag);
    ball = other.Object();
    const float ballSpeed = Length(other.AttachedBody()->velocity);
    // A ball at 15 m/s is chased, one at 25 only checked for a dive, and one at 35 watched.
    // Exactly 20 falls to the dive check and exactly 30 to watching.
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
    // Kept from the start of the chase, so the turn that rules out a dive is measured over the
    // whole chase and not from frame to frame.
    const Vec3 lastFwd = Object().Forward();
    bowlerAnim->SetLegsWeight(0);
    while (!ChaseIsOver()) {
        // False means that a dive has begun. Returning here skips `EndChase`, which would put him
        // back in the fielding pose and start a watch during the dive.
        if (ball && !ChaseStep(lastFwd)) co_return;
        co_await NextFrame{};
    }
    EndChase();
}

// One frame of the chase: he dives if he can, otherwise turns and runs toward where the ball will
// be in 0.3 seconds. It returns false once he dives, and the chase must then stop. The caller
// makes sure that `ball` is not null.
bool BowlerRunUpScript::ChaseStep(Vec3 lastFwd) {
    const BallSighting sighting = SightBall();
    const Vec3 predictedPos = sighting.After(kChaseLeadSeconds);
    const float bowlerVelocity = MeasureSpeed();
    const bool sameDir = FacesAlongShot(80);
    const float ang = AngleBetween(Object().Forward(), lastFwd);
    const bool poised = bowlerVelocity <= kChaseDiveSpeed && sighting.ballVelocity < kChaseDiveBallSpeed &&
                        !sameDir && ang < kChaseDiveTurn;
    if (poised && StartSideDive(kChaseDiveWindow, sighting, predictedPos)) return false;

    // His catching zone changes size once the ball has almost stopped.
    if (sighting.ballVelocity <= kSlowBall) catchCollider->radius = kSlowBallCatchRadius;
    if (sighting.RotateDist() <= kChaseRange) TurnToward(sighting.ballPos, rotationSpeed);
    // With the ball at his feet he stops running for it.
    if (sighting.IsAtFeet()) {
        dodge = true;
    } else if (sighting.RotateDist() <= kChaseRange) {
        RunAfterBall(predictedPos, kMaxChaseSpeed);
    }
    // Within collecting range the pose belongs to the gathering of the ball, so the chase leaves
    // it alone.
    if (!inCollectRange)
        bowlerAnim->SetBowlerState(bowlerVelocity > kRunningFrom ? State::RUN : State::FIELD);
    return true;
}

void BowlerRunUpScript::EndChase() {
    ball = nullptr;
    // Must be cleared before the watch is scheduled, as `JustWatch` leaves its loop at once while
    // `dodge` is set.
    dodge = false;
    bowlerCollider->SetEnabled(false);
    bowlerAnim->SetBowlerState(State::FIELD);
    // No watch starts if he is collecting the ball or has already fielded it.
    if (!inCollectRange && !bowlerAnim->iHaveTheBallToThrow) Schedule(JustWatch(), {.tag = kWatchTag});
}

Routine BowlerRunUpScript::CheckForDive() {
    const Vec3 lastFwd = Object().Forward();
    bowlerAnim->SetLegsWeight(0);
    for (int check = 0; check < kDiveChecks; ++check) {
        if (ChaseIsOver() || !ball) co_return;
        // Having turned too far, he gives up the dive and goes on to watch. When the chase is over
        // or the ball is gone, the routine ends without that.
        if (AngleBetween(Object().Forward(), lastFwd) >= kStandingDiveTurn) break;
        const BallSighting sighting = SightBall();
        const bool poised = MeasureSpeed() <= kStandingDiveSpeed && !FacesAlongShot(90);
        if (poised && StartSideDive(kStandingDiveWindow, sighting, sighting.After(kStandingLeadSeconds)))
            co_return;
        for (int frame = 0; frame < kFramesBetweenDiveChecks; ++frame) co_await NextFrame{};
    }
    StartJustWatch();
}

bool BowlerRunUpScript::StartSideDive(const DiveWindow& window, const BallSighting& sighting,
                                      Vec3 predictedPos) {
    const float sideways = MetresToHisRight(predictedPos);
    // `ball` must not be null; both callers check it first.
    const float ballDist = Distance(ball->Position(), Position());
    // He dives once at most until `hasSideDived` is cleared, and only at a low ball within the
    // window.
    if (hasSideDived || !sighting.IsLow() || !window.Holds(sideways, sighting.ballVelocity, ballDist))
        return false;
    // The caller is itself running under this tag, so it must return as soon as it gets true.
    KillScheduled(kWatchTag);
    // Not under the watch's tag: taking the ball ends the watch, but he still has to land and get up.
    Schedule(SideDive(sideways), {.layer = Object().Id()});
    return true;
}

Routine BowlerRunUpScript::SideDive(float sideways) {
    sideDiving = true;
    co_await DiveSideways(sideways, kLongestDive, 0, kDiveSpeed);
    co_await Seconds{kGetUpSeconds};
    // Cleared before `StumpsCover`, which does nothing while he is diving.
    sideDiving = false;
    const EventManager& referee = EventManager::Instance();
    // He goes to the stumps unless the ball has been collected and is out of play.
    if (!referee.ballCollected || referee.ballInPlay) StumpsCover();
}

void BowlerRunUpScript::AbandonDive() {
    KillScheduledOnLayer(Object().Id());
    // A killed `SideDive` never reaches the line that clears this flag, so it is cleared here.
    sideDiving = false;
}

void BowlerRunUpScript::StartJustWatch() {
    // Watching is the least urgent of his movements: a chase, a cover, a dive or a ball in his
    // hands comes first.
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
    // A short wait before he turns, and only then is the target chosen, so `running` is read as it
    // stands at that moment.
    co_await Seconds{kTurnToThrowAfterSeconds};
    bowlerCollider->SetEnabled(false);
    rotationSpeed = kThrowingRotationSpeed;
    // With the batsmen running he throws at his own stumps; otherwise the ball goes to the far
    // end.
    TakeAim(referee.running ? kOwnStumps.Draw() : kKeepersEnd);
    // Within 12 degrees of the target each step of the aim takes an extra frame, so at 10 degrees
    // he steps half as often as at 20.
    const AimTolerance tolerance{.release = 6, .settle = 12};
    while (!bowlerAnim->releasedBall) {
        // He steadies himself over the last few degrees.
        if (AimStep(tolerance, kSmoothTime) < tolerance.settle) co_await NextFrame{};
        // Once the run is decided and nobody is running, he throws without waiting for the aim to
        // come within tolerance.
        if (!referee.running && referee.runDecided) {
            Throw();
            co_await NextFrame{};
        }
        co_await NextFrame{};
    }
    bowlerAnim->SetLegsWeight(0);
}

void BowlerRunUpScript::StumpsCover() {
    if (chasing || sideDiving || covering || bowlerAnim->HoldsBall()) return;
    Log("Stumps Cover");
    bowlerAnim->SetLegsWeight(0);
    KillScheduled(kWatchTag);
    // Set at once, and not in the routine, so that a second call during its opening wait is turned
    // away.
    covering = true;
    bowlerAnim->StumpsColliderSize();
    Schedule(StumpsCoverPos(), {.tag = kCoverTag, .policy = Policy::Abort});
}

Routine BowlerRunUpScript::StumpsCoverPos() {
    bowlerAnim->StartStand();
    co_await Seconds{kStumpWaitTime};
    while (sideDiving) co_await NextFrame{};
    // The mark is chosen after the wait and after any dive has ended, so it suits where the ball
    // has got to by then.
    const CoverMark mark = CoverMarkFor(TrackerPosition());
    bowlerAnim->stumpL = mark.stumpL;
    // The catching zone shifts 0.12 to one side, to match the hand he will break the stumps with.
    catchCollider->center = {mark.stumpL ? 0.12F : -0.12F, 0.89F, 0.25F};
    bowlerAnim->SetLegsWeight(0);
    Log("To Stumps");
    const StumpsPost post{.StumpPos = mark.place,
                          .StumpRot = mark.lookPoint,
                          .maxSpeed = kMaxCoverSpeed,
                          .arrivalRate = 7.5F,
                          .waitingRate = 9.5F,
                          .followRate = 8.5F,
                          .takeRate = 14.5F,
                          .takeRange = 4,
                          .staysTurned = true};
    co_await CoverStumps(post);
    // `StopStumping` may have ended the cover in the meantime, and his pose is then no longer this
    // routine's to set.
    if (covering) bowlerAnim->StartStand();
}

void BowlerRunUpScript::StopStumping() {
    bowlerAnim->SetLegsWeight(0);
    KillScheduled(kCoverTag);
    // The routine may be killed before it finishes, so the flag is cleared here; left set, it
    // would block later watches and covers.
    covering = false;
}

void BowlerRunUpScript::Stand() {
    // A celebration is not cut short: neither his pose nor his routines are touched.
    if (bowlerAnim->cheering) return;
    StopStumping();
    KillScheduled(kWatchTag);
    bowlerAnim->StartStand();
}

} // namespace dm
