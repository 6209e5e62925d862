/*
 * Turns touches into strokes and keeps the timing windows and the power mode up to date. The start
 * of a touch is stored in fp; once the finger has moved far enough, ReadSwipe passes the angle to
 * ChooseShot, and PlayShot plays the result and starts its grading. A short single tap becomes a
 * block instead. The swipe flag stops further movement from playing a second shot until a touch
 * ends. NormalBatting and PowerBatting choose the widths from which FrameUpdate rebuilds the
 * windows.
 */
#include "batting/TouchInput.h"

#include "batting/Batsmin.h"
#include "batting/ShotAnimationsAll.h"
#include "match/EventManager.h"
#include "match/NeutralScript.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/GameManager.h"

namespace dm {
namespace {

constexpr WindowSet kNormalWindows{0.02F, 0.09F, 0.43F, 0.25F};
constexpr WindowSet kPowerWindows{0.1F, 0.16F, 0.15F, 0.1F};
constexpr int kPowerAggression = 6;      // below this, power mode ends
constexpr int kFullPowerAggression = 10; // below this, it does not widen the great window

constexpr float kMinSwipePerPixelOfWidth = 0.04F;
constexpr float kTapDepthMetres = 3;

/// Whether a delivery is still on its way to the batsman.
bool IsDeliveryLive() {
    const EventManager& referee = EventManager::Instance();
    return FindByTag("BallTag") && !referee.padsHit && !referee.wicketDown && !referee.playComplete;
}

} // namespace

TouchInput::TouchInput() : FollowCamera({.damping = 3.35F, .settledDegrees = 3}) {}

void TouchInput::Start() {
    shotAnimations = FindByTag<ShotAnimationsAll>("ShotAnimTag");
    shotMadeScript = FindByTag<NeutralScript>("NoteTag");
    source = Object().Get<SoundSource>();
    FindBallTracker();
    EventManager::Instance().shotMadeDisBall = true;
    minSwipe = kMinSwipePerPixelOfWidth * static_cast<float>(ScreenWidth());
    PrepareTimingSlider();
    NormalBatting();
}

void TouchInput::Enable() {
    Listen(Batsmin::padChangeRight, &TouchInput::IsRightHanded);
    Listen(Batsmin::padChangeLeft, &TouchInput::IsLeftHanded);
    Listen(EventManager::NextDelivery, [this] { spin = false; });
}

void TouchInput::PrepareTimingSlider() {
    const bool practice = GameManager::Instance().practice;
    timingSliderGO->SetActive(practice);
    timingSlider->SetEnabled(practice);
    timingSlider->SetRange(-kPitchEndZ, kPitchEndZ);
    timingSlider->SetValue(kPitchEndZ);
}

void TouchInput::FrameUpdate() {
    for (const Touch& touch : Touches()) {
        if (!touch.onWidget) ReadTouch(touch);
    }
    windows = TimingWindows::Of(windowSet, batSkillLevel, spinDeduction);
}

void TouchInput::LateUpdate() {
    const EventManager& referee = EventManager::Instance();
    // The slider follows the ball until it is played or hits the pads, then keeps the z of that
    // moment, where the player can read his timing.
    if (!referee.shotMade && !referee.batHit && !referee.padsHit) timingSlider->SetValue(ballPos.z);
}

void TouchInput::ReadTouch(const Touch& touch) {
    // A frame time of zero, as when the game's clock stands still, keeps touches from playing a
    // shot.
    const bool mayPlay = !shotMade && FrameTime() > 0;
    if (touch.phase == TouchPhase::Began) {
        fp = touch.position;
    } else if (touch.phase == TouchPhase::Moved) {
        const Vec2 path = touch.position - fp;
        // This is the squared length divided by 100, not a length. On a screen 1000 pixels wide
        // minSwipe is 40, so the finger has to travel just over 63 pixels.
        swipeDist = glm::dot(path, path) / 100;
        if (mayPlay && swipeDist > minSwipe && !swipe && !EventManager::Instance().batHit) {
            ReadSwipe(touch.position);
        }
    } else if (touch.IsOver()) {
        if (mayPlay && touch.phase == TouchPhase::Ended && touch.tapCount == 1 && swipeDist < minSwipe) {
            Block(touch.position);
        }
        // Only movement updates this, so it is cleared here: a later tap without movement must
        // find zero to count as a block.
        swipeDist = 0;
        swipe = false;
    }
}

void TouchInput::ReadSwipe(Vec2 lp) {
    // atan2 is given x before y, which measures from straight up and clockwise: 50 pixels right
    // and 50 up make 45 degrees.
    const float angle = Degrees(std::atan2(lp.x - fp.x, lp.y - fp.y));
    if (const std::optional<ShotChoice> shot = ChooseShot(angle, ballPos.x, islefty, powerActive)) {
        // Set only when a shot was found, so a finger at an angle without a sector can still move
        // on into one.
        swipe = true;
        PlayShot(*shot, angle);
    }
}

void TouchInput::Block(Vec2 tapP) {
    shotAnimations->blockPosition = cam->ScreenToWorld({tapP, kTapDepthMetres});
    shotAnimations->Play(islefty ? ShotStarter::StartLBlock : ShotStarter::StartBlock);
    EventManager::Instance().block = true;
}

void TouchInput::PlayShot(const ShotChoice& shot, float angle) {
    EventManager& referee = EventManager::Instance();
    if (shot.isGlance) spin = referee.isSpin;
    if (shot.isLeave) referee.leave = true;
    shotAnimations->Play(shot.starter);
    // The stroke is shown in any case; grading also needs a ball still in play and a line that
    // ChooseShot accepted.
    if (shot.grading != Grading::None && IsDeliveryLive()) {
        shot.grading == Grading::ReverseSweep ? RSweep() : FrontFootTiming(angle);
    }
}

void TouchInput::NormalBatting() {
    powerButton->SetActive(false);
    powerElectric->SetEnabled(false);
    powerActive = false;
    windowSet = kNormalWindows;
}

void TouchInput::PowerBatting() {
    EventManager& referee = EventManager::Instance();
    // With aggression below 6 this call ends power mode instead of starting it, and clears the
    // referee's flag as well.
    if (referee.currentAgg < kPowerAggression) {
        referee.powerMode = false;
        NormalBatting();
        return;
    }
    powerButton->SetActive(true);
    powerElectric->SetEnabled(true);
    powerActive = true;
    windowSet = kPowerWindows;
    // Aggression from 6 to 9 keeps the normal great width of 0.02; from 10 on it is the power
    // width of 0.1. This has to follow the assignment above, which would overwrite it.
    if (referee.currentAgg < kFullPowerAggression) windowSet.greatWindow = kNormalWindows.greatWindow;
}

void TouchInput::IsRightHanded() {
    shotAnimations->StartHandChange();
    islefty = false;
    TakeGuard({.position = {0.09F, 1.49F, -12.45F},
               .euler = {9.02F, 1.668342F, 0},
               .legWide = {-1.71F, 0, -7.52F},
               .offWide = {2.34F, 0, -7.89F}});
}

void TouchInput::IsLeftHanded() {
    shotAnimations->StartLHandChange();
    islefty = true;
    TakeGuard({.position = {-0.09F, 1.49F, -12.45F},
               .euler = {9.02F, -1.668342F, 0},
               .legWide = {1.71F, 0, -7.52F},
               .offWide = {-2.34F, 0, -8.8F}});
}

void TouchInput::TakeGuard(const Stance& stance) {
    TakeStance(stance);
    timingSlider->SetValue(kPitchEndZ);
}

} // namespace dm
