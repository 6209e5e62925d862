/*
 * Holds the camera in a stored stance view until a ball gets away, then runs a routine that moves
 * and turns it frame by frame until the referee reports the play complete. Contacts without a shot
 * are tested twice, after about 0.2 and 1.2 seconds, while FollowShot and StartLookBehind start a
 * view without that test. During a view the referee's camTarget chooses between chasing the ball
 * and turning to the stumps, and camRotDone tells the referee that the turn is finished.
 * Subclasses supply the paths and choose the view for a deflection.
 */
#include "batting/FollowCamera.h"

#include "match/EventManager.h"
#include "platform/scene/Camera.h"

namespace dm {
namespace {

constexpr Vec3 nonSWickets{0, 0.9F, 10};
constexpr Vec3 sWickets{0, 0.9F, -10};
constexpr float moveDamping = 1.45F; // share of the way to its position that the camera glides in a second
constexpr float viewSpeed = 0.2F;    // degrees a frame

constexpr double kReactionSeconds = 0.2;
constexpr double kSecondLookSeconds = 1;
constexpr double kLingerSeconds = 1;

} // namespace

// Remembers the pose as well as applying it, because HasLeftStance measures against it and Follow
// returns to it.
void FollowCamera::SetStanceView(Vec3 position, Vec3 euler) {
    currentPos = position;
    currentRot = euler;
    Object().SetPosition(position).SetLocalEuler(euler);
}

void FollowCamera::TakeStance(const Stance& stance) {
    SetStanceView(stance.position, stance.euler);
    legWide->SetPosition(stance.legWide);
    offWide->SetPosition(stance.offWide);
}

bool FollowCamera::HasLeftStance() const {
    constexpr float kSlackMetres = 0.001F;
    constexpr float kSlackDegrees = 0.2F;
    return Distance(Object().Position(), currentPos) > kSlackMetres ||
           AngleBetween(Object().Rotation(), FromEuler(currentRot)) > kSlackDegrees;
}

void FollowCamera::FindBallTracker() {
    ballTarget = FindByTag("BallTrackerTag");
}

void FollowCamera::StartBatContact() {
    Schedule(BatContact());
}

void FollowCamera::StartPadContact() {
    Schedule(PadContact());
}

Routine FollowCamera::BatContact() {
    EventManager::Instance().runDecided = false;
    AnnounceBatContact();
    co_await Seconds{kReactionSeconds};
    FollowIfAway(ContactTest::Bat);
    co_await Seconds{kSecondLookSeconds};
    FollowIfAway(ContactTest::Bat);
}

Routine FollowCamera::PadContact() {
    EventManager::Instance().runDecided = false;
    co_await Seconds{kReactionSeconds};
    FollowIfAway(ContactTest::PadFirst);
    co_await Seconds{kSecondLookSeconds};
    FollowIfAway(ContactTest::PadSecond);
}

// An open LBW check holds back only the pad tests; a fallen wicket or an LBW dismissal stops all
// three.
void FollowCamera::FollowIfAway(ContactTest test) {
    const EventManager& referee = EventManager::Instance();
    const bool appealing = test != ContactTest::Bat && referee.checkingLBW;
    if (!referee.wicketDown && !referee.outLBW && !appealing && IsBallAway(test)) FollowMissHit();
}

// At x = 3 a ball at z = -14 is away but one at z = -10 is not; beyond z = -20 the value of x no
// longer matters.
bool FollowCamera::IsBallAway(ContactTest /*test*/) const {
    return ballPos.x <= -2 || ballPos.x >= 4 || (ballPos.x >= 2 && ballPos.z < -13) || ballPos.z < -20;
}

void FollowCamera::FollowMissHit() {
    // Finding the tracker uses up this call, so a view can start only on a later one, such as the
    // second look.
    if (!ballTarget) {
        FindBallTracker();
    } else if (const std::optional<View> view = MissHitView()) {
        Schedule(Follow(*view));
    }
}

void FollowCamera::StartLookBehind() {
    if (ballTarget && !EventManager::Instance().checkingLBW) Schedule(Follow(View::FollowBallBehind));
}

// Yaw wraps at 360, so without wickysEnd a yaw of 5 is done at once, while 355 also needs
// returnBall.
bool FollowCamera::IsTurnBehindDone(const Turn& turn) {
    if (turn.wickysEnd) return turn.yaw < 188 || turn.returnBall;
    return turn.yaw < 8 || (turn.yaw > 350 && turn.returnBall);
}

void FollowCamera::FollowShot(std::optional<View> view) {
    if (view) {
        Schedule(Follow(*view));
    } else {
        EventManager::Instance().camRotDone = true;
    }
}

Routine FollowCamera::Follow(View view) {
    EventManager& referee = EventManager::Instance();
    const Path& path = PathOf(view);
    // Read before the loop widens the lens, so that the stance can get its field of view back.
    const float stanceFieldOfView = cam->fieldOfView;
    Log(path.name);
    referee.camRotDone = false;
    co_await Seconds{kReactionSeconds};
    while (!referee.playComplete) {
        referee.camTarget ? TurnToStumps(path) : ChaseBall(path);
        // The step is per frame, not per second: 50 frames add 10 degrees. A widestView of 0
        // leaves the lens alone.
        if (cam->fieldOfView < handling.widestView) cam->fieldOfView += viewSpeed;
        co_await NextFrame{};
    }
    co_await Seconds{kLingerSeconds};
    SetStanceView(currentPos, currentRot);
    // A view that started beside another found the lens already widening.
    cam->fieldOfView = std::min(cam->fieldOfView, stanceFieldOfView);
}

void FollowCamera::ChaseBall(const Path& path) {
    EventManager& referee = EventManager::Instance();
    if (!ballTarget && !referee.camRotDone) FindBallTracker();
    if (!ballTarget) return;
    Glide(path.chasePosition, ballTarget->Position(), handling.damping);
    const Vec3 euler = Object().Euler();
    if (path.isTurnDone({euler.y, euler.x, referee.wickysEnd, referee.returnBall})) referee.camRotDone = true;
}

void FollowCamera::TurnToStumps(const Path& path) {
    EventManager& referee = EventManager::Instance();
    const Vec3 returnTarget = referee.wickysEnd ? sWickets : nonSWickets;
    const bool backsOff = referee.wickysEnd && path.keepersEndPosition;
    const float returnAngle = Glide(backsOff ? path.keepersEndPosition : path.chasePosition, returnTarget,
                                    path.returnDamping, path.returnTurn);
    if (returnAngle < handling.settledDegrees) referee.camRotDone = true;
}

float FollowCamera::Glide(std::optional<Vec3> position, Vec3 target, float turnRate, Blend turn) {
    SceneObject& camera = Object();
    // A frame of 0.02 seconds covers 0.029 of the remaining distance, so the glide slows as it
    // nears its position.
    if (position) camera.SetPosition(Lerp(camera.Position(), *position, FrameTime() * moveDamping));
    // Measured after the move, so that the turn aims from the camera's new place.
    const Vec3 toTarget = target - camera.Position();
    const Quat targetRotation = Facing(toTarget, camera.Rotation());
    camera.SetRotation(turn(camera.Rotation(), targetRotation, FrameTime() * turnRate));
    return AngleBetween(camera.Forward(), toTarget);
}

} // namespace dm
