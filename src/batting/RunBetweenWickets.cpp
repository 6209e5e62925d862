/*
 * Moves the two batsmen to opposite ends along mirrored lanes and counts runs by the non-striker's
 * distance from his end. The buttons and the computer's decision lead to the same scheduled Run
 * routine, which steps both runners through Advance and hands over to Finish on arrival. A turn
 * for another run or back to their ground kills that routine by its tag before a new one moves
 * them. The routines share the run flags and amountRun, whose parity gives the direction.
 * ResetPosition clears all this for the next delivery.
 */
#include "batting/RunBetweenWickets.h"

#include "batting/BatsminCall.h"
#include "batting/HiddenBatsminAnimScript.h"
#include "batting/NonStrikeAnimScript.h"
#include "bowler/BowlerRunUpScript.h"
#include "bowler/BowlingController.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "bowling/TouchBowlingScript.h"
#include "match/EventManager.h"
#include "match/UmpireScript.h"
#include "platform/Platform.h"
#include "platform/animation/AimSolver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "state/GameManager.h"

namespace dm {

namespace {

// The computer's decision carries this tag too, so killing the run also drops a decision still
// pending.
constexpr const char* kRunTag = "run";
/// Batsmen who have turned back go on to their ground, whatever stops a run.
constexpr const char* kTurnBackTag = "turnBack";

// The ground that they cover, in metres.
constexpr float kLane = 1.6F;
constexpr float kEnd = 11;
// Short of the end at 11, which makes the first run 20.3 m long.
constexpr float kBackingUp = 9.3F;
constexpr float kYaw = 174.25F;
constexpr float kMirroredYaw = 186.25F;

// Metres from the end that the non-striker runs to.
constexpr float kBatDown = 6;
// A run counts from here, though the runners keep moving until kArrived.
constexpr float kInHisGround = 2.5F;
constexpr float kArrived = 0.3F;

// Speeds in m/s. The batting side's level adds a hundredth of itself to the top speed.
constexpr float kPlayerTopSpeed = 5.63F;
constexpr float kComputerTopSpeed = 6.79F;
constexpr float kSettingOffSpeed = 3;
constexpr float kTurningSpeed = 0.01F;
/// After a turn they are shown reaching for the crease until they are this fast again.
constexpr float kStridingSpeed = 3;
// Added per step of the routine, not per second: from kTurningSpeed it takes 15 steps to reach
// kStridingSpeed.
constexpr float kSpeedGainPerStep = 0.2F;
constexpr float kRotateSpeed = 5;

constexpr float kSecondsToTurnBack = 0.5F;
constexpr float kSecondsAfterLbw = 3;

/// The computer's batsmen measure the ball's distance from here.
constexpr Vec3 kCentre{0.2F, 0, -2};
/// They give up a first run once they have looked and waited more often than this.
constexpr int kMostLooks = 25;

void Stride(SceneObject& runner, Vec3 end, float speed) {
    runner.SetRotation(Slerp(runner.Rotation(), Facing(end), kRotateSpeed * FrameTime()));
    runner.SetPosition(MoveTowards(runner.Position(), end, speed * FrameTime()));
}

} // namespace

void RunBetweenWickets::Enable() {
    Listen(EventManager::NextDelivery, &RunBetweenWickets::ResetPosition);
    Listen(EventManager::BoundryHit, &RunBetweenWickets::EndPlay);
    Listen(EventManager::CutScene, &RunBetweenWickets::PoseForCloseUp);
    Listen(UmpireScript::OutLBW, &RunBetweenWickets::StartEndPlayLBW);
    // The lanes depend on the bowler's side, so a change of side places the runners afresh.
    Listen(BowlerRunUpScript::RoundTheWicket, &RunBetweenWickets::ResetPosition);
}

void RunBetweenWickets::Start() {
    referee = EventManager::Instance();
    nSBatsminScript = Object().FindChild("NSB")->Get<NonStrikeAnimScript>();
    // Both lookups use the striker's tag and differ by type. Later code tests which one was found
    // to tell the player's striker from the computer's.
    hBBatsminScript = FindByTag<HiddenBatsminAnimScript>("StrikeAniTag");
    sBatsminAnimations = FindByTag<AiBatsminAnimationScript>("StrikeAniTag");
    // Read before ResetPosition below, which puts the player's striker back to these values.
    startPosSB = StrikeBatsmin->Position();
    startRotSB = StrikeBatsmin->Rotation();

    const GameManager& game = GameManager::Instance();
    // A level of 50 adds 0.5 m/s, so the player's pair reaches 6.13 and the computer's 7.29.
    maxSpeed = float(game.batTeamLvl) / 100 + (game.playerIsBowling ? kComputerTopSpeed : kPlayerTopSpeed);
    ResetPosition();
}

void RunBetweenWickets::BeforeDraw() {
    runSlider->SetValue(Object().Position().z);
    runSliderB->SetValue(Object().Position().z);
}

void RunBetweenWickets::ResetPosition() {
    RunDone.Raise();
    nSBatsminScript->SetNonStrikeState(RunnerState::STAND);
    ResetRunState();
    TakeLanes();
    // Without the player's striker there is no running copy to put back and hide.
    if (!hBBatsminScript) return;
    hBBatsminScript->SetHidStrikeState(RunnerState::STAND);
    StrikeBatsmin->SetPosition(startPosSB).SetRotation(startRotSB);
    ShowRunningCopy(false);
}

void RunBetweenWickets::ResetRunState() {
    referee->running = referee->runComplete = false;
    referee->runsRan = 0;
    // scoreChecked has to be cleared here, or CloseRunOption would do nothing on the next
    // delivery.
    run = yesRun = runAdded = cancelPressed = scoreChecked = false;
    amountRun = runsMade = 0;
    speed = kSettingOffSpeed;
    SetButtons(true);

    runPossible = runAgainPossible = firstRunStarted = false;
    aiRunDecideCount = 0;
    interceptTime = 0;
    ballPos = ballVelocity = Vec3{0};
}

void RunBetweenWickets::TakeLanes() {
    const bool mirror = FindByTag<BowlingController>("BowlerTag")->BowlsRound();
    lane = mirror ? kLane : -kLane;
    Object().SetPosition({lane, 0, kBackingUp}).SetRotation(FromYaw(mirror ? kMirroredYaw : kYaw));
    if (mirror && sBatsminAnimations) FindByTag<TouchBowlingScript>("MainCamera")->roundTheWicket();
}

void RunBetweenWickets::ShowRunningCopy(bool show) {
    StrikeBatsmin->SetActive(show);
    for (const Ref<SceneObject>& part : {playerBat, playerPads}) {
        if (part) part->SetActive(!show);
    }
}

void RunBetweenWickets::SetButtons(bool interactable) {
    runButton->SetInteractable(interactable);
    dontRunButton->SetInteractable(interactable);
}

void RunBetweenWickets::StartRun() {
    // During a run the button counts only once CountRun has set yesRun; using that up below makes
    // a second press do nothing.
    if (run && !yesRun) return;
    runButton->SetInteractable(false);
    if (std::exchange(yesRun, false)) {
        StartRunAgain();
    } else {
        ScheduleRun(Segment::Physics);
    }
}

void RunBetweenWickets::StartRunAgain() {
    if (!referee->ballInPlay) {
        KillScheduled(kRunTag);
        Halt();
        referee->StopRunOption();
    } else if (runsMade < kMostRuns) {
        // The old routine must be gone before the next is scheduled, or both would move the
        // runners in the same step.
        TurnRound();
        // Flips the direction that Run takes, while clearing runAdded lets CountRun count once
        // more.
        ++amountRun;
        runAdded = false;
        ScheduleRun(Segment::Physics);
    }
}

void RunBetweenWickets::ScheduleRun(Segment segment) {
    run = true;
    firstRunStarted = true;
    if (!referee->caught) Schedule(Run(), {.tag = kRunTag, .segment = segment});
}

void RunBetweenWickets::TurnRound() {
    KillScheduled(kRunTag);
    speed = kTurningSpeed;
    Animate(RunnerState::REACH);
}

void RunBetweenWickets::Halt() {
    referee->running = false;
    Animate(RunnerState::STAND);
}

Routine RunBetweenWickets::Run() {
    referee->running = true;
    // Left over from the run before, this flag would keep the runners from turning back.
    referee->runComplete = false;
    runAgainPossible = false;
    // PadColliderScript answers by switching its collider off, and the RunDone of a reset switches
    // it on again.
    RunHappening.Raise();
    if (hBBatsminScript) StrikeBatsmin->SetActive(true);

    while (run) {
        // Even runs go to the striker's end: run 0 heads for z -11, run 1 for z 11.
        const float runDistance = Advance(amountRun % 2 == 0);
        if (ComputerTurnsBack(runDistance)) {
            FindByTag<BatsminCall>("BatsminCallTag")->StartNo();
            StartRunCancel();
            // StartRunCancel has scheduled CancelRun to move the runners, so this routine must not
            // take another step.
            co_return;
        }
        // Also governs the don't-run button: in the last 6 m they can no longer turn back, until
        // the run is made and the button means settling for it.
        const bool normRun = runDistance > kBatDown || referee->runComplete;
        dontRunButton->SetInteractable(normRun);
        if (runDistance <= kInHisGround) CountRun();
        AnimateStride(normRun);
        co_await NextFrame{};
    }
    co_await Finish();
}

float RunBetweenWickets::Advance(bool towardsStrikersEnd) {
    const Vec3 targetEnd{lane, 0, towardsStrikersEnd ? -kEnd : kEnd};
    const float runDistance = Distance(Object().Position(), targetEnd);
    referee->runDistance = runDistance;
    // On arrival nobody moves; clearing run ends the caller's loop after the rest of this step.
    if (runDistance < kArrived) {
        run = false;
    } else {
        Stride(Object(), targetEnd, speed);
        // Negating the whole point mirrors lane and end: with the non-striker bound for x -1.6, z
        // -11, the striker makes for x 1.6, z 11.
        Stride(*StrikeBatsmin, -targetEnd, speed);
        speed = std::min(speed + kSpeedGainPerStep, maxSpeed);
    }
    return runDistance;
}

void RunBetweenWickets::CountRun() {
    if (referee->wicketDown) {
        if (!referee->runComplete) SettleInTheirGround();
        return;
    }
    // Reached on each step within 2.5 m of the end, so the flag keeps one run from counting twice.
    if (std::exchange(runAdded, true)) return;
    referee->runComplete = true;
    referee->runsRan = ++runsMade;
    if (!referee->ballInPlay) return CloseRunOption();

    yesRun = true;
    // After the fourth run the button stays off, matching the limit in StartRunAgain.
    runButton->SetInteractable(runsMade < kMostRuns);
    dontRunButton->SetInteractable(true);
    referee->running = false;
    runAgainPossible = true;
    // Needs runAgainPossible set above, since the decision gives up without it.
    if (sBatsminAnimations) AiRunCheck();
}

void RunBetweenWickets::SettleInTheirGround() {
    // Callers test this flag first, so they settle once; runsMade stays as it was.
    referee->runComplete = true;
    yesRun = false;
    CloseRunOption();
}

void RunBetweenWickets::CloseRunOption() {
    // Lets the referee hear of it from here only once between resets, whichever routine gets here
    // first.
    if (!std::exchange(scoreChecked, true)) referee->StopRunOption();
}

// After a completed run this wait still carries the run's tag, so setting off again kills it
// before it closes the option.
Routine RunBetweenWickets::Finish() {
    Animate(RunnerState::STAND);
    while (referee->ballInPlay) co_await NextFrame{};
    CloseRunOption();
}

void RunBetweenWickets::StartRunCancel() {
    SetButtons(false);
    if (std::exchange(cancelPressed, true)) return;
    // Under way and not yet counted, they turn back. Standing with the option open, they close it
    // at once. If the run is already counted but they are still coming in, Run goes on and Finish
    // closes it.
    if (run && referee->running && !referee->runComplete) {
        TurnRound();
        Schedule(CancelRun(), {.tag = kTurnBackTag, .segment = Segment::Physics});
    } else if (!run && !scoreChecked) {
        KillScheduled(kRunTag);
        Halt();
        CloseRunOption();
    }
}

Routine RunBetweenWickets::CancelRun() {
    co_await Seconds{kSecondsToTurnBack};
    while (run) {
        // The opposite parity to Run, with amountRun unchanged: a cancelled run 0 heads back to z
        // 11.
        const float runDistance = Advance(amountRun % 2 == 1);
        if (runDistance <= kInHisGround && !referee->runComplete) SettleInTheirGround();
        AnimateStride(runDistance > kBatDown);
        co_await NextFrame{};
    }
    co_await Finish();
}

void RunBetweenWickets::Stop() {
    KillScheduled(kRunTag);
    Animate(RunnerState::STAND);
    // An overthrow to the rope is no boundary, so the runs already made stand.
    if (!referee->fielded) referee->runsRan = runsMade = 0;
}

void RunBetweenWickets::EndPlay() {
    Stop();
    Log("RBW endplay called stoprun");
    referee->StopRunOption();
}

void RunBetweenWickets::StartEndPlayLBW() {
    Stop();
    // Scheduled without a tag, so killing the run's routines does not cancel this wait.
    Schedule(EndPlayLBW());
}

Routine RunBetweenWickets::EndPlayLBW() {
    co_await Seconds{kSecondsAfterLbw};
    referee->StopRunOption();
}

void RunBetweenWickets::Milestone() {
    if (!hBBatsminScript) return;
    ShowRunningCopy(true);
    PoseForCloseUp();
    referee->crowdLightCheerB();
    hBBatsminScript->StartCelebAchivement();
}

void RunBetweenWickets::PoseForCloseUp() {
    KillScheduled(kRunTag);
    KillScheduled(kTurnBackTag);
    // A striker who has not set off keeps the way he faces.
    if (!firstRunStarted) return;
    nSBatsminScript->SetNonStrikeState(RunnerState::STAND);
    StrikeBatsmin->SetRotation(FromYaw(StrikeBatsmin->Position().z > 0 ? 180 : 0));
}

void RunBetweenWickets::AnimateStride(bool normRun) {
    // Keeps the REACH pose set by TurnRound until they are back up to speed.
    if (speed < kStridingSpeed) return;
    Animate(normRun ? RunnerState::RUN : RunnerState::BATDOWNRUN);
}

void RunBetweenWickets::Animate(RunnerState state) {
    nSBatsminScript->SetNonStrikeState(state);
    if (hBBatsminScript) {
        hBBatsminScript->SetHidStrikeState(state);
    } else {
        AnimateComputerBatsman(state);
    }
}

void RunBetweenWickets::AnimateComputerBatsman(RunnerState state) {
    using enum AiBatsminAnimationScript::SBATSMINSTATE;
    AiBatsminAnimationScript& batsman = *sBatsminAnimations;
    batsman.aimIK->SetEnabled(false);
    switch (state) {
    case RunnerState::RUN: return batsman.Run();
    case RunnerState::REACH: return batsman.SetAiBatState(REACH);
    case RunnerState::BATDOWNRUN: return batsman.SetAiBatState(BATDOWNRUN);
    // Runner states without a case of their own are shown as standing.
    default: return batsman.SetAiBatState(STAND);
    }
}

void RunBetweenWickets::AiRunCheck() {
    Log("AiRun check");
    Schedule(AiRun(), {.tag = kRunTag, .segment = Segment::Physics});
}

Routine RunBetweenWickets::AiRun() {
    co_await Seconds{timings.decisionTime};
    // Tested after the wait, so a run begun in the meantime makes this a decision about another.
    if (firstRunStarted) {
        co_await DecideAnotherRun();
    } else {
        co_await DecideFirstRun();
    }
}

Routine RunBetweenWickets::DecideAnotherRun() {
    // The fielder who has the ball may yet spill it.
    while (runAgainPossible && referee->ballCollected) co_await NextFrame{};
    // Takes the chance away as it is read, so there is one look per run made; a refusal is final.
    if (std::exchange(runAgainPossible, false) && TakesAnotherRun(View(), timings)) StartRunAgain();
}

Routine RunBetweenWickets::DecideFirstRun() {
    while (runPossible && !firstRunStarted && !referee->isBBW) {
        // The count rises with each refusal, so 26 looks can fail, at counts 0 to 25, before they
        // give up.
        const bool givesUp = aiRunDecideCount > kMostLooks || referee->ballCollected;
        // runDamit sends them even when they would give up, and ComputerTurnsBack then keeps them
        // going.
        if (referee->runDamit || (!givesUp && TakesFirstRun(View(), timings))) {
            runPossible = false;
            ScheduleRun(Segment::Frame);
        } else if (givesUp) {
            runPossible = false;
        } else {
            ++aiRunDecideCount;
            co_await Seconds{SecondsToNextLook(View(), timings) + 2 * FrameTime()};
        }
    }
}

RunView RunBetweenWickets::View() const {
    // A ball at x 0.2, z 28 reads as 30 m, the far edge of the medium band in RunDecision.
    return {Distance(ballPos, kCentre), Length(ballVelocity), interceptTime};
}

bool RunBetweenWickets::ComputerTurnsBack(float runDistance) const {
    // TurnsBack accepts 15 to 17 m left, which on the first run is 3.3 to 5.3 m after setting off.
    return sBatsminAnimations && !referee->runDamit && !referee->runComplete &&
           TurnsBack(View(), runDistance);
}

} // namespace dm
