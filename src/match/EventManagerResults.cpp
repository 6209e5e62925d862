/*
 * Closes an innings and settles a match. CheckBothInnings leads either to the break between
 * innings or to CheckResult, and both first book the batting or bowling figures into GameManager.
 * CheckResult then hands a challenge to CheckMiniResult, or else books, pays and shows a win, loss
 * or tie. Points travel through the members aPoints and rPoints, while tempPoints carries the
 * first innings' points across the break. The order matters: figures are booked before the total
 * is reset, and payment is made before ShowResult clears tempPoints.
 */
#include "match/EventManager.h"

#include "match/BetweenInningsScript.h"
#include "match/Challenges.h"
#include "match/RewardRules.h"
#include "match/ScoringRules.h"
#include "match/UIScript.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/GameServicesScript.h"
#include "state/Teams.h"
#include "state/UnlockScript.h"

// The end of an innings and of a match: the result, what it books into the career and what it pays.
namespace dm {

using rewards::Outcome;

namespace {

constexpr int kFiveWickets = 5;
constexpr int kFiveWicketRank = 25;
constexpr int kHundredRank = 25;
constexpr int kFiftyRank = 15;
constexpr int kStarsForAllChallenges = 12;
constexpr int kEveryStar = 36;

// Takes a flag of UnlockScript and the service call that belongs to it as member pointers, so that
// a caller names the pair in one place.
void Achieve(bool UnlockScript::*reported, void (GameServicesScript::*unlock)()) {
    GameServicesScript::Instance().UnlockOnce(UnlockScript::Instance().*reported, unlock);
}

/// How a result goes into the career and on to the panel.
struct Verdict {
    // Points at the GameManager counter to raise, so BookResult needs no second switch over the
    // outcome.
    int GameManager::*tally;
    int stars;
    const char* inMatch;
    const char* inChallenge;
};

Verdict VerdictOf(Outcome result) {
    if (result == Outcome::Tie) return {&GameManager::Draws, 1, " DREW", " Drew"};
    return result == Outcome::Win ? Verdict{&GameManager::wins, 3, " WIN", " Win"}
                                  : Verdict{&GameManager::loses, 0, " LOST", " Lost"};
}

// A challenge and a match use different texts. A tie leaves levelFailed as it was, because it is
// neither a loss nor a win.
void DeclareResult(Outcome result) {
    GameManager& game = GameManager::Instance();
    const Verdict verdict = VerdictOf(result);
    game.winLose = game.miniGame ? verdict.inChallenge : verdict.inMatch;
    if (result != Outcome::Tie) game.levelFailed = result == Outcome::Loss;
}

// Judges from the live totals, so it must run while currentTotal holds the chase and targetTotal
// the score to beat.
Outcome ChaseResult() {
    const GameManager& game = GameManager::Instance();
    return rewards::ResultOf(game.currentTotal, game.targetTotal, game.playerIsBowling);
}

} // namespace

// Built afresh from GameManager at each call, so the terms follow a change of side between the
// innings.
rewards::Terms EventManager::MatchTerms() {
    const GameManager& game = GameManager::Instance();
    return {.bothSidesBat = game.willBatAndBowl,
            .playerBowling = game.playerIsBowling,
            .friendly = game.friendly,
            .practice = game.practice,
            .hardBatting = game.hardBatting,
            .easyBatting = game.easyBatting,
            .hardBowling = game.bowlingDifficulty > 0,
            .normalPace = game.normBowlingSpeed,
            .fastPace = game.fastBowlingSpeed,
            .opposition = game.opposition};
}

// A match of one innings goes straight to the result. In a match of two, both flags must be set by
// the time the second innings ends, or the break would open again.
void EventManager::CheckBothInnings() {
    const GameManager& game = GameManager::Instance();
    if (!game.willBatAndBowl || (game.hasBowled && game.hasBatted)) {
        CheckResult();
    } else {
        StartInningsBreak();
    }
}

void EventManager::StartInningsBreak() {
    GameManager& game = GameManager::Instance();
    resultChecked = true;
    SetOrientation(Orientation::Portrait);
    if (game.playerIsBowling) {
        BookBowling(true);
        game.hasBowled = true;
    } else {
        BookBatting();
        game.hasBatted = true;
    }
    // The finished total becomes the target and the count restarts in one step: 54 leaves a target
    // of 54 and a total of 0. This must come after BookBatting, which compares currentTotal with
    // the career best.
    game.targetTotal = std::exchange(game.currentTotal, 0);
    // Kept for PayForResult, which adds these points to the career at the end of the match.
    game.tempPoints = aPoints;

    sideMenuButton->SetInteractable(false);
    InningsBreakPanel->SetActive(true);
    DataManager::Instance().SaveStats();
    InningsBreakPanel->Get<BetweenInningsScript>()->StartSaveInnings();
}

void EventManager::CheckResult() {
    Log("Check Result");
    const GameManager& game = GameManager::Instance();
    resultChecked = true;
    if (game.playerIsBowling) {
        BookBowling(!game.friendly);
    } else {
        BookBatting();
    }
    // A challenge leaves here, before the win, loss and draw counters are touched.
    if (game.miniGame) return CheckMiniResult();

    BookResult(ChaseResult());
    ShowResult();
    // Practice shows its result but saves nothing here.
    if (game.practice) return;
    DataManager::Instance().SaveStats();
    DataManager::Instance().SaveMG();
}

// Clears tempPoints, so it has to follow PayForResult, which still needs the first innings'
// points.
void EventManager::ShowResult() {
    GameManager::Instance().tempPoints = 0;
    uiScript->HideRunButton();
    SetOrientation(Orientation::Portrait);
    resultPanel->SetActive(true);
}

// Compares each bowler with the career best: more wickets win, and equal wickets win with fewer
// runs, so 4 for 20 beats 4 for 31 but not 5 for 60. The ranked flag holds back only the ranking
// points; the count of five-wicket hauls and the achievement do not depend on it. Challenges book
// nothing.
void EventManager::BookBowling(bool ranked) {
    GameManager& game = GameManager::Instance();
    if (game.miniGame) return;
    for (std::size_t bowler = 0; bowler < bowlerWicks.size(); ++bowler) {
        const int wickets = bowlerWicks[bowler];
        const int runs = bowlerRuns[bowler];
        if (wickets > game.BestBowlerWickets ||
            (wickets == game.BestBowlerWickets && runs < game.BestBowlerRuns)) {
            game.BestBowlerWickets = wickets;
            game.BestBowlerRuns = runs;
            game.BowlerNameText = battingTeam->Bowlers.at(bowler).name;
        }
        if (wickets < kFiveWickets) continue;
        ++game.fivers;
        if (ranked) AddRank(kFiveWicketRank);
        Achieve(&UnlockScript::fiferAch, &GameServicesScript::UnlockFifer);
    }
}

// Milestones come before the check for career records, because their ranking points and
// achievements follow conditions of their own. A best total or score is replaced only when it is
// beaten, not when it is equalled.
void EventManager::BookBatting() {
    GameManager& game = GameManager::Instance();
    for (const int score : batsminScores) BookBattingMilestone(score);
    if (!game.BooksCareerRecords()) return;

    if (game.currentTotal > game.BestTotal) {
        game.BestTotal = game.currentTotal;
        game.BestTotalText = game.team;
    }
    // Of equal top scores max_element gives the first. Its index also picks the name, so
    // batsminScores and Batters must keep the same order.
    const auto* const top = std::max_element(batsminScores.begin(), batsminScores.end());
    if (*top > game.bestScore) {
        game.bestScore = *top;
        game.bestBatsminName = battingTeam->Batters.at(top - batsminScores.begin()).name;
    }
}

// A hundred is not counted as a fifty as well. With a deduction of 5, a hundred brings 25 - 5 = 20
// ranking points and a fifty 15 - 5 = 10.
void EventManager::BookBattingMilestone(int score) {
    if (score < scoring::kFifty) return;
    GameManager& game = GameManager::Instance();
    const bool hundred = score >= scoring::kHundred;
    if (game.BooksCareerRecords()) ++(hundred ? game.Hundreds : game.fifties);
    if (!game.friendly)
        AddRank((hundred ? kHundredRank : kFiftyRank) - rewards::BaseFor(MatchTerms()).deduction);
    ReportMilestone(hundred);
}

void EventManager::AddRank(int points) {
    GameManager::Instance().rankingScore += points;
    rPoints += points;
}

void EventManager::BookResult(Outcome result) {
    GameManager& game = GameManager::Instance();
    const Verdict verdict = VerdictOf(result);
    DeclareResult(result);
    PayForResult(result);
    // Raises wins, loses or Draws, whichever the verdict points at.
    ++(game.*verdict.tally);
    noStars = verdict.stars;
    draw = result == Outcome::Tie;
    if (result == Outcome::Win && !game.practice) {
        Achieve(&UnlockScript::firstWinAch, &GameServicesScript::UnlockFirstWin);
    }
}

// The payout replaces aPoints instead of adding to it. In a match of two innings the career also
// gets the points saved at the break: a payout of 120 with 80 saved banks 200, while aPoints stays
// 120.
void EventManager::PayForResult(Outcome result) {
    GameManager& game = GameManager::Instance();
    const rewards::Payout payout = rewards::MatchPayout(result, MatchTerms(), aPoints);
    aPoints = payout.points;
    rPoints += payout.rankPoints;
    if (payout.banksPoints) game.aPoints += aPoints + (game.willBatAndBowl ? game.tempPoints : 0);
    if (payout.banksRank) game.rankingScore += rPoints;
}

void EventManager::CheckMiniResult() {
    Log("Check Mini Result");
    const UnlockScript& progress = UnlockScript::Instance();
    resultChecked = true;
    draw = false;
    // Only super overs and survival declare a result, so the other kinds would otherwise show the
    // text of an earlier match.
    GameManager::Instance().winLose.clear();
    if (const ChallengeLevel* level = SelectedChallenge(progress))
        PayForChallenge(*level, JudgeChallenge(*level));
    ShowResult();

    // Counted after the payment, which may just have raised a level's record.
    const int stars = TotalStars(progress);
    if (stars >= kStarsForAllChallenges)
        Achieve(&UnlockScript::allMiniCompletedAch, &GameServicesScript::UnlockMini);
    if (stars >= kEveryStar) Achieve(&UnlockScript::ultimateMiniAch, &GameServicesScript::UnlockUltimateMini);
}

// The counting kinds read the counters kept by CountChallengeTargets. Super overs and survival can
// be won or lost, so they also set the result text and levelFailed before the prize is worked out.
rewards::ChallengePrize EventManager::JudgeChallenge(const ChallengeLevel& level) const {
    const GameManager& game = GameManager::Instance();
    switch (level.kind) {
    case ChallengeKind::Sixes: return rewards::CountPrize(boundrys6Hit, game.boundryTarget, game.diff);
    case ChallengeKind::Boundaries: return rewards::CountPrize(boundrysHit, game.boundryTarget, game.diff);
    case ChallengeKind::Blocks: return rewards::CountPrize(miniTargetsHit, game.miniTarget, game.diff);
    case ChallengeKind::SuperOver:
        DeclareResult(ChaseResult());
        return rewards::SuperOverPrize(ChaseResult());
    case ChallengeKind::Survival:
        DeclareResult(allOut ? Outcome::Loss : Outcome::Win);
        return rewards::SurvivalPrize(!allOut);
    case ChallengeKind::Bottles: break;
    }
    return rewards::BottlesPrize(game.currentTotal);
}

// A prize without stars pays nothing and opens nothing. Otherwise the points are paid even if the
// record stands: with a record of 2, a prize of 1 star leaves noStars at 0 and the record at 2,
// while 3 stars set both to 3. Bottles shows its stars each time.
void EventManager::PayForChallenge(const ChallengeLevel& level, const rewards::ChallengePrize& prize) {
    aPoints = noStars = 0;
    if (prize.stars == 0) return;

    UnlockScript& progress = UnlockScript::Instance();
    int& record = progress.*level.stars;
    if (prize.stars > record || level.kind == ChallengeKind::Bottles) noStars = prize.stars;
    record = std::max(record, prize.stars);
    // The pointer is null for a level that opens no other.
    if (level.opens) progress.*level.opens = true;
    aPoints = prize.points - rewards::BaseFor(MatchTerms()).deduction;
    GameManager::Instance().aPoints += aPoints;
    AddRank(prize.rankPoints);
}

} // namespace dm
