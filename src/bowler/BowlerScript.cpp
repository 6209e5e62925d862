/*
 * Chooses, signals and bowls the computer's deliveries. Once the innings has settled, the base
 * class drives each ball through `BowlDelivery` and `PrepareBall`; a field routine follows, then
 * `ChooseDelivery` and `BallSpawn`. The chosen `delivery` is the state shared from there to
 * `SpawnDelivery`, which the bowling clip calls at the moment of release. Gravity, the signals and
 * the target are therefore set before the run-up begins, and must stay unchanged until the ball is
 * let go.
 */
#include "bowler/BowlerScript.h"

#include "batting/Batsmin.h"
#include "batting/ShotAnimationsAll.h"
#include "batting/TouchInput.h"
#include "bowler/BowlerAnim.h"
#include "bowler/BowlerRunUpScript.h"
#include "bowler/Launch.h"
#include "bowler/OverPlan.h"
#include "bowler/PitchMarker.h"
#include "match/EventManager.h"
#include "match/LenghtColorScript.h"
#include "match/Pitch.h"
#include "platform/Platform.h"
#include "platform/physics/Physics.h"
#include "state/GameManager.h"
#include "state/Teams.h"
#include "state/UnlockScript.h"

#include <array>

namespace dm {
namespace {

/// The computer's balls fly under little gravity, which keeps them flat enough to be read from the crease.
constexpr float kPaceGravity = 1.5F;
constexpr float kSpinGravity = 3.5F;

// Waited twice in `StartBowling`, so four seconds pass before the first over is begun, and
// `overBreak` comes on top.
constexpr float kSettleSeconds = 2;
constexpr float kOverBreakSeconds = 2;
constexpr float kNewFieldSeconds = 1.85F;

/// One way of coming in to bowl.
struct Action {
    // Goes to the log only; the choice of action is made by index.
    std::string_view name;
    /// Seconds that he stands on his mark.
    float wait;
    // The clip and the run-up are kept as a pair, so that `BallSpawn` can start any action in the
    // same way and the strides match the ground covered.
    void (BowlerAnim::*startClip)();
    void (BowlerRunUpScript::*startRunUp)();
};

// By `ReleaseSide`.
constexpr std::array<Action, 3> kPaceActions{{
    {"FastBallSpawn", 1.85F, &BowlerAnim::StartFast, &BowlerRunUpScript::StartFastRunUp},
    {"LFastBallSpawn", 2, &BowlerAnim::StartLFast, &BowlerRunUpScript::StartLFastRunUp},
    {"LFastRoundBallSpawn", 2, &BowlerAnim::StartLFast, &BowlerRunUpScript::StartLFastRunUpRound},
}};
constexpr std::array<Action, 3> kSpinActions{{
    {"SpinBallSpawn", 2, &BowlerAnim::StartSpin, &BowlerRunUpScript::StartSpinRunUp},
    {"LSpinBallSpawn", 2, &BowlerAnim::StartLSpin, &BowlerRunUpScript::StartLSpinRunUp},
    {"LSpinRoundBallSpawn", 2, &BowlerAnim::StartLSpin, &BowlerRunUpScript::StartLSpinRunUpRound},
}};

// The normal setting wins when both flags are set; slow is what remains when neither is.
SpeedSetting SpeedSettingOf(const GameManager& game) {
    if (game.normBowlingSpeed) return SpeedSetting::Normal;
    return game.fastBowlingSpeed ? SpeedSetting::Fast : SpeedSetting::Slow;
}

/// Metres by which a spinner narrows the batsman's timing windows.
float SpinDeduction(const GameManager& game) {
    if (game.easyBatting) return 0.02F;
    return game.hardBatting ? 0.03F : 0.25F;
}

// Every length other than short or good gets yellow.
Color TrailColor(DeliveryLength length) {
    if (length == DeliveryLength::Short) return kRed;
    return length == DeliveryLength::Good ? kGreen : kYellow;
}

} // namespace

// Also runs for a super over, so the lookups and the chooser are made afresh then.
void BowlerScript::BeginInnings() {
    touchInput = FindByTag<TouchInput>("MainCamera");
    shotAnimations = FindByTag<ShotAnimationsAll>("ShotAnimTag");
    overBreak = kOverBreakSeconds;
    Schedule(StartBowling());
}

Routine BowlerScript::StartBowling() {
    // Row 0 gives the figure its looks and arm until `BringOn` puts on the bowler of the first
    // over.
    TakeLooks(0);
    EventManager::Instance().leftHandBowler = leftHander;
    co_await Seconds{kSettleSeconds};
    const GameManager& game = GameManager::Instance();
    // The chooser must be built before `OversBowled`, because the first over calls `StartOver` on
    // it.
    chooser = DeliveryChooser{{.speedSetting = SpeedSettingOf(game),
                               .teamLevel = bowlingTeam->bwlLevel / 1000,
                               .addPitchSpeed = pitch->pitchSpeed,
                               .tightLine = game.tightLine}};
    UpGLevel = bowlingTeam->bwlUpGLevel;
    co_await Seconds{kSettleSeconds};
    OversBowled();
}

// The plan's bowler is left for the base class to bring on; only the permission to hide deliveries
// is used here.
OverPlan BowlerScript::ChooseOver() {
    const OverPlan plan =
        PlanOver(gameLenght, oversCompleted, GameManager::Instance().venue, UnlockScript::Instance());
    chooser.StartOver(plan.mayHideDelivery);
    return plan;
}

void BowlerScript::BowlDelivery() {
    shotAnimations->StartLift();
    BowlingController::BowlDelivery();
}

// A new striker takes the longer path. `ChangeField` clears `newBatsmin` on either path, so the
// next ball takes the short one unless the line-up sets the flag again.
void BowlerScript::PrepareBall() {
    if (newBatsmin) return StartRoutine(SetNewField());
    batsmin->SetBatsmin();
    StartRoutine(SetField());
}

Routine BowlerScript::SetField() {
    ChangeField(false);
    co_await NextFrame{};
    ChooseDelivery();
}

// Holds the delivery back until the line-up reports the striker ready. `isLeftHanded` is then
// right for both the field and the choice of ball.
Routine BowlerScript::SetNewField() {
    while (!batsminSet) co_await NextFrame{};
    ChangeField(true);
    co_await Seconds{kNewFieldSeconds};
    ChooseDelivery();
}

// `variation`, gravity and the target are all in place before `BallSpawn` is scheduled, since the
// release works from them.
void BowlerScript::ChooseDelivery() {
    delivery = chooser.Choose({bowlerType, leftHander, isLeftHanded}, bowlerLevel);
    variation = delivery.variation;
    EventManager& referee = EventManager::Instance();
    referee.swing = delivery.swing;
    referee.spin = delivery.spin;
    // Downward is negative y: a spinner's ball gets -3.5 and any other -1.5. `SpawnDelivery` reads
    // this back for its aim, so the flight and the aim agree.
    SetGravity({0, IsSpinner() ? -kSpinGravity : -kPaceGravity, 0});
    GameManager::Instance().pMarkerSpecial = delivery.hidden;
    ShowIndicator();
    ballPitchTarget->SetPosition(delivery.target);
    pitchMarker->PlaceMarker();
    Schedule(BallSpawn());
}

/// The spin icons show the way the ball will turn, so a googly borrows the off break's.
void BowlerScript::ShowIndicator() {
    using enum DeliveryVariation;
    // A hidden ball returns before the switch, so no icon gives its variation away.
    if (delivery.hidden) return lengthIndicator->HideDeliveryUI();
    switch (variation) {
    case InSwing: return lengthIndicator->InSwingUI();
    case OutSwing: return lengthIndicator->OutSwingUI();
    case SlowBall: return lengthIndicator->SlowUI();
    case LegBreak:
    case Doosra: return lengthIndicator->WristSpinUI();
    case OffBreak:
    case Googly: return lengthIndicator->OffSpinUI();
    default: return lengthIndicator->StraightUI();
    }
}

Routine BowlerScript::BallSpawn() {
    // The index is the value of `ReleaseSide`, so the rows must keep the order of that enum. A
    // left-arm spinner bowling to a left-hander gets the round-the-wicket row. The reference stays
    // good across the wait because the tables are static.
    const Action& action = (IsSpinner() ? kSpinActions : kPaceActions)[static_cast<int>(Side())];
    Log(action.name);
    // The striker may have changed since the last call, and with him the side of the wicket.
    runUp->StartPosition();
    bowlerAnim->BallInHand();
    ReadyBatsmanAndPitch();
    co_await Seconds{action.wait};

    (*bowlerAnim.*action.startClip)();
    (*runUp.*action.startRunUp)();
    // The ball no longer counts as held or collected once he runs in, which undoes what `TakeBall`
    // set.
    bowlerAnim->bowlerHasBall = false;
    EventManager::Instance().ballCollected = false;
}

void BowlerScript::ReadyBatsmanAndPitch() {
    // Must come first, because it also sets `isSpin` to false, and the next line gives it the
    // value for this ball.
    ClearBallFlags();
    EventManager::Instance().isSpin = IsSpinner();
    touchInput->spinDeduction = IsSpinner() ? SpinDeduction(GameManager::Instance()) : 0;
    touchInput->shotMade = false;
    batsminSet = false;
    pitch->DeliveryType();
}

void BowlerScript::SpawnDelivery() {
    Log("Spawn Delivery Option A");
    const float speed = delivery.finalDeliverySpeed;
    // `AimAt` is given gravity as a positive downward pull, hence the minus sign: 3.5 for a
    // spinner.
    const Aim aim = AimAt(ReleasePoint(Side()), delivery.target, speed, -Gravity().y);
    Release(aim, speed, TrailColor(delivery.length), variation == DeliveryVariation::LegBreak);
}

} // namespace dm
