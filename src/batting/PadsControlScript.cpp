/*
 * Turns a shot's starter and the ball's position into a pad animation and a place for the pads'
 * parent object, then brings both back to the stance. Play picks a row of the footwork table,
 * applies it and starts Reset, which waits out the shot and restores the guard. A change of hand
 * goes through Reset as well. They share padOrigin, the guard that Play steps from and Reset
 * returns to.
 */
#include "batting/PadsControlScript.h"

#include "batting/Batsmin.h"
#include "batting/Interval.h"
#include "batting/ShotStarter.h"
#include "match/EventManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"

namespace dm {
namespace {

using namespace intervals;
using PADSSTATE = PadsControlScript::PADSSTATE;
using enum PadsControlScript::PADSSTATE;
using enum PadsControlScript::Starter;

constexpr Vec3 kRightHandedGuard{0.15F, 0, -9.52F};
constexpr Vec3 kLeftHandedGuard{-0.15F, 0, -9.52F};

/// One way of stepping to the ball. Lengths are metres.
struct Footwork {
    PadsControlScript::Starter starter;
    // Rows of one starter are tried in table order, so a bounded height has to stand above that
    // starter's kAny row.
    Interval ballHeight;
    PADSSTATE state;
    Interval x;
    // Taken off the guard's z: 0.2 puts the pads at -9.72 from a guard at -9.52.
    float back = 0;
    float shift = 0; ///< Added to the ball's x.
};

// clang-format off
/// The first row that fits the ball's height is played.
constexpr Footwork kFootwork[] = {
    {StartUP,               kAny,       UP,          Closed(0, 0.25)},
    {StartRHFrontRight,     kAny,       RFRONTRIGHT, Closed(0, 0.25)},
    {StartRHFrontLeft,      kAny,       RFRONTLEFT,  Closed(-0.1, 0.25)},
    {StartRHRight,          Below(1.2), RHRIGHT,     Closed(-0.36, 0.25), 0, -0.3F},
    {StartRHRight,          kAny,       RBACKRIGHT,  Closed(-0.2, 0.25)},
    {StartRHLeft,           Below(0.7), RHLEFT,      Closed(-0.1, 0.25)},
    {StartRHLeft,           kAny,       RPULL,       Closed(-0.1, 0.25)},
    {StartRHBackRight,      kAny,       RBACKRIGHT,  Closed(-0.1, 0.25), 0.1F},
    {StartRHBackLeft,       kAny,       RBACKLEFT,   Closed(0, 0.25), 0.2F},
    {StartRHUpLeftLeft,     kAny,       RUPLEFTLEFT, Closed(-0.02, 0.25)},
    {StartRHBackLeftLeft,   Below(0.7), RHLEFT,      Closed(-0.1, 0.25)},
    {StartRHBackLeftLeft,   kAny,       RHOOK,       Closed(0, 0.25)},
    {StartRHBlock,          kAny,       RFRONTRIGHT, Closed(0.1, 0.25)},

    {StartLHUP,             kAny,       LHUP,        Closed(-0.25, 0)},
    {StartLHFrontRight,     kAny,       LHUPRIGHT,   Closed(-0.25, 0.1)},
    {StartLHFrontLeft,      kAny,       LHUPLEFT,    Closed(-0.25, 0)},
    {StartLHRight,          Below(0.7), LRIGHT,      Closed(-0.2, 0.02)},
    {StartLHRight,          kAny,       LPULL,       Closed(-0.1, 0.25)},
    {StartLHLeft,           Below(1.2), LLEFT,       Closed(-0.25, 0.36), 0, 0.3F},
    {StartLHLeft,           kAny,       RBACKLEFT,   Closed(-0.2, 0.25)},
    {StartLHBackRight,      kAny,       LBACKRIGHT,  Closed(-0.1, 0), 0.2F},
    {StartLHBackLeft,       kAny,       LBACKLEFT,   Closed(-0.1, 0.1), 0.1F},
    {StartLHUpRightRight,   kAny,       LRIGHTRIGHT, Closed(-0.1, 0.02)},
    {StartLHBackRightRight, Below(0.7), RHRIGHT,     Closed(-0.1, 0.25)},
    {StartLHBackRightRight, kAny,       LHOOK,       Closed(-0.1, 0)},
    {StartLHBlock,          kAny,       LHUPLEFT,    Closed(-0.25, 0.1)},
};
// clang-format on

} // namespace

void PadsControlScript::Start() {
    PlacePads(padOrigin);
}

void PadsControlScript::Enable() {
    Listen(Batsmin::padChangeRight, &PadsControlScript::ChangeRight);
    Listen(Batsmin::padChangeLeft, &PadsControlScript::ChangeLeft);
}

// The enum's number goes straight to the animator, so renumbering PADSSTATE changes which
// animation is shown.
void PadsControlScript::SetPadState(PADSSTATE state) {
    State = state;
    AnimComp->SetInt("PadState", state);
}

void PadsControlScript::PlacePads(Vec3 position) {
    Object().Parent()->SetPosition(position);
}

void PadsControlScript::Play(Starter starter, Vec3 padPosition) {
    // The result is used without a check for the end of the table, so each starter needs a kAny
    // row.
    const Footwork& footwork = *std::ranges::find_if(kFootwork, [&](const Footwork& each) {
        return each.starter == starter && each.ballHeight.Contains(padPosition.y);
    });
    SetPadState(footwork.state);
    // The shift comes before the clamp. For StartRHRight, a ball at x 0.1 and height 1.0 gives
    // RHRIGHT at x -0.2; at height 1.3 the next row gives RBACKRIGHT at x 0.1.
    PlacePads({footwork.x.Clamp(padPosition.x + footwork.shift), 0, padOrigin.z - footwork.back});
    const bool afterContact = EventManager::Instance().batHit;
    // The hand is read from the enum's order, so left-handed starters must stay from StartLHUP on.
    StartRoutine(Reset(starter >= StartLHUP, afterContact ? kShotAfterContactSeconds : kShotSeconds));
}

void PadsControlScript::ChangeRight() {
    StartRoutine(Reset(false, kShotAfterContactSeconds));
}

void PadsControlScript::ChangeLeft() {
    StartRoutine(Reset(true, kShotAfterContactSeconds));
}

Routine PadsControlScript::Reset(bool leftHanded, double seconds) {
    // Set before the wait, so a step played meanwhile already starts from this hand's guard.
    padOrigin = leftHanded ? kLeftHandedGuard : kRightHandedGuard;
    co_await Seconds{seconds};
    PlacePads(padOrigin);
    // Only the sign changes, so repeating it does no harm: an offset of 0.1 becomes -0.1 for the
    // right-hander and 0.1 for the left-hander.
    padCollider->center.x = std::copysign(padCollider->center.x, -padOrigin.x);
    SetPadState(leftHanded ? STARTLEFT : START);
}

} // namespace dm
