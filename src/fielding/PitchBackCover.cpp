#include "fielding/PitchBackCover.h"

#include "batting/BatsminCall.h"
#include "batting/FollowCamera.h"
#include "batting/NonStrikeAnimScript.h"
#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/physics/Collider.h"
#include "state/GameManager.h"

namespace dm {
namespace {

constexpr float kLookSeconds = 0.7f;
constexpr float kSafeSpeed = 10;
constexpr float kSafeSquaredDistance = 80; // about 8.9 m

void CallRun(bool yes) {
    using State = NonStrikeAnimScript::NSBATSMINSTATE;
    FindByTag<NonStrikeAnimScript>("NonStrikeBatTag")->SetNonStrikeState(yes ? State::YESRUN : State::NORUN);
    BatsminCall& batsminCall = *FindByTag<BatsminCall>("BatsminCallTag");
    if (yes) {
        batsminCall.StartYes();
    } else {
        batsminCall.StartNo();
    }
}

} // namespace

void PitchBackCover::Enable() {
    Listen(EventManager::NextDelivery, &PitchBackCover::Reset);
}

void PitchBackCover::Reset() {
    noStrikeCall = false;
}

void PitchBackCover::ZoneEnter(Collider& other) {
    ball = other.Object();
    if (IsBusy()) return;
    ballSpeed = SpeedOf(other);
    noStrikeCall = true;
    StartRoutine(NonStrikeRunCall());
}

Routine PitchBackCover::NonStrikeRunCall() {
    co_await Seconds{kLookSeconds};
    if (!ball) co_return;
    EventManager::Instance().StartRunOption();
    CallRun(ballSpeed >= kSafeSpeed &&
            SquaredLength(ball->Position() - Object().Position()) >= kSafeSquaredDistance);
}

void PitchBackCover::LookBackCam() {
    if (!noStrikeCall || GameManager::Instance().playerIsBowling) return;
    FindByTag<FollowCamera>("MainCamera")->StartLookBehind();
    noStrikeCall = false;
}

} // namespace dm
