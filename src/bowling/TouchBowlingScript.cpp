/*
 * Turns a swipe into a delivery. FrameUpdate starts, extends, ends or drops a track of points as
 * the pointer moves; on release the swipe's length over its time gives the pace, its end the spot
 * on the ground, and its track the bend. Accept passes pace and spot on at once and shuts out
 * further swipes through ballBowled, while FinishSwipe sends the bend and asks for the ball a
 * frame later.
 */
#include "bowling/TouchBowlingScript.h"

#include "batting/Batsmin.h"
#include "bowler/PitchMarker.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "bowling/BatsminAI.h"
#include "bowling/SwipeBend.h"
#include "bowling/SwipeBowling.h"
#include "match/EventManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/GameManager.h"

namespace dm {
namespace {

constexpr double kSwipeDepthMetres = 0.1;
constexpr float minSwipe = 0.3F; // about a ninth of the screen's height
constexpr float kSampleSpacingPixels = 5;
constexpr std::size_t kFewestSamples = 3;
constexpr float kMarkerHeight = 0.01F;

// On the swipe's plane z grows down the screen, by only 8 mm in all.
// These lie 41 % and 26 % of the way up it.
constexpr double kShortBallFromZ = 16.5048;
constexpr double kSpinnersShortBallToZ = 16.506;

} // namespace

TouchBowlingScript::TouchBowlingScript()
    : FollowCamera({.damping = 3.65F, .settledDegrees = 0.5F, .widestView = 30}) {}

void TouchBowlingScript::Start() {
    pitchMarker = FindByTag<PitchMarker>("PitchMarkerTag");
    controller = FindByTag<SwipeBowling>("BowlerTag");
    sBatsminAnimations = FindByTag<AiBatsminAnimationScript>("StrikeAniTag");
    batsmenAI = FindByTag<BatsminAI>("BatAI");
    speedSlider->SetRange(minSliderV, maxSliderV);
    Schedule(FirstCamCheck());
}

void TouchBowlingScript::Enable() {
    Listen(EventManager::NextDelivery, &TouchBowlingScript::Reset);
    Listen(Batsmin::padChangeRight, &TouchBowlingScript::IsRightHanded);
    Listen(Batsmin::padChangeLeft, &TouchBowlingScript::IsLeftHanded);
}

// Only a press starts a track, so a swipe begun on a widget or while input is barred is not picked
// up halfway.
void TouchBowlingScript::FrameUpdate() {
    const Pointer pointer = PrimaryPointer();
    if (ballBowled || !proceed || FrameTime() == 0 || pointer.onWidget) {
        pointTrack.clear();
    } else if (pointer.pressed) {
        pointTrack = {pointer.position};
        startTime = GameTime();
    } else if (!pointTrack.empty() && pointer.held) {
        SavePoints(pointer.position);
    } else if (!pointTrack.empty()) {
        // Release reads the track, and so must run before the clear.
        if (pointer.released) Release(pointer.position);
        pointTrack.clear();
    }
}

void TouchBowlingScript::SavePoints(Vec2 position) {
    if (Length(position - pointTrack.back()) >= kSampleSpacingPixels) pointTrack.push_back(position);
}

void TouchBowlingScript::Release(Vec2 endPlace) {
    const auto seconds = static_cast<float>(GameTime() - startTime);
    const float swipeDist = MeasureSwipe(pointTrack.front(), endPlace);
    const std::optional<Vec3> ground = cam->ScreenRay(endPlace).AtHeight(0);
    if (swipeDist == 0 || seconds <= 0 || !ground) return;
    const float swipeForce = swipeDist / seconds;
    // The slider moves even for a swipe too short to bowl. A length of 1.2 in 0.4 s is a force of
    // 3, or a pace of 36.9 at the default factor.
    speedSlider->SetValue(swipeForce * factor);
    if (swipeDist > minSwipe && pointTrack.size() >= kFewestSamples) {
        Accept(swipeForce * factor, {ground->x, kMarkerHeight, ground->z});
    }
}

// Depth z tells only the direction; the length comes from x and y. A level swipe gives 0, and so
// does a downward one that AllowsShortBall refuses.
float TouchBowlingScript::MeasureSwipe(Vec2 from, Vec2 to) {
    const PreciseVec3 startPos = cam->ScreenToWorldPrecise({from, kSwipeDepthMetres});
    const PreciseVec3 endPos = cam->ScreenToWorldPrecise({to, kSwipeDepthMetres});
    const bool upward = endPos.z < startPos.z;
    const bool downward = endPos.z > startPos.z;
    if (!upward && !(downward && AllowsShortBall(endPos.z))) return 0;
    const PreciseVec3 swipeDistance = endPos - startPos;
    return static_cast<float>(std::hypot(swipeDistance.x, swipeDistance.y) * 100);
}

// Outside the mini game and while shortBall holds, a downward swipe ending at z 16.505 is allowed
// to any bowler, and one ending at 16.507 to all but spinners. A spinner who is refused gets no
// feedback.
bool TouchBowlingScript::AllowsShortBall(double endZ) {
    if (GameManager::Instance().miniBowl || endZ <= kShortBallFromZ) return false;
    if (controller->IsSpinner()) return shortBall && endZ < kSpinnersShortBallToZ;
    if (!shortBall) {
        EventManager::Instance().feedBack = "Overs bouncers depleted!";
        EventManager::Instance().Feedback();
    }
    return shortBall;
}

void TouchBowlingScript::Accept(float speed, Vec3 place) {
    Log("playerBowl DeliveryType");
    ballBowled = true;
    controller->bowlSpeed = speed;
    controller->ballPitchTarget->SetPosition(place);
    if (batsmenAI) {
        batsmenAI->zPitchAdd = speed / 100;
        batsmenAI->ballPitchPos = place;
    }
    // The bend is worked out now because the track is cleared as soon as Release returns.
    Schedule(FinishSwipe(SwipeBend(pointTrack)));
    pitchMarker->Object().SetPosition(place);
    pitchMarker->TouchPlaceMarker();
}

Routine TouchBowlingScript::FinishSwipe(float curve) {
    co_await NextFrame{};
    Log("Curve {:.2f}", curve);
    SetCurve(curve);
    // The curve is set first, so that the controller holds it when this call is made. Clearing
    // batsminSet afterwards makes ResetCam wait for the next striker's hand.
    controller->DeliveryType();
    batsminSet = false;
}

void TouchBowlingScript::SetCurve(float curve) {
    controller->curve = curve;
    if (batsmenAI) batsmenAI->curve = curve;
}

// Leaves ballBowled alone, which BugReset clears for itself.
void TouchBowlingScript::Reset() {
    pointTrack.clear();
    SetCurve(0);
    speedSlider->SetValue(minSliderV);
    powerBar->SetEnabled(true);
    speedSlider->SetEnabled(true);
    Log("Reset");
    Schedule(ResetCam());
}

void TouchBowlingScript::BugReset() {
    ballBowled = false;
    Reset();
}

} // namespace dm
