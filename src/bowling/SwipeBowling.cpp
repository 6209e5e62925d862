/*
 * Takes each ball from an opened swipe input to its release. `SetLevel` draws the bowler's
 * qualities, marks the speed bar and, after a delay, clears `ballBowled` to let a swipe in. The
 * input then fills in `bowlSpeed`, `curve` and the pitch target and calls `DeliveryType`, which
 * refuses an unreachable target or grades the ball and schedules `BallSpawn`. Subclasses decide
 * when `SetLevel` runs, and can act on the grade through `Graded`. `bowlSpeed` is changed in
 * several steps along this path, so the order of the calls matters.
 */
#include "bowling/SwipeBowling.h"

#include "bowler/BowlerAnim.h"
#include "bowler/BowlerRunUpScript.h"
#include "bowler/Launch.h"
#include "bowler/OverPlan.h"
#include "bowler/PitchMarker.h"
#include "bowling/DeliveryGuideScript.h"
#include "bowling/TouchBowlingScript.h"
#include "match/EventManager.h"
#include "match/LenghtColorScript.h"
#include "match/Pitch.h"
#include "match/PitchBounce.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/physics/Physics.h"
#include "platform/render/Marker.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/GameManager.h"

namespace dm {
namespace {

constexpr float kReleaseGravity = 6.5F; ///< m/s².
/// A pitch point beyond this z is in the bowler's own half, and refused.
constexpr float kNearestPitchZ = 1;
constexpr float kNormalBounce = 0.8F;
constexpr Color kTrailColor{1, 1, 1, 0.5F};

// The limits of the aim, in degrees.
constexpr Span kYawOverTheWicket{176, 186};
constexpr Span kYawRoundTheWicket{174, 184};
constexpr Span kTilt{-1, 13};

/// The share of the screen's width that the release indicator may stand off its middle.
constexpr float kIndicatorReach = 0.44F;
constexpr float kIndicatorFadeSeconds = 0.5F;
constexpr float kFollowThroughSeconds = 2;

} // namespace

void SwipeBowling::BeginInnings() {
    touchBowlScript = FindByTag<TouchBowlingScript>("MainCamera");
    pitchBounce = FindByTag<PitchBounce>("PitchBounceTag");
    deliveryGuideMarkers = FindByTag<DeliveryGuideScript>("BTMarkers");
    // Keeps the swipe input shut until `ReadyToBowl` clears the flag. The scripts are looked up
    // first because the two calls below may already use them.
    touchBowlScript->ballBowled = true;
    SartBowling();
    OversBowled();
}

OverPlan SwipeBowling::ChooseOver() {
    // What an over had cost before the match was saved is not known, so it counts from 0.
    overStartScore = numberOfBalls == 0 ? GameManager::Instance().currentTotal : 0;
    return ChooseBowler();
}

void SwipeBowling::OverComplete() {
    lengthIndicator->StartHideDilDir();
    GameManager& game = GameManager::Instance();
    // Equal totals mean that the over cost nothing. An over resumed from a save started its count
    // at 0, so with any runs on the board it is not booked as a maiden.
    if (overStartScore >= game.currentTotal && game.BooksCareerRecords()) ++game.maidenOvers;
}

void SwipeBowling::PrepareBall() {
    if (!lengthIndicator->dirHidden) return;
    lengthIndicator->ballNo = numberOfBalls;
    lengthIndicator->ShowDilDir();
}

const SwipeTuning::Kind& SwipeBowling::Kind() const {
    // A bowler type outside the four kinds makes `at` throw instead of reading past the table.
    return tuning.kinds.at(static_cast<int>(bowlerType) - static_cast<int>(BowlerType::Fast));
}

AreaLayout SwipeBowling::Layout() const {
    // Bowling round the wicket comes first, so one layout then serves left-handers and
    // right-handers alike.
    if (BowlsRound()) return AreaLayout::RoundTheWicket;
    return isLeftHanded ? AreaLayout::LeftHander : AreaLayout::RightHander;
}

TargetAreas SwipeBowling::AreasFor(float bend) const {
    const AreaSituation situation{VariationOf(bend, bowlerType), IsSpinner(), Layout(), bend, stanceXAdd};
    return LayOutAreas(situation, IsSpinner() ? tuning.spinRadii : tuning.paceRadii, playerBowlDifficulty);
}

void SwipeBowling::SetLevel() {
    Log("set level");
    const SwipeTuning::Level& level = tuning.levels.at(bowlerLevel);
    // Drawn once and kept until the next ball, so the marks on the speed bar and the ball itself
    // use the same figure. It has to be set before `SetPowerBar`.
    addedSpeed = RandomFloat(level.addedSpeed.from, level.addedSpeed.to) + pitch->pitchSpeed;
    swingAmount = teamLevel + level.swingAmount;
    spinAmount = teamLevel + level.spinAmount;
    ReleaseIndicator->FadeTo(1, kIndicatorFadeSeconds, true);
    SetPowerBar();
    StartRoutine(ReadyToBowl());
}

/// The release point is below the picture, and for a left-armer beside it too; its indicator stays on the
/// screen.
void SwipeBowling::BeforeDraw() {
    if (!isBowling) return;
    const Camera& gameCamera = *touchBowlScript->Object().Get<Camera>();
    // Viewport x runs from 0 to 1 across the screen. A release point at 1.2 is 0.7 off the middle
    // and is held to 0.44, or 440 pixels on a screen 1000 wide.
    const float offCentre = gameCamera.WorldToViewport(ReleasePoint(Side())).x - 0.5F;
    ReleaseIndicator->GetFrame().shift.x =
        Clamp(offCentre, -kIndicatorReach, kIndicatorReach) * static_cast<float>(ScreenWidth());
}

void SwipeBowling::SetPowerBar() {
    TouchBowlingScript& input = *touchBowlScript;
    const Sprite& pace = bowlerType == BowlerType::Medium ? input.med : input.pace;
    input.powerBar->Show(IsSpinner() ? input.spin : pace);
    input.factor = Kind().factor;
    input.speedSlider->maximum = Kind().sliderMaximum;
    MarkOnSpeedBar(*qualityZone, QualitySpeeds(bowlerType, Kind().bands, pitch->pitchSpeed));
    MarkOnSpeedBar(*slowerBallZone, Kind().bands.slowerBall);
}

/// The bar measures the swipe alone, before the bowler and the pitch have added their share.
void SwipeBowling::MarkOnSpeedBar(ui::Image& zone, Span ballSpeeds) const {
    const ui::Slider& bar = *touchBowlScript->speedSlider;
    // With 1.3 m/s added by bowler and pitch, a quality speed of 37.5 is marked at a swipe of
    // 36.2.
    const float start = bar.FractionOf(ballSpeeds.from - addedSpeed);
    const float end = bar.FractionOf(ballSpeeds.to - addedSpeed);
    zone.GetFrame().place.x = ui::Between(start, end);
    // A band without width, or one that lies wholly off the bar, leaves nothing to show.
    zone.SetEnabled(end > start);
}

Routine SwipeBowling::ReadyToBowl() {
    co_await Seconds{tuning.readyDelay};
    touchBowlScript->ballBowled = false;
}

void SwipeBowling::DeliveryType() {
    Log("DeliveryType");
    deliveryGuideMarkers->StartHidePlan();
    AddBowlersSpeed(Kind().maxBowlSpeed);
    // Refused before anything is graded or shown, so the player can swipe again for the same ball.
    if (!CanReachTarget()) return touchBowlScript->BugReset();

    // `ShowIndicator` and `Graded` read this member, so it has to be set before either runs.
    variation = VariationOf(curve, bowlerType);
    const TargetAreas areas = AreasFor(curve);
    deliveryGuideMarkers->MarkAreas(areas, IsSpinner());
    ShowIndicator();
    DeliveryQuality(areas);
    StartPlayerBowl();
}

void SwipeBowling::AddBowlersSpeed(float ceiling) {
    bowlSpeed = Clamp(bowlSpeed + addedSpeed, tuning.minBowlSpeed, ceiling);
}

// Tests with the gravity in force at the moment of the call. `BallSpawn` sets the release gravity
// before it asks again through `TakeAim`, so the answer may change between the two.
bool SwipeBowling::CanReachTarget() const {
    const Vec3 target = ballPitchTarget->Position();
    return target.z <= kNearestPitchZ &&
           LaunchAngle(Distance(ReleasePoint(Side()), target), bowlSpeed, -Gravity().y);
}

void SwipeBowling::ShowIndicator() {
    using enum DeliveryVariation;
    switch (variation) {
    case InSwing: return lengthIndicator->InSwingUIP();
    case OutSwing: return lengthIndicator->OutSwingUIP();
    case LegBreak:
    case Doosra: return lengthIndicator->WristSpinUIP();
    case OffBreak:
    case Googly: return lengthIndicator->OffSpinUIP();
    default: return IsSpinner() ? lengthIndicator->StraightUI() : lengthIndicator->StraightUIP();
    }
}

void SwipeBowling::DeliveryQuality(const TargetAreas& areas) {
    Log("DeliveryQuality");
    // Comes before the grading because it may raise `bowlSpeed`: in a match, a fast bowler's short
    // ball at 36 m/s is graded at 37.75.
    SetBounce();
    const SpeedGrade speed = GradeSpeed(bowlSpeed, bowlerType, Kind().bands, pitch->pitchSpeed);
    // The size alone, without the side. A swing amount of 4.45 with a curve of -0.5 and a movement
    // factor of 1 gives 2.225.
    const float movement = std::abs((IsSpinner() ? spinAmount : swingAmount) * curve) * speed.movementFactor;
    (IsSpinner() ? EventManager::Instance().spin : EventManager::Instance().swing) = movement;
    // A slower ball that also swings or turns keeps the indicator of its movement.
    if (speed.slowBall && variation == DeliveryVariation::Straight) lengthIndicator->SlowUIP();

    const PlacementRules rules{tuning.fullTossZ, IsSpinner() && tuning.shortSpinIsBad};
    const Placement placement = GradePlacement(ballPitchTarget->Position(), areas, rules);
    pitchMarker->graphicImage->color = MarkerColor(placement);
    Log(LogWord(placement));
    Graded(placement, speed);
}

/// A short ball is banged in: it leaves faster, and gets a bounce of its own.
void SwipeBowling::SetBounce() {
    // Set for every ball, so that the bounce of an earlier short ball does not carry over.
    pitchBounce->bounceAmount = kNormalBounce;
    if (ballPitchTarget->Position().z > kShortPitchZ) {
        pitchBounce->bounceAmount = IsSpinner() ? tuning.shortSpinBounce : bouncerAmount;
        bowlSpeed += IsSpinner() ? tuning.shortSpinBoost : tuning.shortPaceBoost;
    }
    pitchBounce->BounceAmount();
}

void SwipeBowling::StartPlayerBowl() {
    Schedule(BallSpawn());
    Log("FastBallSpawn");
}

Routine SwipeBowling::BallSpawn() {
    // Has to precede `TakeAim`, whose reach test reads the current gravity while its aim is worked
    // out with `kReleaseGravity`. The two must agree.
    SetGravity({0, -kReleaseGravity, 0});
    ClearBallFlags();
    // Makes the field routines for the next ball wait until the batsman is ready again.
    batsminSet = false;
    pitch->DeliveryType();
    EventManager::Instance().ballCollected = false;
    if (bowlerAnim) bowlerAnim->bowlerHasBall = false;

    const Aim aim = TakeAim();
    Release(aim, bowlSpeed, kTrailColor, IsSpinner());
    lengthIndicator->ballNo = numberOfBalls;
    lengthIndicator->DeliveryDir();
    co_await Seconds{kFollowThroughSeconds};

    touchBowlScript->ballBowled = true;
    touchBowlScript->proceed = false;
    if (runUp) runUp->bowlerCollider->SetEnabled(false);
    ReleaseIndicator->FadeTo(0, kIndicatorFadeSeconds);
}

/// Settles the release speed. If that cannot carry the ball far enough, the bowler puts more into it.
Aim SwipeBowling::TakeAim() {
    Span yaw = BowlsRound() ? kYawRoundTheWicket : kYawOverTheWicket;
    // The bowler's share goes in once more after the grading, so the speed of release can differ
    // from the speed graded. The ceiling also takes back any excess from a short ball's boost.
    AddBowlersSpeed(Kind().maxReleaseSpeed);
    if (!CanReachTarget()) {
        Log("Is NaN");
        AddBowlersSpeed(Kind().maxBowlSpeed);
        yaw = kYawOverTheWicket;
    }
    const Aim aim = AimAt(ReleasePoint(Side()), ballPitchTarget->Position(), bowlSpeed, kReleaseGravity);
    // The limits win over the target: over the wicket, a yaw of 188 becomes 186, and the ball then
    // pitches to one side of the point chosen.
    return {Clamp(aim.yaw, yaw.from, yaw.to), Clamp(aim.tilt, kTilt.from, kTilt.to)};
}

} // namespace dm
