/*
 * Moves one man by setting the position and rotation of his object directly, while fieldingScript
 * is told which animation states to show. Turning, running and aiming do one step per call and
 * have to be called again each frame; dives and stump covering are routines that wait a frame
 * between steps. A chase and a cover may run in the same tick, so chasedTick lets the chase win
 * and measuredTick keeps the speed to one measurement per tick.
 */
#include "fielding/FieldRunner.h"

#include "fielding/BallHandler.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Body.h"

namespace dm {
namespace {

using State = BallHandler::FIELDERSTATE;
using Legs = BallHandler::FIELDERSTATELEGS;

constexpr float kShortestDive = 1.5F; // metres
constexpr float kLandedWithin = 0.05F;

constexpr float kWalkingSpeed = 0.3F; // m/s
constexpr float kAtPostWithin = 1;    // metres
constexpr float kThrowAtHand = 0.02F; // squared distance over 10: about 0.45 m

// Yaw counts from positive z towards positive x, hence x as the first argument: {0, 0, 1} gives 0
// and {1, 0, 0} gives 90.
float YawOf(Vec3 direction) {
    return WrapAngle(Degrees(std::atan2(direction.x, direction.z)));
}

} // namespace

Vec3 FieldRunner::Position() const {
    return Object().Position();
}

// If inplace or facing stayed set, the next CoverStumps would skip the loop that waits for it.
void FieldRunner::ResetFieldwork() {
    ball = nullptr;
    chasing = dodge = inCollectRange = false;
    sideDiving = hasSideDived = false;
    covering = inplace = facing = recievedThrow = false;
}

float FieldRunner::TurnToward(Vec3 point, float rate) {
    const Vec3 direction = Flat(point - Position());
    // A point straight above or below him has no yaw, so it counts as already faced.
    if (direction == Vec3{0}) return 0;
    const float goal = YawOf(direction);
    const float yaw = YawOf(Object().Forward());
    // At rate 6 and a frame of 0.02 seconds he makes 0.12 of the turn: from 90 degrees off he
    // turns 10.8 and has 79.2 left. The clamp stops a long frame from carrying him past the goal.
    const float turned = WrapAngle(yaw + AngleDifference(yaw, goal) * Clamp01(rate * FrameTime()));
    Object().SetRotation(FromYaw(turned));
    return std::abs(turned - goal);
}

void FieldRunner::RunToward(Vec3 point, float topSpeed) {
    // Starting from rest, an acc of 5 adds 0.1 m/s in a frame of 0.02 seconds. A speed already
    // above topSpeed is not cut back.
    if (speed < topSpeed) speed = Clamp(speed + acc * FrameTime(), 0, topSpeed);
    Object().SetPosition(MoveTowards(Position(), point, speed * FrameTime()));
}

void FieldRunner::RunAfterBall(Vec3 point, float topSpeed) {
    chasedTick = TickCount();
    RunToward(point, topSpeed);
}

// A stamp from tick 41 still counts in tick 42 and lapses in 43, when the cover may move him
// again.
bool FieldRunner::IsRunningAfterBall() const {
    // The chase may have its turn later in this tick.
    return chasedTick >= TickCount() - 1;
}

// With the clock stopped, the test ends before the exchange, so nothing is divided by zero, the
// tick stays unstamped and the last speed is returned.
float FieldRunner::MeasureSpeed() {
    // A chase and a cover can both ask in one tick, and the second would find him standing still.
    if (FrameTime() > 0 && std::exchange(measuredTick, TickCount()) != TickCount()) {
        fielderVelocity = Distance(Position(), previous) / FrameTime();
        previous = Position();
    }
    return fielderVelocity;
}

BallSighting FieldRunner::SightBall() {
    // The body is looked up again only when he is after a different ball from the one cached.
    if (!rbody || &rbody->Object() != ball.Get()) rbody = ball->Get<Body>();
    return BallSighting::From(Position(), ball->Position(), rbody->velocity);
}

Vec3 FieldRunner::TrackerPosition() {
    if (!ballTarget) ballTarget = FindByTag("BallTrackerTag");
    return ballTarget->Position();
}

// Before ballCollected is set no chase is over; after that, only a man in collect range who has
// not set dodge goes on.
bool FieldRunner::ChaseIsOver() const {
    return EventManager::Instance().ballCollected && (!inCollectRange || dodge);
}

bool FieldRunner::FacesAlongShot(float withinDegrees) const {
    const float yAngPos = AngleDifference(YawOf(Object().Forward()), EventManager::Instance().shotAngle);
    return std::abs(yAngPos) < withinDegrees;
}

// The result is negative for a point on his left, and how far ahead it lies makes no difference.
// DiveSideways reads the sign in the same way.
float FieldRunner::MetresToHisRight(Vec3 point) const {
    return glm::dot(point - Position(), Object().Right());
}

Routine FieldRunner::DiveSideways(float sideways, float longest, float forward, float diveSpeed) {
    const bool goLeft = sideways < 0;
    const float diveDistance = Clamp(sideways, kShortestDive, longest);
    hasSideDived = true;
    fieldingScript->SetLegsWeight(0);
    fieldingScript->SetFielderState(goLeft ? State::SIDEDIVELEFT : State::SIDEDIVE);
    const Vec3 across = Object().Right() * (goLeft ? -diveDistance : diveDistance);
    // The landing point is fixed here, so the dive does not bend after the ball.
    co_await Lunge(Position() + across + Object().Forward() * forward, diveSpeed);
}

// The distance is taken before each move, so one more frame passes after he lands. MoveTowards
// does not overshoot, but diveSpeed must be above zero or the loop would not end.
Routine FieldRunner::Lunge(Vec3 Targetdive, float diveSpeed) {
    for (float distFloat = Distance(Position(), Targetdive); distFloat >= kLandedWithin;) {
        distFloat = Distance(Position(), Targetdive);
        Object().SetPosition(MoveTowards(Position(), Targetdive, diveSpeed * FrameTime()));
        co_await NextFrame{};
    }
}

void FieldRunner::StepRound(float smoothTime) {
    fieldingScript->SetFielderLegsState(Legs::STEP);
    const float currWeight = fieldingScript->LegsWeight();
    // A smoothTime of kAtOnce gives the legs full weight straight away. Otherwise yVelocity
    // carries the fade from one frame to the next.
    fieldingScript->SetLegsWeight(
        smoothTime > 0 ? SmoothApproach(currWeight, 1, yVelocity, smoothTime, FrameTime()) : 1);
}

void FieldRunner::WatchStep(float settleDegrees, float smoothTime) {
    if (TurnToward(TrackerPosition(), rotationSpeed) >= settleDegrees) {
        StepRound(smoothTime);
        return;
    }
    fieldingScript->SetFielderLegsState(Legs::STAND);
    fieldingScript->SetLegsWeight(0);
}

// Has to come before AimStep, which turns him towards the target stored here.
void FieldRunner::TakeAim(Vec3 target) {
    fieldingScript->target = target;
    fieldingScript->SetLegsWeight(0);
    fieldingScript->SetFielderState(State::AIM);
    fieldingScript->SetFielderLegsState(Legs::AIM);
}

float FieldRunner::AimStep(AimTolerance tolerance, float smoothTime) {
    const float off = TurnToward(fieldingScript->target, rotationSpeed);
    // With a release of 5 and a settle of 20, being 30 degrees off makes him step round, 12 holds
    // the aiming legs, and 3 throws. Each call below the release throws, so the caller has to stop
    // on the returned value.
    if (off < tolerance.release) {
        Throw();
    } else if (off < tolerance.settle) {
        fieldingScript->SetFielderLegsState(Legs::AIM);
    } else {
        StepRound(smoothTime);
    }
    return off;
}

void FieldRunner::Throw() {
    // An empty ball makes him free, so a zone can send him again.
    ball = nullptr;
    fieldingScript->StartThrowBall();
}

Routine FieldRunner::CoverStumps(StumpsPost post) {
    const EventManager& referee = EventManager::Instance();
    // Runs in two stages, first to the post and then waiting for the throw; a fallen wicket ends
    // either. While he chases the ball, both stages only let frames pass.
    while (!inplace && !referee.wicketDown) {
        if (!IsRunningAfterBall()) StepToPost(post);
        co_await NextFrame{};
    }
    Log("At Stumps");
    fieldingScript->SetFielderState(State::AGGSTANCE);
    while (!facing && !referee.wicketDown) {
        if (!IsRunningAfterBall()) FaceThrow(post);
        if (!facing) co_await NextFrame{};
    }
}

void FieldRunner::StepToPost(const StumpsPost& post) {
    const Vec3 stumpOffset = post.StumpPos - Position();
    const bool near = Length(stumpOffset) < kAtPostWithin;
    const bool moving = MeasureSpeed() >= kWalkingSpeed;
    RunToward(post.StumpPos, post.maxSpeed);
    // Arrival needs him both within a metre and slower than 0.3 m/s. RunToward halts him at
    // StumpPos, so the next measurement drops and inplace is set; on the first frame of a long run
    // he is also still, but not near, so it stays false.
    if (!moving) {
        fieldingScript->SetFielderState(State::AGGSTANCE);
        TurnToward(post.StumpRot, near ? post.arrivalRate : post.waitingRate);
        inplace = near;
    } else if (!near) {
        TurnToward(post.StumpPos, rotationSpeed);
        fieldingScript->SetFielderState(State::RUN);
    }
}

void FieldRunner::FaceThrow(const StumpsPost& post) {
    const Vec3 ballOffset = TrackerPosition() - Position();
    // On this scale a ball 10 metres away gives 10 and one 5 metres away gives 2.5, so takeRange
    // must be given in the same way.
    const float rotateDist = SquaredLength(ballOffset) / 10;
    if (rotateDist > post.takeRange && !recievedThrow) {
        TurnToward(TrackerPosition(), post.followRate);
        return;
    }
    // With staysTurned this holds until ResetFieldwork; without it, he follows the ball again if
    // it moves back out of range.
    recievedThrow = post.staysTurned;
    TurnToward(post.StumpRot, post.takeRate);
    if (rotateDist < kThrowAtHand) {
        covering = false;
        facing = true;
    }
}

} // namespace dm
