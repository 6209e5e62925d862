/*
 * Lets a ball that enters run on for a moment, then offers the run and answers yes or no from its
 * entry speed and its distance by then. The answer goes to both the partner's animation and the
 * voice. `noStrikeCall` links this to LookBackCam, which turns the camera at most once for each
 * call.
 */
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

constexpr float kLookSeconds = 0.7F;
constexpr float kSafeSpeed = 10;           // m/s
constexpr float kSafeSquaredDistance = 80; // about 8.9 m

} // namespace

void PitchBackCover::Start() {
    if (!GameManager::Instance().playerIsBowling) TouchInputScriptPBC = FindByTag<FollowCamera>("MainCamera");
    nonStrikeBatsmin = FindByTag<NonStrikeAnimScript>("NonStrikeBatTag");
    batsminCall = FindByTag<BatsminCall>("BatsminCallTag");
}

void PitchBackCover::CallRun(bool yes) {
    using State = NonStrikeAnimScript::NSBATSMINSTATE;
    nonStrikeBatsmin->SetNonStrikeState(yes ? State::YESRUN : State::NORUN);
    if (yes) {
        batsminCall->StartYes();
    } else {
        batsminCall->StartNo();
    }
}

void PitchBackCover::Enable() {
    Listen(EventManager::NextDelivery, &PitchBackCover::Reset);
}

void PitchBackCover::Reset() {
    noStrikeCall = false;
}

void PitchBackCover::ZoneEnter(Collider& other) {
    ball = other.Object();
    if (IsBusy()) return;
    // Kept from the moment of entry, because the decision comes 0.7 s later, when the ball may
    // have slowed.
    ballSpeed = SpeedOf(other);
    noStrikeCall = true;
    StartRoutine(NonStrikeRunCall());
}

Routine PitchBackCover::NonStrikeRunCall() {
    co_await Seconds{kLookSeconds};
    // The ball may be gone after the wait; then no run is offered.
    if (!ball) co_return;
    EventManager::Instance().StartRunOption();
    // The zone stands tall over the pitch, so the ball is measured along the ground from its foot.
    const Vec3 fromFoot = Flat(ball->Position() - Object().Position());
    // A ball that entered at 12 m/s and is now 9 m away gives 81 and a yes; at 8 m it gives 64 and
    // a no.
    CallRun(ballSpeed >= kSafeSpeed && SquaredLength(fromFoot) >= kSafeSquaredDistance);
}

void PitchBackCover::LookBackCam() {
    if (!noStrikeCall || !TouchInputScriptPBC) return;
    TouchInputScriptPBC->StartLookBehind();
    noStrikeCall = false;
}

} // namespace dm
