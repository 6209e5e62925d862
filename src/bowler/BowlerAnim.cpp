/*
 * Drives the bowler's animations, the ball shown in his hand, his appeals and his celebrations.
 * Events from the match, the umpire and the bats arrive through the listeners set in `Enable`, and
 * most end in a new animation state. `Reset` switches his close fielding zone off for a new
 * delivery, and `CollidersOn` brings it back once a shot is made, the bat is touched or an appeal
 * has run its time.
 */
#include "bowler/BowlerAnim.h"

#include "batting/Bat.h"
#include "batting/Batsmin.h"
#include "bowler/BowlerRunUpScript.h"
#include "bowler/BowlerScript.h"
#include "match/EventManager.h"
#include "match/NeutralScript.h"
#include "match/UmpireScript.h"
#include "platform/Platform.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"

namespace dm {
namespace {

constexpr float kCloseRadius = 0.75F;
constexpr float kAppealSeconds = 2;
// Of a roll from 0 to 99: a full celebration from the first, a fist pump from the second, else a thrust.
constexpr int kFullCelebrationFrom = 61;
constexpr int kFistPumpFrom = 21;

} // namespace

void BowlerAnim::Wake() {
    BallHandler::Wake();
    source = Object().Get<SoundSource>();
    parentMovement = Object().GetInParents<BowlerRunUpScript>();
}

void BowlerAnim::Enable() {
    Listen(EventManager::NextDelivery, &BowlerAnim::Reset);
    Listen(EventManager::BowlerCeleb, &BowlerAnim::Cheer);
    Listen(UmpireScript::ShoutLBW, &BowlerAnim::StartAppeal);
    Listen(UmpireScript::OutLBW, &BowlerAnim::Celebrations);
    Listen(UmpireScript::NotOutLBW, &BowlerAnim::Bumbed);
    Listen(NeutralScript::shotIsMade, &BowlerAnim::CollidersOn);
    Listen(Bat::BatConnection, &BowlerAnim::CollidersOn);
    Listen(Batsmin::BatCutScene, &BowlerAnim::Reset);
}

void BowlerAnim::Start() {
    Reset();
    BallInHand();
}

void BowlerAnim::SetBowlerState(BOWLERSTATE value) {
    // The field and the animator's integer are written together, so change the state through this
    // setter or the two will disagree.
    state = value;
    AnimComp->SetInt("BowlerState", value);
}

void BowlerAnim::SetBowlerLegsState(BOWLERLEGSSTATE value) {
    legsState = value;
    AnimComp->SetInt("BowlerLegsState", value);
}

void BowlerAnim::Reset() {
    bowlerCloseCollider->radius = kCloseRadius;
    bowlerCloseCollider->SetEnabled(false);
    cheering = false;
    StartStand();
    SetBowlerLegsState(BOWLERLEGSSTATE::STAND);
    SetLegsWeight(0);
    ResetFielding();
}

void BowlerAnim::BallInHand() {
    const bool leftArm = EventManager::Instance().leftHandBowler;
    // Both hands are set each time, so that a change of bowling arm also hides the ball in the
    // other hand.
    bowlerBallinHand->SetActive(bowlerHasBall && !leftArm);
    bowlerBallinLHand->SetActive(bowlerHasBall && leftArm);
}

void BowlerAnim::ReleaseDelivery() {
    FindByTag<BowlerScript>("BowlerTag")->SpawnDelivery();
}

void BowlerAnim::CollidersOn() {
    bowlerCloseCollider->SetEnabled(true);
    parentMovement->bowlerCollider->SetEnabled(true);
}

void BowlerAnim::StartAppeal() {
    parentMovement->StopJustWatch();
    // While this is set, `JustWatch` waits before it puts him back to standing, which would cut
    // the appeal short.
    parentMovement->appealling = true;
    Schedule(Appeal());
}

Routine BowlerAnim::Appeal() {
    SetLegsWeight(0);
    SetBowlerState(BOWLERSTATE::APPEAL);
    source->volume = 0.5F;
    source->pitch = CosmeticFloat(0.85F, 1.05F);
    source->PlayOnce(appealSound, CosmeticFloat(0.45F, 0.7F));
    co_await Seconds{kAppealSeconds};
    // He cannot field until the two seconds of the appeal are over.
    CollidersOn();
}

void BowlerAnim::Celebrations() {
    // Covering the stumps ends first, so that its routine does not change his pose during the
    // celebration.
    parentMovement->StopStumping();
    bowlerCloseCollider->SetEnabled(false);
    // `BowlerRunUpScript::Stand` returns early while this is set.
    cheering = true;
    // Of the 100 rolls, 61 to 99 give the full celebration (39), 21 to 60 the fist pump (40) and 0
    // to 20 the thrust (21).
    const int roll = CosmeticInt(0, 100);
    if (roll >= kFullCelebrationFrom) return StartCeleb();
    roll >= kFistPumpFrom ? StartFistCeleb() : StartThrustCeleb();
}

} // namespace dm
