/*
 * Carries a fielder through taking the ball, throwing it and breaking the stumps; the classes
 * derived from it supply the poses and the moment of release. TakeCharge claims the ball,
 * ReachForBall sends the hands to it, and PickUp or Catch swaps it for the one in his hand through
 * SecureBall. StartThrowBall then looks whether the batsmen run, and leads to a throw, for which
 * LetGo launches a fresh copy, or to KeepBall. Fielders keep out of each other's way through the
 * flags of EventManager, which IsFree reads.
 */
#include "fielding/BallHandler.h"

#include "fielding/DestroyThrow.h"
#include "fielding/FieldRunner.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/animation/Animator.h"
#include "platform/animation/HandReach.h"
#include "platform/animation/ReachTarget.h"
#include "platform/physics/Physics.h"
#include "state/GameManager.h"

namespace dm {
namespace {

constexpr int kSolverOn = 4;
constexpr float kOneHandedBeyond = 0.85F; // metres to his side
constexpr float kStumpsCapsuleRadius = 0.45F;
constexpr float kStumpsReach = 1.5F;  // metres; from further off he flicks the ball at them
constexpr float kReleaseAhead = 1.1F; // metres
constexpr float kReleaseHeight = 1.57F;
constexpr float kLookInterval = 0.5F; // seconds between looks to see whether the batsmen run

Ref<DestroyThrow> ThrowEnd() {
    return FindByTag<DestroyThrow>("ThrowDesTag");
}

} // namespace

// Needs a parent with a FieldRunner, and registers itself there so that the runner can reach it.
void BallHandler::Wake() {
    AnimComp = Object().Get<Animator>();
    interactionSystem = Object().Get<HandReach>();
    interactionSystem->carried = inHandCollider;
    root = Object().Parent()->Get<FieldRunner>();
    root->fieldingScript = this;
}

void BallHandler::ResetHandling() {
    SetLegsWeight(0);
    Capsule().SetEnabled(false);
    RelaxHands();
    if (inHandCollider) inHandCollider->SetActive(false);
    madeCatch = releasedBall = otherAnimation = holdsBall = false;
    collectedBall = nullptr;
    randFloat = RandomUnit();
}

void BallHandler::SetLegsWeight(float weight) {
    AnimComp->SetLayerWeight(weight);
}

float BallHandler::LegsWeight() const {
    return AnimComp->LayerWeight();
}

void BallHandler::RelaxHands() {
    interactionSystem->iterations = 0;
}

void BallHandler::StandEasy() {
    Capsule().SetEnabled(false);
    SetFielderState(FIELDERSTATE::STAND);
    SetFielderLegsState(FIELDERSTATELEGS::STAND);
    RelaxHands();
}

void BallHandler::StumpsColliderSize() {
    Capsule().radius = kStumpsCapsuleRadius;
}

void BallHandler::ZoneExit(Collider&) {
    EventManager::Instance().fielderAllocated = false;
    root->inCollectRange = false;
}

// The first match wins: a ball that has touched the ground is Grounded even with the wicket down,
// and one off both bat and pads is Catchable here but OffThePads in HistoryPadsFirst.
BallHistory BallHandler::History() {
    const EventManager& referee = EventManager::Instance();
    if (referee.groundHit) return BallHistory::Grounded;
    if (referee.wicketDown) return BallHistory::Dead;
    if (referee.batHit || referee.shotMade) return BallHistory::Catchable;
    return referee.padsHit ? BallHistory::OffThePads : BallHistory::Dead;
}

BallHistory BallHandler::HistoryPadsFirst() {
    const BallHistory history = History();
    return history == BallHistory::Catchable && EventManager::Instance().padsHit ? BallHistory::OffThePads
                                                                                 : history;
}

// TakeCharge opens this span by setting ballCollected; SecureBall closes it by setting fielded,
// and Drop by clearing ballCollected.
bool BallHandler::IsBeingGathered() {
    return EventManager::Instance().ballCollected && !EventManager::Instance().fielded;
}

bool BallHandler::IsFree() const {
    const EventManager& referee = EventManager::Instance();
    // A ball that flies out of one capsule is no longer allocated, though that man may be gathering it.
    const bool spokenFor = referee.fielderAllocated || IsBeingGathered();
    return !holdsBall && !spokenFor && !referee.throwReturn && !root->sideDiving;
}

void BallHandler::TakeCharge(Body& ball) {
    EventManager& referee = EventManager::Instance();
    referee.fielderAllocated = true;
    referee.ballCollected = true;
    root->inCollectRange = true;
    root->StopStumping();
    collectedBall = ball.Object();
    holdsBall = true;
    otherAnimation = true;
}

void BallHandler::Drop() {
    EventManager& referee = EventManager::Instance();
    referee.fielderAllocated = false;
    referee.ballCollected = false;
    root->inCollectRange = false;
    // The runner gets the ball back, and with collectedBall null a later SecureBall has no ball to
    // destroy.
    root->ball = std::exchange(collectedBall, nullptr);
    holdsBall = releasedBall = otherAnimation = false;
}

// TakeCharge must have set collectedBall. Within 0.85 m to either side both hands reach; at x 1
// only the right does, and at x -1 only the left.
void BallHandler::ReachForBall() {
    const Vec3 balldist = Object().WorldToLocal(collectedBall->Position());
    interactionSystem->iterations = kSolverOn;
    interactionSystem->targetTag = "BallTrackerTag";
    interactionSystem->StartReach(Hand::Right, *interactionObject, balldist.x > -kOneHandedBeyond);
    interactionSystem->StartReach(Hand::Left, *interactionObject, balldist.x < kOneHandedBeyond);
    if (std::abs(balldist.x) >= kOneHandedBeyond) Log("one hander");
}

void BallHandler::SecureBall(bool caught) {
    EventManager& referee = EventManager::Instance();
    if (collectedBall) collectedBall->Destroy();
    HeldBall().SetActive(true);
    referee.fielded = true;
    referee.caught = caught;
    // A throw that is cut off in the field never reaches the place where it would have ended the play.
    if (referee.returnBall) ThrowEnd()->EndThrow();
}

Routine BallHandler::PickUp(float killTime, float holdTime) {
    if (killTime > 0) co_await Seconds{killTime};
    SecureBall(false);
    releasedBall = false;
    co_await Seconds{holdTime};
    root->inCollectRange = false;
    while (root->sideDiving) co_await NextFrame{};
}

// With no dive to wait for, the wicket is given 1 s after the ball is secured and the play ends
// 2.3 s after that: 1 s here, then 1 and 0.3 in RelaxedStance.
Routine BallHandler::Catch(float killTime) {
    madeCatch = true;
    EventManager::Instance().caught = true;
    if (killTime > 0) co_await Seconds{killTime};
    SecureBall(true);
    root->inCollectRange = false;
    co_await Seconds{1};
    EventManager::Instance().BowlerGotWicket();
    while (root->sideDiving) co_await NextFrame{};
    co_await Seconds{1};
    co_await RelaxedStance();
}

Routine BallHandler::Stump(Ref<SceneObject> ball) {
    Capsule().SetEnabled(false);
    holdsBall = true;
    root->inplace = true;
    SetFielderState(stumpL ? FIELDERSTATE::STUMPL : FIELDERSTATE::STUMPR);
    co_await NextFrame{};
    // The ball may have gone during the frame just waited.
    if (ball) ball->Destroy();
    ReachForStumps();
    ThrowEnd()->StartCamCheck();
    // Measured along the ground: up to 1.5 m the ball shows in his hand, and beyond that ShowFlick
    // shows the flicked one for as long as the reach takes to arrive.
    if (Length(Flat(interactionStumpObject->Object().Position() - Object().Position())) <= kStumpsReach) {
        HeldBall().SetActive(true);
    } else {
        StartRoutine(ShowFlick());
    }
}

Routine BallHandler::ShowFlick() {
    flickedBall->SetActive(true);
    co_await Seconds{interactionStumpObject->arriveSeconds};
    flickedBall->SetActive(false);
}

// RelaxHands leaves iterations at 0, so the solver is switched on again before the hands are sent
// out.
void BallHandler::ReachForStumps() {
    interactionSystem->iterations = kSolverOn;
    interactionSystem->targetTag = interactionStumpObject->Object().Tag();
    interactionSystem->StartReach(Hand::Right, *interactionStumpObject, true);
    interactionSystem->StartReach(Hand::Left, *interactionStumpObject, true);
    inHandCollider->SetActive(true);
}

void BallHandler::StartThrowBall() {
    // The turn asks again on every frame until he stops turning.
    Schedule(ThrowBall(), {.tag = "throw", .layer = Object().Id(), .policy = Policy::Abort});
    thrower.throwStarted->Raise();
}

// Looks at once and again after half a second. If the batsmen run at either look he throws; if
// not, the second look gives up, and the thrownBall that it sets ends the loop. KeepBall follows
// about 1.5 s after that look, or after 1 s when the running was already decided at the start.
Routine BallHandler::ThrowBall() {
    const EventManager& referee = EventManager::Instance();
    SetFielderLegsState(FIELDERSTATELEGS::AIM);
    RelaxHands();
    for (int checkWait = 0; !referee.runDecided && !referee.thrownBall; ++checkWait) {
        Capsule().SetEnabled(false);
        releasedBall = true;
        if (referee.running) {
            SetLegsWeight(0);
            SetFielderState(FIELDERSTATE::THROW);
            co_await ThrowNow(AimThrow());
            co_return;
        }
        if (checkWait == 1) GiveUpThrow();
        co_await Seconds{kLookInterval};
        co_await NextFrame{};
    }
    co_await Seconds{1};
    releasedBall = true;
    SetLegsWeight(0);
    co_await KeepBall();
}

// Sets thrownBall without the other flags of MarkThrown, so that no return throw is awaited. It
// also makes EndIfRunDecided answer false, which leaves the end of the play to RelaxedStance.
void BallHandler::GiveUpThrow() {
    Log("stop aimming.");
    SetLegsWeight(0);
    EventManager::Instance().thrownBall = true;
    Schedule(RelaxedStance());
}

// Flattening before the height is added puts the release at 1.57 m, however high he is himself.
Vec3 BallHandler::ReleasePoint() const {
    return Flat(Object().Position() + Object().Forward() * kReleaseAhead) + kUp * kReleaseHeight;
}

Vec3 BallHandler::AimThrow() const {
    const ThrowingArm& arm = thrower.arm;
    const Vec3 from =
        thrower.aimsFromHand ? ReleasePoint() : Flat(Object().Position()) + kUp * kReleaseHeight;
    const float maxThrowSpeed =
        RandomFloat(arm.minSpeed, arm.maxSpeed) + GameManager::Instance().fieldLevel * arm.speedPerLevel;
    const float length = Length(Flat(target - from));
    // The error is in the length: with a shortfall of 2 and an overshoot of 1, a throw of 40 m is
    // aimed to carry between 38 and 41 m.
    const float targetDistance = RandomFloat(length - arm.shortfall, length + arm.overshoot);
    return ThrowVelocity(target - from, targetDistance, maxThrowSpeed, Length(Gravity()), arm.maxRise);
}

// throwReturn makes the zone of DestroyThrow respond, thrownBall stops the looks in ThrowBall, and
// returnBall has SecureBall end a throw that is cut off.
void BallHandler::MarkThrown() {
    EventManager& referee = EventManager::Instance();
    referee.throwReturn = referee.thrownBall = referee.returnBall = true;
}

void BallHandler::LetGo(Vec3 velocity) {
    HeldBall().SetActive(false);
    holdsBall = false;
    const Ref<Body> hitballInstance = hitBall.Copy(ReleasePoint())->Get<Body>();
    // Set before Follow, which takes a ball at 0.25 m/s or less for a throw that has ended.
    hitballInstance->velocity = velocity;
    ThrowEnd()->Follow(*hitballInstance);
    Schedule(FieldStanceStillInPlay());
}

bool BallHandler::EndIfRunDecided() {
    EventManager& referee = EventManager::Instance();
    if (!referee.runDecided || referee.thrownBall) return false;
    referee.ballInPlay = false;
    SetFielderState(FIELDERSTATE::STAND);
    SetFielderLegsState(FIELDERSTATELEGS::STAND);
    return true;
}

// Ends the play without asking who holds the ball, so it is only for one that is over, such as
// after a catch or a throw given up.
Routine BallHandler::RelaxedStance() {
    co_await Seconds{kStandEasyAfterSeconds};
    StandEasy();
    co_await Seconds{kPlayEndsAfterSeconds};
    EventManager& referee = EventManager::Instance();
    referee.ballInPlay = false;
    referee.playComplete = true;
    referee.StopRunOption();
}

Routine BallHandler::FieldStanceStillInPlay() {
    co_await Seconds{thrower.followThrough};
    // The ball that he had to leave may have come to him after all.
    if (!holdsBall) StandEasy();
}

} // namespace dm
