/*
 * Chooses the camera's place before the ball and its path after it. ResetCam takes the stance
 * behind the bowler that suits the striker's hand, or the one for the bottles. Once the ball is
 * away, FollowHitBall picks a view by the shot's angle and MissHitView picks one by where the ball
 * lies, while PathOf holds the limits and damping of each view's turn.
 */
#include "batting/Interval.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "bowling/SwipeBowling.h"
#include "bowling/TouchBowlingScript.h"
#include "platform/scene/Camera.h"
#include "state/GameManager.h"

// `TouchBowlingScript`'s camera: the view from behind the bowler, and those that follow the ball.
namespace dm {
namespace {

using namespace intervals;

// A swipe's speed and its short-ball zones are measured in this view: they depend on it exactly.
constexpr Vec3 kOverTheWicket{0.32F, 6.5F, 16.6F};
// Differs from kOverTheWicket in x alone, so the z limits of a short ball hold here too.
constexpr Vec3 kRoundTheWicket{-0.32F, 6.5F, 16.6F};
constexpr Vec3 kAtTheBottles{0.32F, 6.5F, 17.1F};
constexpr Vec3 kDownThePitch{16.48F, 180, -0.008F};
// A wider view would make the same swipe longer in world units, and so faster.
constexpr float kStanceFieldOfView = 16;
constexpr double kFirstStanceSeconds = 1.5;

constexpr Vec3 leftPos{13, 4.5F, 12};
constexpr Vec3 rightPos{-13, 4.5F, 12};
constexpr Vec3 behind{0, 3.5F, 11};
constexpr float returnDamping = 2.8F;

/// Unlike `Slerp`, this starts a wide turn slowly.
Quat LinearTurn(Quat from, Quat to, float fraction) {
    // A quaternion and its negative are the same rotation; the sign that gives a dot of 0 or more
    // takes the shorter turn. For unit quaternions it also keeps the blend at least 0.7 long, so
    // normalize never divides by zero.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(glm::lerp(from, nearer, Clamp01(fraction)));
}

} // namespace

Routine TouchBowlingScript::FirstCamCheck() {
    co_await Seconds{kFirstStanceSeconds};
    Schedule(ResetCam());
}

// FinishSwipe clears batsminSet after each ball, so the view waits here until leftBat is known
// again; the bottles skip the wait.
Routine TouchBowlingScript::ResetCam() {
    Log("ResetCam");
    if (GameManager::Instance().miniBowl) {
        miniGameSet();
        co_return;
    }
    while (!batsminSet) co_await NextFrame{};
    leftBat ? IsLeftHanded() : IsRightHanded();
}

void TouchBowlingScript::IsRightHanded() {
    sBatsminAnimations->Righty();
    cam->fieldOfView = kStanceFieldOfView;
    TakeStance({.position = kOverTheWicket,
                .euler = kDownThePitch,
                .legWide = {-1.62F, 0, -8.26F},
                .offWide = {2.12F, 0, -9.1F}});
}

void TouchBowlingScript::IsLeftHanded() {
    sBatsminAnimations->Lefty();
    cam->fieldOfView = kStanceFieldOfView;
    TakeStance({.position = kOverTheWicket,
                .euler = kDownThePitch,
                .legWide = {3.69F, 0, -8.26F},
                .offWide = {-5.21F, 0, -9.1F}});
    // A left-armer's stance replaces the one just taken; roundTheWicket relies on the field of
    // view set above.
    if (controller->leftHander) roundTheWicket();
}

void TouchBowlingScript::roundTheWicket() {
    TakeStance({.position = kRoundTheWicket,
                .euler = kDownThePitch,
                .legWide = {1.67F, 0, -7.52F},
                .offWide = {-2.12F, 0, -8.8F}});
}

void TouchBowlingScript::miniGameSet() {
    Log("miniGameSet");
    cam->fieldOfView = kStanceFieldOfView;
    SetStanceView(kAtTheBottles, kDownThePitch);
    batsminSet = true;
    proceed = true;
}

// The table is indexed by the view's value, so its rows must keep the order of View.
const FollowCamera::Path& TouchBowlingScript::PathOf(View view) const {
    // Satisfies the tests of the first four rows whatever the yaw.
    static constexpr auto throwPassesBelow = [](const Turn& t) { return t.pitch > 42 && t.returnBall; };
    // clang-format off
    static const Path paths[] = {
        {"FollowBallRight", {},
         [](const Turn& t) { return t.yaw < 184.3F || throwPassesBelow(t); },
         returnDamping},
        {"FollowBallLeft", {},
         [](const Turn& t) { return t.yaw > 175.7F || throwPassesBelow(t); },
         returnDamping},
        {"FollowBallBackLeft", leftPos,
         [](const Turn& t) { return (t.wickysEnd ? t.yaw < 195 : t.yaw > 233) || throwPassesBelow(t); },
         returnDamping, {}, LinearTurn},
        {"FollowBallBackRight", rightPos,
         [](const Turn& t) { return (t.wickysEnd ? t.yaw > 165 : t.yaw < 127) || throwPassesBelow(t); },
         returnDamping, {}, LinearTurn},
        {"FollowBallBehind", behind, IsTurnBehindDone, returnDamping},
    };
    // clang-format on
    return paths[static_cast<int>(view)];
}

// A ball at x 3 gives FollowBallBackRight at z 12 but FollowBallLeft at z 13. Less than 1.5 from
// the middle there is no view to change to.
std::optional<FollowCamera::View> TouchBowlingScript::MissHitView() const {
    if (std::abs(ballPos.x) < 1.5F) return std::nullopt;
    if (ballPos.z <= 12) return ballPos.x > 0 ? View::FollowBallBackRight : View::FollowBallBackLeft;
    return ballPos.x > 0 ? View::FollowBallLeft : View::FollowBallRight;
}

void TouchBowlingScript::FollowHitBall(float shotAngle) {
    if (!ballTarget) FindBallTracker();
    const float offStraight = std::abs(shotAngle);
    // An angle of 45 gives FollowBallBackRight and -45 FollowBallBackLeft; 120 gives
    // FollowBallLeft and -120 FollowBallRight. Almost 0, or 179 and beyond, names no view.
    if (Closed(0.01, 100).Contains(offStraight)) {
        FollowShot(shotAngle > 0 ? View::FollowBallBackRight : View::FollowBallBackLeft);
    } else if (Open(100, 179).Contains(offStraight)) {
        FollowShot(shotAngle > 0 ? View::FollowBallLeft : View::FollowBallRight);
    } else {
        FollowShot(std::nullopt);
    }
}

} // namespace dm
