/*
 * Runs the delivery cycle of an innings. A released ball opens a delivery, and the first report
 * that its play is over schedules the scoring. ContinuePlay then waits, gives way to a milestone
 * celebration or sends a dismissed batsman off, and otherwise goes through the rates to
 * CheckScore, which ends the match or starts the next delivery. That start kills the scheduled
 * routines, resets the shared flags and raises NextDelivery, in this order, so that routines of
 * the old ball cannot write to the fresh flags.
 */
#include "match/EventManager.h"

#include "batting/Batsmin.h"
#include "batting/RunBetweenWickets.h"
#include "batting/TouchInput.h"
#include "bowler/BowlingController.h"
#include "match/AggressionMeter.h"
#include "match/ScoringRules.h"
#include "match/UIScript.h"
#include "match/UmpireAnimScript.h"
#include "platform/Platform.h"
#include "platform/animation/PropAnimator.h"
#include "platform/audio/SoundSource.h"
#include "platform/device/Device.h"
#include "platform/physics/Body.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/GameServicesScript.h"
#include "state/Teams.h"
#include "state/UnlockScript.h"

namespace dm {

namespace {

constexpr int kMatchFrameRate = 60;
constexpr int kBallsPerOver = BowlingController::kBallsPerOver;
constexpr int kFullMeter = 100;
/// The share of its balls that the computer spends hitting out at the end of an innings.
constexpr float kSlogShare = 0.33F;

/// The watchdog leaves the scoring alone for this long.
constexpr float kWatchdogSeconds = 7;
/// After that the ball must lie idle, or be out of the scene, for longer than any fielder holds it.
constexpr float kIdleSeconds = 5;
constexpr float kIdleSpeed = 0.25F; // m/s

} // namespace

EventManager& EventManager::Instance() {
    Ref<EventManager>& instance = soleInstance<EventManager>;
    if (!instance) instance = FindByTag<EventManager>(kTag);
    return *instance;
}

void EventManager::Wake() {
    // Only the instance that claims the role sets the frame rate.
    if (ClaimSoleInstance(*this)) SetTargetFrameRate(kMatchFrameRate);
}

void EventManager::Enable() {
    Listen(WicketFallen, &EventManager::startOutCheerAudio);
}

void EventManager::Start() {
    const GameManager& game = GameManager::Instance();
    DataManager::Instance().savedScene =
        game.playerIsBowling ? DataManager::kBowlingScene : DataManager::kBattingScene;
    SetOrientation(Orientation::Free);
    FindCompanions();

    // Gives the chase a figure before any delivery is scored; WorkOutRates renews it later.
    newTarget = float(game.targetTotal - game.currentTotal);
    boundrysHit = game.boundrysHit;
    boundrys6Hit = game.boundrys6Hit;
    miniTargetsHit = game.miniTargetsHit;
    MainCam->SetEnabled(true);
    CamTwo->SetEnabled(false);
    sideMenuButton->SetInteractable(true);
    TransPanel->SetActive(false);
}

void EventManager::FindCompanions() {
    batsminScript = FindByTag<Batsmin>("BatsminTag");
    runBetween = FindByTag<RunBetweenWickets>("OtherBatsmin");
    battingTeam = FindByTag<Teams>("TeamsTag");
    umpireScript = FindByTag<UmpireAnimScript>("UmpireTag");
    bowlerScript = FindByTag<BowlingController>("BowlerTag");
    TouchInputScript = FindByTag<TouchInput>("MainCamera");
    source = FindByTag<SoundSource>("MainCamera");
    uiScript = uiControl->Get<UIScript>();
}

void EventManager::BallReleased() {
    // Worked out before the new record is added, while back() is still the previous ball. A wide
    // or a bowler's wicket keeps the streak alive; any other ball ends it.
    const bool streakLives =
        ballByBall.empty() || ballByBall.back().wide || IsBowlersWicket(ballByBall.back().dismissal);
    if (!streakLives) hatX = 0;
    ballByBall.emplace_back();
    Log("Ball {} bowled", ballByBall.size());
    deliveryOpen = true;
    pastNullCheck = false;
    ballInPlay = true;
    playComplete = false;
    keepBall = false;
}

void EventManager::GotWicket() {
    WicketFallen.Raise();
}

void EventManager::BowlerGotWicket() {
    BowlerCeleb.Raise();
    WicketFallen.Raise();
}

void EventManager::BoundryScored() {
    // Set before the event, so that listeners already find it true.
    boundaryReached = true;
    BoundryHit.Raise();
}

void EventManager::WideBall() {
    // The run goes to both the total and the record of the ball. BallReleased must have run
    // before, since back() needs a record.
    ++GameManager::Instance().currentTotal;
    ballByBall.back().wide = true;
    ++ballByBall.back().runs;
    uiScript->ballsInOver = ballsWithWide;
}

bool EventManager::CanTakeWicket() const {
    // The first two tests limit wickets to the time between the release and the scoring; the
    // others refuse a second wicket on the same ball.
    return deliveryOpen && !pastNullCheck && !wicketDown && !caught && !outLBW;
}

void EventManager::StartGroundColOff() {
    groundHit = false;
    padsHit = false;
}

void EventManager::Feedback() {
    uiScript->StartFeedBack();
}

void EventManager::NewBatsminsEye() {
    currentAgg = scoring::StartingAggression(batsminsAgg);
    StartBatsminsEye();
}

void EventManager::StartBatsminsEye() {
    // A change may overshoot either end: 115 becomes 100, and -5 becomes 0.
    currentAgg = std::clamp(currentAgg, 0, kFullMeter);
    meter->Show(currentAgg);
}

void EventManager::StartRunOption() {
    Schedule(RunOption());
}

Routine EventManager::RunOption() {
    co_await NextFrame{};
    // The scoring may have gone ahead during that frame, and then it is too late to offer a run.
    if (pastNullCheck) co_return;
    if (GameManager::Instance().playerIsBowling) {
        runBetween->runPossible = true;
        uiScript->AiRunGuide();
        runBetween->AiRunCheck();
    } else {
        uiScript->RunButton();
    }
}

void EventManager::StopRunOption() {
    runDecided = true;
    uiScript->HideRunButton();
    StartAddScore();
}

void EventManager::StartAddScore() {
    // Components' own routines outlive a delivery, and may still report the end of the last one.
    if (!deliveryOpen) return;
    if (GameManager::Instance().miniBowl) {
        CheckScore();
    } else if (perDeliveryChecks <= 0) {
        // The first report raises the count to 1, and repeats do nothing until ResetPlay puts it
        // back to 0. Without it one ball could be scored twice.
        ++perDeliveryChecks;
        Log("startAddScore");
        Schedule(AddScore());
    }
}

Routine EventManager::Stuck() {
    co_await Seconds{kWatchdogSeconds};
    for (float idle = 0; idle < kIdleSeconds;) {
        // One frame of play sets the count back to 0, so the idle time must be unbroken. With 7
        // seconds of grace and 5 of idling, a rescue comes after about 12 at the earliest.
        idle = BallIsBeingPlayed() ? 0 : idle + FrameTime();
        co_await NextFrame{};
    }
    Log("stuck");
    if (resultChecked) {
        Log("All Good");
        co_return;
    }
    Log("Might be a problem");
    ++rescues;
    ballInPlay = false;
    checkingLBW = false;
}

bool EventManager::BallIsBeingPlayed() const {
    for (const char* tag : {"BallTag", "BallHitTag"}) {
        if (const Ref<Body> ball = FindByTag<Body>(tag)) {
            // The first tagged ball found decides. Even a slow one counts as played while it is
            // being chased and has not been collected.
            return Length(ball->velocity) > kIdleSpeed || (chacing && !ballCollected);
        }
    }
    return false;
}

void EventManager::ContinuePlay() {
    Schedule(BetweenDeliveryTime());
}

Routine EventManager::BetweenDeliveryTime() {
    Log("BetweenDeliveryTime");
    // isOut, caught and nonstrikeWicket are left as they are, because SendBatsmanOff still needs
    // them.
    wicketDown = false;
    outLBW = false;
    runsRan = 0;
    while (isBBW) co_await NextFrame{};
    co_await Seconds{eventTime};

    // The celebration comes back here when it is over.
    if (CelebrateMilestone()) co_return;
    // isOut outlasts a celebration, so a dismissal on the ball that brought a fifty is dealt with
    // when play comes back here.
    if (isOut) {
        co_await SendBatsmanOff();
    } else {
        co_await Seconds{betweenTime};
        RRRate();
    }
}

bool EventManager::CelebrateMilestone() {
    const int score = batsminScores.at(a);
    if (GameManager::Instance().playerIsBowling || score < scoring::kFifty) return false;

    // A batsman on 48 who hits a six has 54 and is due his fifty; from 100 on only the hundred is
    // considered.
    const bool hundred = score >= scoring::kHundred;
    ReportMilestone(hundred);
    bool& celebrated = (hundred ? hundreds : fifties).at(a);
    // After the celebration this routine runs again, finds the flag set and lets the cycle go on
    // instead of celebrating forever.
    if (celebrated) return false;
    celebrated = true;
    runBetween->Milestone();
    return true;
}

void EventManager::ReportMilestone(bool hundred) {
    UnlockScript& unlocks = UnlockScript::Instance();
    GameServicesScript& services = GameServicesScript::Instance();
    if (hundred) {
        services.UnlockOnce(unlocks.hundredAch, &GameServicesScript::UnlockHundred);
    } else {
        services.UnlockOnce(unlocks.fiftyAch, &GameServicesScript::UnlockFifty);
    }
}

Routine EventManager::SendBatsmanOff() {
    if (!GameManager::Instance().playerIsBowling) {
        Log("isOut");
    } else if (caught) {
        co_await PlayCutScene();
    }
    if (nonstrikeWicket) {
        batsminScript->StartOutNonStriker();
    } else {
        Log("striker Out");
        batsminScript->StartOut();
    }
}

Routine EventManager::PlayCutScene() {
    // Clears the flag that led here, so a catch gets one close-up.
    caught = false;
    CutScene.Raise();
    Log("Change camera");
    uiScript->HideUI();
    // Stays on after the wait, until StartNextDelivery turns it off.
    CamTwo->SetEnabled(true);
    co_await Seconds{cutTime};
    co_await NextFrame{};
}

bool EventManager::IsChase() {
    const GameManager& game = GameManager::Instance();
    // A game of one innings always has a target. Otherwise there is one only if the player has
    // already done the other job: batted if he is bowling now, bowled if he is batting.
    return !game.willBatAndBowl || (game.playerIsBowling ? game.hasBatted : game.hasBowled);
}

void EventManager::RRRate() {
    Log("RRRate");
    WorkOutRates();
    Log("rrate checked");
    CheckScore();
}

void EventManager::WorkOutRates() {
    const GameManager& game = GameManager::Instance();
    const int maxBalls = bowlerScript->maxBalls;
    const int ballsLeft = bowlerScript->BallsLeft();
    const int ballsBowled = maxBalls - ballsLeft;
    remainingBalls = float(ballsLeft);

    if (IsChase()) {
        newTarget = float(game.targetTotal - game.currentTotal);
        // 60 short with 30 balls left gives 60 / 30 * 6 = 12. With no balls left the last figure
        // stays, which avoids dividing by zero.
        if (ballsLeft > 0) runsRequired = newTarget / remainingBalls * kBallsPerOver;
    } else if (ballsBowled > 0) {
        // Integer division drops the fraction: 50 runs off 30 balls make 1 a ball and so 6 an
        // over, while runRate below comes to 10.
        const int wholeRunsPerBall = game.currentTotal / ballsBowled;
        runsRequired = float(wholeRunsPerBall * kBallsPerOver);
    }
    if (ballsBowled > 0) runRate = float(game.currentTotal * kBallsPerOver) / float(ballsBowled);
    if (game.playerIsBowling && ballsBowled > 0) {
        // For an innings of 30 balls the limit is 9.9, so this turns true with 9 left.
        goForIt = remainingBalls <= float(maxBalls) * kSlogShare;
        runDamit = game.willBatAndBowl && IsChase() && ballsLeft == 1;
    }
}

void EventManager::CheckScore() {
    Log("check score");
    // Keeps an innings that is already booked from being ended again or going on to another ball.
    if (resultChecked) return;
    if (!GameManager::Instance().miniBowl) {
        // Comes before the test for a complete play, so a chase ends as soon as the total is past
        // the target.
        if (EndIfTargetPassed()) return;
        if (!playComplete || bowlerScript->isBowling || allOut) return;
    }
    if (showTrans) StartTransition();
    StartNextDelivery();
}

void EventManager::StartTransition() {
    TransPanel->SetActive(true);
    TransAnimComp->SetBool("ColorTrans", true);
    LogoAnimComp->SetBool("LogoTrans", true);
}

bool EventManager::EndIfTargetPassed() {
    GameManager& game = GameManager::Instance();
    // Drawing level is not enough: with a target of 120, a total of 120 plays on and 121 ends the
    // match.
    if (!IsChase() || game.currentTotal <= game.targetTotal) return false;
    // A game of one innings marks that innings as played before the result is worked out.
    if (!game.willBatAndBowl) (game.playerIsBowling ? game.hasBowled : game.hasBatted) = true;
    CheckResult();
    return true;
}

void EventManager::StartNextDelivery() {
    // Every delivery that the innings goes on after ends here, scored or dead in the keeper's gloves.
    if (deliveryOpen) {
        const BallRecord& record = ballByBall.back();
        Log("Ball {} played: {} runs{}", ballByBall.size(), record.runs,
            record.dismissal == Dismissal::None ? "" : ", out");
    }
    KillAllScheduled();
    ResetPlay();
    ResetDismissal();
    uiScript->ShowUI();
    MainCam->SetEnabled(true);
    CamTwo->SetEnabled(false);
    // Raised after the resets and the camera change, so that listeners find both done.
    NextDelivery.Raise();
    Log("NewDelivery");
}

void EventManager::ResetPlay() {
    // From here until the next release, StartAddScore ignores late reports and CanTakeWicket
    // answers no.
    deliveryOpen = false;
    perDeliveryChecks = 0;
    runsRan = 0;
    // Unlike the flags around them, these two rest at true.
    pitchAffect = camRotDone = true;
    effectSwing = noWide = false;
    shotMade = batHit = padsHit = miss = leave = blocked = sixTiming = isBBW = false;
    groundHit = four = six = boundaryReached = false;
    keepBall = chacing = fielderAllocated = false;
    okThrow = thrownBall = throwReturn = returnBall = camTarget = false;
}

void EventManager::ResetDismissal() {
    wicketDown = strikeWicket = nonstrikeWicket = false;
    caught = keeperCaught = outLBW = false;
    isOut = mustSwap = false;
}

void EventManager::ResetForSuperOver() {
    // While the innings still counts as over, the bowler does not answer this with another ball.
    resultChecked = true;
    StartNextDelivery();
    resultChecked = allOut = draw = playComplete = showTrans = goForIt = runDamit = false;

    // The tallies start again from zero, but ballByBall is kept, so its count runs on from the
    // tied innings.
    batsminScores = {};
    bowlerWicks = bowlerRuns = {};
    fifties = hundreds = {};
    hatX = consecDots = consecBoundrys = grDeliverys = 0;
    aPoints = rPoints = noStars = 0;
    ShowPoints();
    GameManager::Instance().winLose.clear();
    SetOrientation(Orientation::Free);
}

} // namespace dm
