/*
 * Follows the ball in play and decides when it is dead. FrameUpdate passes its position to the
 * shadow and the tracker, and LateUpdate measures distance and speed, then ends the play or sends
 * a fielder. Play ends through EndPlay or ScoreBoundary, which set the referee's flags, destroy
 * the ball and report to the referee. If the wicket is down, LeaveToTheWicket removes the ball
 * without starting the scoring.
 */
#include "match/MatchBall.h"

#include "batting/RunBetweenWickets.h"
#include "fielding/FielderMovement.h"
#include "match/BallTrackerScript.h"
#include "match/EventManager.h"
#include "match/Layers.h"
#include "match/ShadowPos.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"
#include "state/GameManager.h"

namespace dm {

namespace {

/// Where the striker stands; a ball's distance is measured from here.
constexpr Vec3 kBatPos{0.02F, 0.02F, -9};
constexpr float kRestingHeight = 0.025F;    // m
constexpr float kSteadySpeedChange = 0.15F; // m/s
constexpr float kAlertRadius = 40;          // m
constexpr float kFieldSizeUnit = 100;       // square metres
/// Beyond this many metres a ball is lost.
constexpr float kFarDistance = 200;

// A collider whose object has no FielderMovement is passed over.
void Send(Collider& detection, SceneObject& ball) {
    Log("SphereCast");
    if (const Ref<FielderMovement> fielder = detection.Object().Get<FielderMovement>())
        fielder->SendAfter(ball);
}

} // namespace

void MatchBall::ScoreBoundary(SceneObject& ball, Boundary boundary) {
    EventManager& referee = EventManager::Instance();
    referee.six = boundary == Boundary::Six;
    referee.four = boundary == Boundary::Four;
    referee.ballCollected = true;
    referee.runDecided = true;
    referee.ballInPlay = false;
    ball.Destroy();
    referee.BoundryScored();
}

// AddScore waits while ballInPlay is set, so the flag is cleared before the scoring is started.
void MatchBall::EndPlay(SceneObject& ball) {
    EventManager& referee = EventManager::Instance();
    referee.ballCollected = true;
    referee.playComplete = true;
    referee.ballInPlay = false;
    ball.Destroy();
    referee.StartAddScore();
}

void MatchBall::DestroyBall() {
    Object().Destroy();
}

void MatchBall::Enable() {
    Listen(EventManager::NextDelivery, &MatchBall::DestroyBall);
    Listen(RunBetweenWickets::RunHappening, &MatchBall::StartCastCheck);
}

void MatchBall::Wake() {
    referee = EventManager::Instance();
    rbody = Object().Get<Body>();
}

void MatchBall::Start() {
    shadowPos = FindByTag<ShadowPos>("BallShadowTag");
    ballTracker = FindByTag<BallTrackerScript>("BallTrackerTag");
    fieldSize = GameManager::Instance().fieldSize;
}

void MatchBall::Disable() {
    // The shadow is looked up in Start, so the reference may still be empty here.
    if (shadowPos) shadowPos->shadowPosition = ShadowPos::kParked;
}

void MatchBall::FrameUpdate() {
    shadowPos->shadowPosition = ballTracker->ballTrackerPos = Object().Position();
    ballVelocity = Length(rbody->velocity);
}

void MatchBall::LateUpdate() {
    const Vec3 position = Object().Position();
    const float speed = Length(rbody->velocity);
    ballDistace = Distance(kBatPos, position);
    // Uses the squared distance from the centre of the world, not from the bat: 60 m out gives
    // 3600 / 100 = 36.
    ballToBoundry = SquaredLength(position) / kFieldSizeUnit;
    velDiff = std::abs(speed - velDiff);

    if (ballDistace > kFarDistance) {
        Log("Passed 200");
        EndPlay(Object());
    } else if (speed <= traits.stopThreshold && position.y < kRestingHeight && !referee->chacing) {
        LieUnattended();
    }
}

// Near the bat, a steady ball that the keeper's flag does not hold back ends the play. Otherwise
// the first fielder found within 200 m is sent, unless the ball is already being returned.
void MatchBall::LieUnattended() {
    if (ballDistace <= traits.restRadius && !referee->keepBall && velDiff < kSteadySpeedChange) {
        EndStopped();
    } else if (!referee->returnBall) {
        const auto fielders = CollidersWithin(Object().Position(), kFarDistance, layers::kFielder);
        if (!fielders.empty()) Send(*fielders.front(), Object());
    }
}

// Works with the speed stored by the last FrameUpdate, not the speed at this moment.
bool MatchBall::HasStoppedInContact() const {
    return ballVelocity <= traits.stopThreshold && ballDistace <= traits.contactRestRadius &&
           !referee->keepBall;
}

// The speed below which fielders are alerted depends on keepBall, and nobody is wanted once a
// chase is on.
bool MatchBall::WantsFielders() const {
    return !referee->chacing &&
           ballVelocity <= (referee->keepBall ? traits.alertSpeed : traits.looseAlertSpeed);
}

void MatchBall::CapSpeed(float maxVelocity) {
    rbody->velocity = ClampLength(rbody->velocity, maxVelocity);
}

void MatchBall::EndStopped() {
    Log("object has mostly stopped.");
    // With the wicket down the delivery is scored from there, so EndPlay would start the scoring a
    // second time.
    if (referee->wicketDown) return LeaveToTheWicket();
    EndPlay(Object());
}

void MatchBall::EndAtBoundary(Boundary boundary) {
    if (referee->wicketDown) return LeaveToTheWicket();
    ScoreBoundary(Object(), boundary);
}

void MatchBall::LeaveToTheWicket() {
    // After a run-out the runners have the delivery scored, and they wait for the ball to be dead.
    if (referee->thrownBall) referee->ballInPlay = false;
    DestroyBall();
}

void MatchBall::AlertFielders() {
    for (const Ref<Collider>& detection :
         CollidersWithin(Object().Position(), kAlertRadius, layers::kFielder)) {
        Send(*detection, Object());
    }
}

void MatchBall::StartCastCheck() {
    if (referee->throwReturn || referee->ballCollected || referee->chacing) return;
    Schedule(CastCheck(), {.tag = "castCheck", .policy = Policy::Abort});
}

// Asks one fielder a frame and stops as soon as one takes up the chase. With six in range and a
// limit of four, at most four are asked. The pause after each lets the chase flag be set before
// the next is sent.
Routine MatchBall::CastCheck() {
    const auto fielders = CollidersWithin(Object().Position(), kAlertRadius, layers::kFielder);
    const std::size_t asked = std::min(fielders.size(), traits.castCheckFielders);
    for (std::size_t index = 0; index < asked && !referee->chacing; ++index) {
        Send(*fielders[index], Object());
        co_await NextFrame{};
    }
}

} // namespace dm
