#include "batting/Interval.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "bowling/SwipeBowling.h"
#include "bowling/TouchBowlingScript.h"
#include "platform/scene/Camera.h"
#include "state/GameManager.h"

namespace dm {
namespace {

using namespace intervals;

// A swipe's speed and its short-ball zones are measured in this view: they depend on it exactly.
constexpr Vec3 kOverTheWicket{0.32f, 6.5f, 16.6f};
constexpr Vec3 kRoundTheWicket{-0.32f, 6.5f, 16.6f};
constexpr Vec3 kAtTheBottles{0.32f, 6.5f, 17.1f};
constexpr Vec3 kDownThePitch{16.48f, 180, -0.008f};
constexpr float kStanceFieldOfView = 16;

constexpr Vec3 leftPos{13, 4.5f, 12};
constexpr Vec3 rightPos{-13, 4.5f, 12};
constexpr Vec3 behind{0, 3.5f, 11};
constexpr float returnDamping = 2.8f;

} // namespace

Routine TouchBowlingScript::FirstCamCheck() {

    co_await Seconds{1.5};
    Schedule(ResetCam());
}

Routine TouchBowlingScript::ResetCam() {
    Log("ResetCam");
    if (GameManager::Instance().miniBowl) {
        miniGameSet();
        co_return;
    }
    while (!batsminSet) {
        co_await NextFrame{};
    }
    leftBat ? IsLeftHanded() : IsRightHanded();
}

void TouchBowlingScript::IsRightHanded() {
    sBatsminAnimations->Righty();
    cam->fieldOfView = kStanceFieldOfView;
    TakeStance({kOverTheWicket, kDownThePitch, {-1.62f, 0, -8.26f}, {2.12f, 0, -9.1f}});
}

void TouchBowlingScript::IsLeftHanded() {
    sBatsminAnimations->Lefty();
    cam->fieldOfView = kStanceFieldOfView;
    if (controller->leftHander) {
        roundTheWicket();
    } else {
        TakeStance({kOverTheWicket, kDownThePitch, {3.69f, 0, -8.26f}, {-5.21f, 0, -9.1f}});
    }
}

void TouchBowlingScript::roundTheWicket() {
    TakeStance({kRoundTheWicket, kDownThePitch, {1.67f, 0, -7.52f}, {-2.12f, 0, -8.8f}});
}

void TouchBowlingScript::miniGameSet() {
    Log("miniGameSet");
    cam->fieldOfView = kStanceFieldOfView;
    SetStanceView(kAtTheBottles, kDownThePitch);
    batsminSet = true;
    proceed = true;
}

const FollowCamera::Path& TouchBowlingScript::PathOf(View view) const {
    static constexpr auto throwPassesBelow = [](const Turn& t) { return t.pitch > 42 && t.returnBall; };
    static const Path paths[] = {
        {"FollowBallRight",
         {},
         [](const Turn& t) { return t.yaw < 184.3f || throwPassesBelow(t); },
         returnDamping},
        {"FollowBallLeft",
         {},
         [](const Turn& t) { return t.yaw > 175.7f || throwPassesBelow(t); },
         returnDamping},
        {"FollowBallBackLeft", leftPos,
         [](const Turn& t) { return (t.wickysEnd ? t.yaw < 195 : t.yaw > 233) || throwPassesBelow(t); },
         returnDamping},
        {"FollowBallBackRight", rightPos,
         [](const Turn& t) { return (t.wickysEnd ? t.yaw > 165 : t.yaw < 127) || throwPassesBelow(t); },
         returnDamping},
        {"FollowBallBehind", behind, IsTurnBehindDone, returnDamping},
    };
    return paths[static_cast<int>(view)];
}

std::optional<FollowCamera::View> TouchBowlingScript::MissHitView() const {
    if (std::abs(ballPos.x) < 1.5f) {
        return std::nullopt;
    }
    if (ballPos.z <= 12) {
        return ballPos.x > 0 ? View::FollowBallBackRight : View::FollowBallBackLeft;
    }
    return ballPos.x > 0 ? View::FollowBallLeft : View::FollowBallRight;
}

void TouchBowlingScript::FollowHitBall(float shotAngle) {
    if (!ballTarget) {
        FindBallTracker();
    }
    const float offStraight = std::abs(shotAngle);
    if (Closed(0.01, 100).Contains(offStraight)) {
        FollowShot(shotAngle > 0 ? View::FollowBallBackRight : View::FollowBallBackLeft);
    } else if (Open(100, 179).Contains(offStraight)) {
        FollowShot(shotAngle > 0 ? View::FollowBallLeft : View::FollowBallRight);
    } else {
        FollowShot(std::nullopt);
    }
}

} // namespace dm
