/*
 * Chooses the camera view for a shot or a miss and decides when the ball has got away. `ShotView`
 * works from the angle off the bat and `MissHitView` from where the ball is now; both answer with
 * a `View`, or with nothing when no view should be taken. `PathOf` turns that `View` into a camera
 * position, a test for when the turn is done and a damping for the return.
 */
#include "batting/Interval.h"
#include "batting/TouchInput.h"
#include "match/EventManager.h"

// `TouchInput`'s camera: which view follows a shot or a miss, and when the ball has got away.
namespace dm {
namespace {

using namespace intervals;

constexpr Vec3 leftPos{-6, 2, -8.3F};
constexpr Vec3 rightPos{6, 2, -8.3F};
constexpr Vec3 behind{0, 2.2F, -5.4F};
constexpr Vec3 backPos{0, 2.5F, -16.2F};
constexpr Vec3 backMildPos{0, 2, -15};
constexpr float kFrontReturnDamping = 4;
constexpr float kBackReturnDamping = 2.2F;

} // namespace

const FollowCamera::Path& TouchInput::PathOf(View view) const {
    // `PathOf` picks a row by the number of the `View`, so the rows must stay in the order of that
    // enum's values.
    static const Path paths[] = {
        {"FollowBallRight", backMildPos, [](const Turn& t) { return t.yaw < 8 && t.returnBall; },
         kFrontReturnDamping, backPos},
        {"FollowBallLeft", backMildPos, [](const Turn& t) { return t.yaw > 350 && t.returnBall; },
         kFrontReturnDamping, backPos},
        {"FollowBallBackLeft", leftPos,
         [](const Turn& t) { return t.wickysEnd ? t.yaw < 125 || t.returnBall : t.yaw < 15 && t.returnBall; },
         kBackReturnDamping},
        {"FollowBallBackRight", rightPos,
         [](const Turn& t) {
             return t.wickysEnd ? t.yaw < 245 || t.returnBall : t.yaw > 345 && t.returnBall;
         },
         kBackReturnDamping},
        {"FollowBallBehind", behind, IsTurnBehindDone, kBackReturnDamping},
    };
    return paths[static_cast<int>(view)];
}

std::optional<FollowCamera::View> TouchInput::ShotView(float shotAngle) {
    const float offStraight = std::abs(shotAngle);
    // Exactly 100 degrees belongs to the first pair of views. Under 0.5, or from 170 up, the shot
    // gets no view.
    if (Closed(0.5, 100).Contains(offStraight)) {
        return shotAngle > 0 ? View::FollowBallRight : View::FollowBallLeft;
    }
    if (Open(100, 170).Contains(offStraight)) {
        return shotAngle > 0 ? View::FollowBallBackLeft : View::FollowBallBackRight;
    }
    return std::nullopt;
}

std::optional<FollowCamera::View> TouchInput::MissHitView() const {
    const bool pastTheKeeper = ballPos.z < -12;
    // The limit widens past z -12: a ball at x 1.8 gets a view at z -10 but none at z -13.
    if (std::abs(ballPos.x) < (pastTheKeeper ? 2 : 1.5F)) return std::nullopt;
    if (pastTheKeeper) return ballPos.x > 0 ? View::FollowBallBackLeft : View::FollowBallBackRight;
    return ballPos.x > 0 ? View::FollowBallRight : View::FollowBallLeft;
}

bool TouchInput::IsBallAway(ContactTest test) const {
    if (test != ContactTest::PadSecond) return FollowCamera::IsBallAway(test);
    // The sides are uneven: x -2 is always away, while x 2.5 is away at z -13 but not at z -5.
    return ballPos.x <= -2 || ballPos.x >= 3 || (ballPos.x >= 2 && ballPos.z < -12) || ballPos.z < -17;
}

void TouchInput::AnnounceBatContact() {
    EventManager& referee = EventManager::Instance();
    referee.feedBack = "Miss Timed ";
    if (!referee.blocked) referee.Feedback();
}

} // namespace dm
