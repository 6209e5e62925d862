/*
 * Drives a fielder's animation states and what he does with a ball he takes. Gather is the way in:
 * a catchable ball goes to Catch, any other to PickUpAndReturn, which lets the root turn and throw
 * or, with a wicket down, stands him easy and ends the play. The match events run alongside,
 * setting off a cheer or putting him back to his ready state.
 */
#include "fielding/FielderBody.h"

#include "fielding/PlacedFielder.h"
#include "match/EventManager.h"
#include "match/UmpireScript.h"
#include "platform/Platform.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"

namespace dm {
namespace {

using State = BallHandler::FIELDERSTATE;

constexpr float kCapsuleRadius = 0.95F;
constexpr float kCapsuleCentreHeight = 0.95F;
constexpr GatherTime kGatherTime{.shortest = 0.04F, .longest = 0.4F};
constexpr float kCelebrationSeconds = 2;

} // namespace

// The order of the tests matters: a CollectedBall is settled first, and Grounded comes before the
// chest and jump cases, so a grounded ball taken at the chest gives MIDCOLLECT and not CHESTCATCH.
State FielderBody::TakeState(Take take, BallHistory history) {
    if (take == Take::CollectedBall)
        return history == BallHistory::Catchable ? State::RBARRIER : State::PICKUP;
    if (history == BallHistory::Grounded) return State::MIDCOLLECT;
    if (take == Take::CollectedChestBall) return State::CHESTCATCH;
    return take == Take::CollectedJumpHighBall ? State::JUMP : State::CATCH;
}

void FielderBody::Enable() {
    Listen(EventManager::WicketFallen, &FielderBody::StartCeleb);
    Listen(EventManager::NextDelivery, &FielderBody::ResetFielder);
    Listen(UmpireScript::OutLBW, &FielderBody::ResetFielder);
}

void FielderBody::Start() {
    ResetHandling();
    parentMovement = Object().Parent()->Get<PlacedFielder>();
    fielderBallinHand->SetActive(false);
    Schedule(SetFieldStance());
}

void FielderBody::SetFielderState(FIELDERSTATE newState) {
    AnimComp->SetInt("FieldState", newState);
}

void FielderBody::SetFielderLegsState(FIELDERSTATELEGS newState) {
    AnimComp->SetInt("FieldStateLegs", newState);
}

void FielderBody::ResetFielder() {
    ResetHandling();
    fielderCollider->radius = kCapsuleRadius;
    fielderCollider->center = {0, kCapsuleCentreHeight, reach};
    fielderBallinHand->SetActive(false);
    TakeReadyStance();
    SetFielderLegsState(FIELDERSTATELEGS::STAND);
    // This flag is shared through EventManager, so one man's reset clears it for the whole side.
    EventManager::Instance().fielderAllocated = false;
}

void FielderBody::TakeReadyStance() {
    SetFielderState(parentMovement->IsCatchingPosition() ? State::AGGSTANCE : State::FIELDSTAND);
}

Routine FielderBody::SetFieldStance() {
    // The stance is picked after the wait, from what IsCatchingPosition says by then.
    co_await Seconds{2};
    TakeReadyStance();
}

Routine FielderBody::Gather(Take take, BallHistory history, float ballSpeed) {
    const float killTime = kGatherTime.For(ballSpeed);
    if (history == BallHistory::Catchable) {
        // Only a CollectedHighBall waits for the time worked out from its speed; other catches are
        // made at once.
        co_await Catch(take == Take::CollectedHighBall ? killTime : kAtOnce);
        co_return;
    }
    // A grounded ball taken high or at a jump is held for longer before the return. The jumping
    // take also skips the kill time, so it is PickUp with kAtOnce and kLongHoldTime.
    const bool awkward = history == BallHistory::Grounded &&
                         (take == Take::CollectedHighBall || take == Take::CollectedJumpHighBall);
    co_await PickUpAndReturn(take == Take::CollectedJumpHighBall ? kAtOnce : killTime,
                             awkward ? kLongHoldTime : kHoldTime);
}

Routine FielderBody::PickUpAndReturn(float killTime, float holdTime) {
    co_await PickUp(killTime, holdTime);
    // Read after the pick-up, so a wicket that falls while he is gathering still stops the throw.
    if (EventManager::Instance().wicketDown) {
        co_await FieldStanceNoRun();
    } else {
        Root().StartReturnRotate();
    }
}

// The ball stays in play through both waits, and it leaves his hand just before ballInPlay is
// cleared.
Routine FielderBody::FieldStanceNoRun() {
    co_await Seconds{kStandEasyAfterSeconds};
    StandEasy();
    co_await Seconds{kPlayEndsAfterSeconds};
    fielderBallinHand->SetActive(false);
    EventManager::Instance().ballInPlay = false;
}

void FielderBody::ThrowToEnd(Vec3 velocity) {
    // LetGo comes first, so those listening to ballThrown run after the release.
    LetGo(velocity);
    EventManager::Instance().CrowdThrow();
    ballThrown.Raise();
}

void FielderBody::StartCeleb() {
    // A man with madeCatch set is left out, as this cheer would replace the state he is in.
    if (!madeCatch) Schedule(Celebrate());
}

Routine FielderBody::Celebrate() {
    const int randomNo = CosmeticInt(1, 101);
    return Cheer(randomNo <= 50 ? State::CELEB : State::CELEBB, kCelebrationSeconds);
}

Routine FielderBody::Cheer(FIELDERSTATE celebration, float seconds) {
    SetFielderState(celebration);
    co_await Seconds{seconds};
    SetFielderState(State::STAND);
    SetFielderLegsState(FIELDERSTATELEGS::STAND);
}

} // namespace dm
