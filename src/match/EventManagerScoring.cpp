/*
 * Scores a delivery once the ball is dead. AddScore waits for that, Classify turns the referee's
 * flags into one Delivery, and Score takes it through runs, wicket or challenge targets, points,
 * streaks, backyard rule and display. CreditWicket fills in the duck and the hat-trick on the same
 * Delivery, so it must run before the points are awarded. A ball that was missed goes through
 * ScoreMiss, after Score if it also took a wicket.
 */
#include "match/EventManager.h"

#include "batting/Batsmin.h"
#include "batting/TouchInput.h"
#include "bowler/BowlingController.h"
#include "match/BackyardRules.h"
#include "match/RulePictures.h"
#include "match/UIScript.h"
#include "match/UmpireAnimScript.h"
#include "platform/Platform.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/GameServicesScript.h"
#include "state/UnlockScript.h"

// The scoring of a dead ball: runs, wickets, points, the aggression meter and the backyard rules.
namespace dm {

namespace {

// Starts and cancels the watchdog, so both calls must use the same tag.
constexpr const char* kWatchdogTag = "stuck";
constexpr int kHatTrick = 3;
constexpr float kSecondsBeforeWalkingOff = 1.5F;
constexpr float kSecondsAfterWicket = 0.5F;

// The first match wins: a wicket hides any runs, and a boundary hides what was run. Four or more
// runs between the wickets bring no pop-up.
void ShowPopUp(UIScript& display, const scoring::Delivery& delivery) {
    if (delivery.IsOut()) return display.StartDisplayOut();
    if (delivery.boundary == Boundary::Six) return display.StartDisplaySix();
    if (delivery.boundary == Boundary::Four) return display.StartDisplayFour();
    // A block counts as a dot ball whatever it was run for.
    if (delivery.stroke == Stroke::Block) return display.StartDisplayDot();
    switch (delivery.runsRan) {
    case 0: return display.StartDisplayDot();
    case 1: return display.StartDisplayOne();
    case 2: return display.StartDisplayTwo();
    case 3: return display.StartDisplayThree();
    default: return;
    }
}

} // namespace

// The watchdog runs beside the wait and is cancelled once the ball is dead and the lbw check is
// over. A plain miss has neither a dismissal nor a stroke, so it skips Score and its pause and
// goes to ScoreMiss alone.
Routine EventManager::AddScore() {
    Schedule(Stuck(), {.tag = kWatchdogTag});
    while (ballInPlay || checkingLBW) co_await NextFrame{};
    KillScheduled(kWatchdogTag);
    Log("past the null");
    pastNullCheck = true;
    playComplete = true;
    uiScript->HideRunButton();
    a = batsminScript->a;
    b = batsminScript->b;
    // Cleared for each ball, because ApplyBackyardRule adds to it and can run twice for one
    // delivery.
    grDeliverys = 0;

    scoring::Delivery delivery = Classify();
    if (delivery.IsOut() || delivery.stroke != Stroke::None) {
        Score(delivery);
        co_await Seconds{scoring::OutcomeSeconds(delivery)};
    }
    if (miss) ScoreMiss();
    ContinuePlay();
}

// The order settles which dismissal counts when several flags are set: a catch comes before lbw,
// and lbw before a fallen wicket. If the wicket is down and neither end is flagged for a run-out,
// the batsman was bowled.
Dismissal EventManager::FindDismissal() const {
    if (caught) return keeperCaught ? Dismissal::CaughtBehind : Dismissal::Caught;
    if (outLBW) return Dismissal::Lbw;
    if (!wicketDown) return Dismissal::None;
    if (nonstrikeWicket) return Dismissal::RunOutBowlersEnd;
    return strikeWicket ? Dismissal::RunOutStrikersEnd : Dismissal::Bowled;
}

scoring::Delivery EventManager::Classify() const {
    scoring::Delivery delivery{.dismissal = FindDismissal(),
                               .runsRan = runsRan,
                               .playerBowling = GameManager::Instance().playerIsBowling,
                               .powerMode = powerMode};
    // A wicket keeps the runs that were run but gets no stroke or boundary, and a ball that was
    // not touched gets neither.
    if (delivery.IsOut() || !(shotMade || batHit)) return delivery;

    // A fielder who has touched the ball rules out the boundary. Below, a timed shot takes
    // precedence over a block, and contact that is neither counts as an edge.
    if (boundaryReached && !fielded) delivery.boundary = six ? Boundary::Six : Boundary::Four;
    const Stroke untimed = blocked ? Stroke::Block : Stroke::Edge;
    delivery.stroke = shotMade ? Stroke::Timed : untimed;
    return delivery;
}

void EventManager::Score(scoring::Delivery& delivery) {
    eventTime = delivery.IsOut() ? kSecondsBeforeWalkingOff : 0;
    betweenTime = delivery.IsOut() ? kSecondsAfterWicket : 0;
    // Runs come first, because CreditWicket tests for a duck on the updated score.
    CreditRuns(delivery);
    if (delivery.IsOut()) {
        CreditWicket(delivery);
    } else {
        CountChallengeTargets(delivery);
        ChangeAggression(scoring::Aggression(delivery));
    }
    AwardPoints(delivery);

    const scoring::Streaks streaks = scoring::ExtendStreaks({consecDots, consecBoundrys}, delivery);
    consecDots = streaks.consecDots;
    consecBoundrys = streaks.consecBoundrys;
    ApplyBackyardRule(backyard::RuleFor(delivery, streaks));

    Announce(delivery);
    if (scoring::ChangesEnds(delivery)) {
        Log("swap call");
        batsminScript->StartSwapBatsmen();
    }
}

// The same runs go to the team, the batsman and the ball's record, but the bowler is charged by a
// rule of his own. The record must already exist, since back() needs a list that is not empty.
void EventManager::CreditRuns(const scoring::Delivery& delivery) {
    const int runs = scoring::RunsOffTheBat(delivery);
    GameManager::Instance().currentTotal += runs;
    batsminScores.at(a) += runs;
    if (delivery.playerBowling) bowlerRuns.at(bowlerScript->bowlerNo) += scoring::ConcededRuns(delivery);

    BallRecord& record = ballByBall.back();
    record.runs += runs;
    record.stroke = delivery.stroke;
    record.boundary = delivery.boundary;
    record.dismissal = delivery.dismissal;
}

void EventManager::CreditWicket(scoring::Delivery& delivery) {
    GameManager& game = GameManager::Instance();
    isOut = true;
    mustSwap = scoring::MustSwap(delivery);
    // Without this AddScore would go on to ScoreMiss and treat the lbw ball as a dot as well.
    if (delivery.dismissal == Dismissal::Lbw) miss = outLBW = false;

    // The batsman who leaves is judged, which in some run-outs is the non-striker.
    delivery.duck = batsminScores.at(scoring::NonStrikerLeaves(delivery) ? b : a) == 0;
    uiScript->duck = delivery.duck;
    if (delivery.duck && !delivery.playerBowling && game.BooksCareerRecords()) ++game.ducks;

    if (!delivery.playerBowling || !IsBowlersWicket(delivery.dismissal)) return;
    ++bowlerWicks.at(bowlerScript->bowlerNo);
    // Only the count of exactly 3 gives a hat-trick; a fourth wicket makes it 4 and gives no
    // second one.
    delivery.hatTrick = ++hatX == kHatTrick;
    if (delivery.hatTrick) {
        ++game.hatTricks;
        GameServicesScript::Instance().UnlockOnce(UnlockScript::Instance().HatAch,
                                                  &GameServicesScript::UnlockHat);
    }
}

// A six raises both boundary counters, so a challenge for boundaries counts fours and sixes alike.
void EventManager::CountChallengeTargets(const scoring::Delivery& delivery) {
    if (delivery.boundary != Boundary::None) {
        ++boundrysHit;
        if (delivery.boundary == Boundary::Six) ++boundrys6Hit;
    } else if (delivery.stroke == Stroke::Block) {
        ++miniTargetsHit;
    }
}

void EventManager::AwardPoints(const scoring::Delivery& delivery) {
    const scoring::PointsChange change = scoring::AwesomePoints(delivery);
    // Points do not fall below zero: 30 with a change of -50 gives 0.
    aPoints = std::max(aPoints + change.amount, 0);
    if (change.shown) ShowPoints();
}

void EventManager::ShowPoints() {
    // Padded to four digits, so 75 reads 0075; longer numbers are shown in full.
    uiScript->points->SetText(fmt::format("{:04}", aPoints));
}

void EventManager::ChangeAggression(scoring::AggressionChange change) {
    currentAgg += change.amount;
    StartBatsminsEye();
    if (change.renewsPower && TouchInputScript) TouchInputScript->PowerBatting();
}

// The flag is written even when no rule applies, which clears the one left by the last ball. A
// penalty stops at zero: a total of 3 with -5 runs becomes 0.
void EventManager::ApplyBackyardRule(const backyard::Effect& effect) {
    GameManager& game = GameManager::Instance();
    uiScript->ruleDisplay = game.gardenRules && effect.Applies();
    if (!uiScript->ruleDisplay) return;
    game.currentTotal = std::max(game.currentTotal + effect.runs, 0);
    grDeliverys += effect.fewerDeliveries;
    rulePictures->Show(effect.first, effect.second);
}

void EventManager::Announce(const scoring::Delivery& delivery) {
    using enum UmpireAnimScript::UMPIRESTATE;
    if (delivery.boundary != Boundary::None) {
        umpireScript->SetUmpireState(delivery.boundary == Boundary::Six ? SIX : FOUR);
    }
    CheerRuns(delivery);
    ShowPopUp(*uiScript, delivery);
}

// Extends the streaks by hand before asking for the rule, so after two dots DotRule gets 3 dots
// and 0 boundaries.
void EventManager::ScoreMiss() {
    eventTime = betweenTime = 0;
    ++consecDots;
    consecBoundrys = 0;
    // A batsman who missed and was bowled keeps the pictures of his wicket, unless the dot costs too.
    const backyard::Effect effect = backyard::DotRule({consecDots, consecBoundrys});
    if (effect.Applies() || !isOut) ApplyBackyardRule(effect);
    // A batsman who is out already has his pop-up from Score.
    if (!isOut) uiScript->StartDisplayDot();
    ChangeAggression(scoring::AggressionAfterMiss(powerMode));
}

} // namespace dm
