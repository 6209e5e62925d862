/*
 * Turns a requested shot into a bat position, an animator state, a footwork call and a timed
 * return to the stance. Play handles a leave directly; for other shots it finds a table row by
 * shot, ball height and six timing, and clamps the bat into that row's box. batOrigin is the
 * stance to which the bat returns, and its x changes sign with the batting hand. State and
 * shotTarget record the shot for the code that draws the batsman, and hidden tells it when to
 * leave him out.
 */
#include "batting/ShotAnimationsAll.h"

#include "batting/Interval.h"
#include "batting/PadsControlScript.h"
#include "batting/RunBetweenWickets.h"
#include "match/EventManager.h"
#include "platform/animation/Animator.h"

namespace dm {
namespace {

using namespace intervals;
using BATSTATE = ShotAnimationsAll::BATSTATE;
using enum ShotAnimationsAll::BATSTATE;
using Shot = ShotStarter;
using Pads = PadsControlScript::Starter;

constexpr double kTakingGuardSeconds = 1;
// A block follows the ball's depth only within these limits: a ball at z -7 is met at -8.6, one at
// -9.018 where it is.
constexpr Interval kBlockZ = Closed(-9.25, -8.6);
constexpr float kLeaveHeight = 0.8F;
/// The drawn batsman goes to a ball only here; at any other he swings through his own bat.
constexpr Interval kWithinReachZ = Closed(-9.5, -5.5);

/// One way of playing a shot, and the box, in metres, in which it can put the bat.
struct Placement {
    ShotStarter starter;
    Interval ballHeight;
    BATSTATE state;
    // Limits for the bat's position, not a condition for choosing the row: a ball outside them
    // still gets the shot, with the bat at the nearest edge.
    Interval x;
    Interval y;
    Pads pads;
    float padShift = 0; ///< A cut keeps the feet away from the ball.
};

constexpr Interval kUpright = Closed(0.635, 1.07);

// clang-format off
/// The first row that fits the ball's height is played.
constexpr Placement kPlacements[] = {
    {Shot::StartUP,               Below(1.1),  UP,               Closed(-0.05, 0.35),  Closed(0.635, 1.08), Pads::StartUP},
    {Shot::StartUP,               kAny,        RHTOPFRONTLEFT,   Closed(-0.05, 0.35),  Closed(0.635, 1.38), Pads::StartUP},
    {Shot::StartRHRight,          kAny,        RHRIGHT,          Closed(0, 0.63),      Closed(0, 1.22),     Pads::StartRHRight, -0.4F},
    {Shot::StartRHLeft,           kAny,        RHLEFT,           Closed(-0.4, 0.35),   Closed(0, 1.25),     Pads::StartRHLeft},
    {Shot::StartRHFrontLeft,      kAny,        RFRONTLEFT,       Closed(-0.2, 0.2),    kUpright,            Pads::StartRHFrontLeft},
    {Shot::StartRHBackLeft,       kAny,        RBACKLEFT,        Closed(-0.5, 0.1),    kUpright,            Pads::StartRHBackLeft},
    {Shot::StartRHFrontRight,     kAny,        RFRONTRIGHT,      Closed(0.05, 0.37),   kUpright,            Pads::StartRHFrontRight},
    {Shot::StartRHBackRight,      Below(1),    RBACKRIGHT,       Closed(0.05, 0.55),   Closed(0.635, 1),    Pads::StartRHBackRight},
    {Shot::StartRHBackRight,      kAny,        RHBACKUP,         Closed(0.05, 0.55),   Closed(0.635, 1.3),  Pads::StartRHBackRight},
    {Shot::StartRRSweep,          kAny,        RRSWEEP,          Closed(-0.2, 0.2),    Closed(0, 0.4),      Pads::StartRHLeft},
    {Shot::StartRHBackRightRight, kAny,        RBACKRIGHTRIGHT,  Closed(0.05, 0.55),   Closed(0.635, 1.12), Pads::StartRHBackRight},
    {Shot::StartRHUpLeftLeft,     Below(0.85), RHUPLEFTLEFT,     Closed(-0.2, 0.2),    Closed(0.635, 0.9),  Pads::StartRHUpLeftLeft},
    {Shot::StartRHUpLeftLeft,     kAny,        RHTOPFRONTLEFT,   Closed(-0.2, 0.2),    Closed(0.8, 1.22),   Pads::StartRHUpLeftLeft},
    {Shot::StartRHUpRightRight,   kAny,        RHUPRIGHTRIGHT,   Closed(0.05, 0.37),   kUpright,            Pads::StartRHFrontRight},
    {Shot::StartRHBackLeftLeft,   kAny,        RHBACKLEFTLEFT,   Closed(-0.5, 0.1),    kUpright,            Pads::StartRHBackLeftLeft},
    {Shot::StartBlock,            kAny,        BLOCK,            Closed(-0.25, 0.4),   kUpright,            Pads::StartRHBlock},

    {Shot::StartLUP,              Below(1.1),  UP,               Closed(-0.35, 0.05),  Closed(0.635, 1.08), Pads::StartLHUP},
    {Shot::StartLUP,              kAny,        LHTOPFRONTRIGHT,  Closed(-0.35, 0.05),  Closed(0.635, 1.38), Pads::StartLHUP},
    {Shot::StartLHRight,          kAny,        LHRIGHT,          Closed(-0.35, 0.4),   Closed(0, 1.25),     Pads::StartLHRight},
    {Shot::StartLHLeft,           kAny,        LHLEFT,           Closed(-0.42, 0),     Closed(0, 1.22),     Pads::StartLHLeft, 0.4F},
    {Shot::StartLHFrontLeft,      kAny,        RFRONTLEFT,       Closed(-0.37, -0.05), kUpright,            Pads::StartLHFrontLeft},
    {Shot::StartLHBackLeft,       Below(1),    LBACKLEFT,        Closed(-0.55, 0.1),   Closed(0.635, 1),    Pads::StartLHBackLeft},
    {Shot::StartLHBackLeft,       kAny,        LHBACKUP,         Closed(-0.55, 0.1),   Closed(0.635, 1.3),  Pads::StartLHBackLeft},
    {Shot::StartLHFrontRight,     kAny,        RFRONTRIGHT,      Closed(-0.25, 0.15),  kUpright,            Pads::StartLHFrontRight},
    {Shot::StartLHBackRight,      kAny,        LBACKRIGHT,       Closed(-0.1, 0.5),    kUpright,            Pads::StartLHBackRight},
    {Shot::StartLRSweep,          kAny,        LRSWEEP,          Closed(-0.2, 0.2),    Closed(0, 0.4),      Pads::StartLHRight},
    {Shot::StartLHBackLeftLeft,   kAny,        LBACKLEFTLEFT,    Closed(-0.55, 0.1),   Closed(0.635, 1.12), Pads::StartLHFrontRight},
    {Shot::StartLHUpRightRight,   Below(0.85), LHUPRIGHTRIGHT,   Closed(-0.25, 0.2),   Closed(0.635, 0.9),  Pads::StartLHUpRightRight},
    {Shot::StartLHUpRightRight,   kAny,        LHTOPFRONTRIGHT,  Closed(-0.25, 0.2),   Closed(0.8, 1.22),   Pads::StartLHUpRightRight},
    {Shot::StartLHUpLeftLeft,     kAny,        LHUPLEFTLEFT,     Closed(-0.37, -0.05), kUpright,            Pads::StartLHFrontLeft},
    {Shot::StartLHBackRightRight, kAny,        LHBACKRIGHTRIGHT, Closed(-0.1, 0.5),    kUpright,            Pads::StartLHBackRightRight},
    {Shot::StartLBlock,           kAny,        BLOCK,            Closed(-0.4, 0.25),   kUpright,            Pads::StartLHBlock},
};

/// A leg glance that is going for six is swept instead.
constexpr Placement kSixPlacements[] = {
    {Shot::StartRHBackLeft,       kAny,        RRSWEEP,          Closed(-0.35, 0.2),   Closed(0, 0.8),      Pads::StartRHLeft},
    {Shot::StartLHBackRight,      kAny,        LRSWEEP,          Closed(-0.2, 0.2),    Closed(0, 0.8),      Pads::StartLHRight},
};
// clang-format on

const Placement& PlacementFor(ShotStarter starter, float ballHeight, bool sixTiming) {
    const auto fits = [&](const Placement& placement) {
        return placement.starter == starter && placement.ballHeight.Contains(ballHeight);
    };
    // Only the two glances have rows here. For other shots the search reaches the end, and the
    // main table is used even when sixTiming is set.
    const Placement* swept = std::ranges::find_if(kSixPlacements, fits);
    // The main table's result is dereferenced unchecked, so a starter passed in needs a row that
    // fits; leaves have none and must not come here. Where a starter has two rows, the
    // height-limited one stands first: StartUP at height 1.0 gives UP, at 1.2 RHTOPFRONTLEFT,
    // which reaches up to 1.38.
    return sixTiming && swept != std::end(kSixPlacements) ? *swept : *std::ranges::find_if(kPlacements, fits);
}

/// The footwork decides whether a shot across the line is played upright or down on one knee.
bool MaySweep(BATSTATE state) {
    return state == RHLEFT || state == RHBACKLEFTLEFT || state == LHRIGHT || state == LHBACKRIGHTRIGHT;
}

/// Both hands share the states of the two drives beside the bowler, which are named by the side of the
/// screen. The clips are mirrored for a left-hander, so his come the other way round.
BATSTATE ClipState(BATSTATE state, bool leftHanded) {
    // For a left-hander RFRONTLEFT (5) reaches the animator as RFRONTRIGHT (7) and the reverse;
    // other states pass through unchanged.
    if (leftHanded && (state == RFRONTLEFT || state == RFRONTRIGHT)) {
        return state == RFRONTLEFT ? RFRONTRIGHT : RFRONTLEFT;
    }
    return state;
}

} // namespace

// PlayAtTheBall relies on the pads script found here, so its tagged object has to exist by the
// time this runs.
void ShotAnimationsAll::Start() {
    PlaceBat(batOrigin);
    PadsScript = FindByTag<PadsControlScript>("PadsTag");
}

// Running only flips a flag here. StrikerFigure reads it through IsHidden and switches its
// renderers off between the two events.
void ShotAnimationsAll::Enable() {
    UnHide(); // the runners may have been put back while a celebration had the bat switched off
    Listen(RunBetweenWickets::RunHappening, &ShotAnimationsAll::Hide);
    Listen(RunBetweenWickets::RunDone, &ShotAnimationsAll::UnHide);
}

void ShotAnimationsAll::SetBatState(BATSTATE state) {
    // State keeps the unswapped value, because MaySweep and IsWaiting compare against it; only the
    // animator gets the swapped one.
    State = state;
    AnimComp->SetInt("BatState", ClipState(state, AnimComp->IsMirrored()));
}

void ShotAnimationsAll::PlaceBat(Vec3 position) {
    Object().Parent()->SetPosition(position);
}

void ShotAnimationsAll::Play(ShotStarter starter) {
    // Leaves are handled apart because the placement table has no row for them. The bat goes to
    // height 0.8 at the stance's x and z, and no footwork is called for.
    if (starter == Shot::StartRLeave || starter == Shot::StartLLeave) {
        SetBatState(starter == Shot::StartRLeave ? RHLEAVE : LHLEAVE);
        PlaceBat({batOrigin.x, kLeaveHeight, batOrigin.z});
    } else {
        PlayAtTheBall(starter);
    }
    // Set on every shot, so that the weight from an earlier shot across the line does not carry
    // over into the next.
    AnimComp->SetLayerWeight(MaySweep(State) ? 1 : 0);
    // With the bat hit, the shot is held for 1.2 seconds and ends in START; otherwise it is held
    // for 0.7 and ends in LIFT. IsWaiting accepts both.
    StartRoutine(EventManager::Instance().batHit ? Reset() : FastReset());
}

void ShotAnimationsAll::PlayAtTheBall(ShotStarter starter) {
    const Placement& placement = PlacementFor(starter, batPosition.y, EventManager::Instance().sixTiming);
    const Vec3 aimedAt = starter == Shot::StartBlock ? blockPosition : batPosition;
    SetBatState(placement.state);
    // For StartUP and a ball at x 0.5, y 0.5, the bat goes to x 0.35, y 0.635. It keeps the
    // stance's z, since only a block follows the ball in depth.
    PlaceBat({placement.x.Clamp(aimedAt.x), placement.y.Clamp(aimedAt.y),
              placement.state == BLOCK ? kBlockZ.Clamp(batPosition.z) : batOrigin.z});
    const bool goesToTheBall = placement.state != BLOCK && kWithinReachZ.Contains(batPosition.z);
    // This must come after PlaceBat, as LocalToWorld depends on the parent that was just moved.
    // For a block or a ball out of reach the target is the middle of the blade, 0.27 below the
    // placing point; otherwise it is the ball's own, unclamped position.
    shotTarget = goesToTheBall ? batPosition : Object().LocalToWorld(kBatMiddle);
    // The right-hander's cut has a padShift of -0.4, so a ball at x 0.5 sends the pads toward 0.1.
    PadsScript->Play(placement.pads, batPosition + kRight * placement.padShift);
}

void ShotAnimationsAll::StartLift() {
    SetBatState(LIFT);
    PlaceBat(batOrigin);
}

void ShotAnimationsAll::StartHandChange() {
    StartRoutine(HandChange(false));
}

void ShotAnimationsAll::StartLHandChange() {
    StartRoutine(HandChange(true));
}

Routine ShotAnimationsAll::HandChange(bool leftHanded) {
    // copysign sets the side and keeps the distance, so taking the same guard twice changes
    // nothing: 0.15 stays 0.15 for a right-hander and becomes -0.15 for a left-hander.
    batOrigin.x = std::copysign(batOrigin.x, leftHanded ? -1.0F : 1.0F);
    AnimComp->SetBool("Mirror", leftHanded);
    PlaceBat(batOrigin);
    SetBatState(START);
    co_await Seconds{kTakingGuardSeconds};
    SetBatState(LIFT);
}

Routine ShotAnimationsAll::Reset() {
    co_await Seconds{kShotAfterContactSeconds};
    PlaceBat(batOrigin);
    SetBatState(START);
}

Routine ShotAnimationsAll::FastReset() {
    co_await Seconds{kShotSeconds};
    StartLift();
}

} // namespace dm
