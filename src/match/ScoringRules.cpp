/*
 * Judges a finished delivery: the runs it scores and concedes, who changes ends, and how the
 * streaks, the Awesome points and the aggression meter move. Nothing is stored between calls, so
 * their order does not matter; the streaks are passed in and handed back. Wickets at the stumps
 * are the hard case, since runs may have been completed before them. `CaseAtStumps` sorts those by
 * runs and end, and the functions for conceded runs, dots, display time and swapping build on its
 * answer.
 */
#include "match/ScoringRules.h"

#include <array>
#include <cstddef>

namespace dm::scoring {
namespace {

/// A value for each of 0 to 3 runs; a fourth run earns nothing more.
using ByRuns = std::array<int, 4>;

constexpr ByRuns kTimedRunPoints{0, 5, 7, 9};
constexpr ByRuns kEdgedRunPoints{0, 2, 3, 5};
constexpr ByRuns kPowerRunCost{0, 10, 8, 6};

// Awesome points.
constexpr int kSixPoints = 15;
constexpr int kFourPoints = 10;
constexpr int kBlockPoints = 12;
constexpr int kDotBallPoints = 2;
constexpr int kWicketPoints = 10;
constexpr int kLbwPoints = 12;
constexpr int kDuckAtStumpsPoints = 15;
constexpr int kWicketFine = 5;
constexpr int kDuckFine = 10;

/// A change of the aggression meter that depends on whether power batting is on.
struct ByMode {
    int withPower;
    int without;

    AggressionChange For(bool powerMode) const { return {powerMode ? withPower : without, powerMode}; }
};

// What each stroke does to the meter.
constexpr AggressionChange kTimedSixMood{12};
constexpr AggressionChange kTimedFourMood{10};
constexpr int kMoodPerTimedRun = 2;
constexpr AggressionChange kEdgedSixMood{-6};
constexpr ByMode kEdgedFourMood{-8, -4};
constexpr ByMode kBlockMood{-6, 8};
constexpr ByMode kEdgeMood{-15, -6};
constexpr ByMode kMissMood{-15, -10};

// Seconds for which an outcome is shown.
constexpr float kLongLook = 2;
constexpr float kShortLook = 1;

// A count outside 0 to 3 gives 0, not the nearest entry: four runs return 0.
int ForRuns(const ByRuns& table, int runs) {
    const auto index = static_cast<std::size_t>(runs);
    return index < table.size() ? table[index] : 0;
}

// Unlike a catch or an lbw, these dismissals let the runs already completed count.
bool AtTheStumps(Dismissal dismissal) {
    return dismissal == Dismissal::Bowled || IsRunOut(dismissal);
}

// The flag is false for an amount of 0. Fines and edged runs build the pair themselves, with a
// false flag even for a real change.
PointsChange Shown(int amount) {
    return {amount, amount != 0};
}

// A batting player is fined, 10 for a duck and 5 otherwise. For a bowling player lbw is tested
// first, so an lbw duck pays 12; a bowled duck pays 15 and a caught one 10.
PointsChange WicketPoints(const Delivery& delivery) {
    if (!delivery.playerBowling) return {delivery.duck ? -kDuckFine : -kWicketFine, false};
    if (delivery.dismissal == Dismissal::Lbw) return Shown(kLbwPoints);
    return Shown(delivery.duck && AtTheStumps(delivery.dismissal) ? kDuckAtStumpsPoints : kWicketPoints);
}

PointsChange BoundaryPoints(const Delivery& delivery) {
    if (delivery.playerBowling || delivery.stroke != Stroke::Timed) return {};
    if (delivery.boundary == Boundary::Six) return Shown(kSixPoints);
    return Shown(delivery.powerMode ? 0 : kFourPoints);
}

// Blocks do not get this far, as `AwesomePoints` deals with them first.
PointsChange RunPoints(const Delivery& delivery) {
    if (delivery.runsRan == 0) return Shown(delivery.playerBowling ? kDotBallPoints : 0);
    if (delivery.stroke == Stroke::Timed)
        return Shown(delivery.powerMode ? 0 : ForRuns(kTimedRunPoints, delivery.runsRan));
    return {delivery.playerBowling ? 0 : ForRuns(kEdgedRunPoints, delivery.runsRan), false};
}

AggressionChange TimedAggression(const Delivery& delivery) {
    if (delivery.boundary == Boundary::Six) return kTimedSixMood;
    if (delivery.boundary == Boundary::Four) return kTimedFourMood;
    // Power batting turns the reward for running into a cost that is highest for a single: one run
    // costs 10 instead of adding 2, three cost 6 instead of adding 6.
    const ByMode runs{-ForRuns(kPowerRunCost, delivery.runsRan), kMoodPerTimedRun * delivery.runsRan};
    return runs.For(delivery.powerMode);
}

AggressionChange UntimedAggression(const Delivery& delivery) {
    if (delivery.boundary == Boundary::Six) return kEdgedSixMood;
    if (delivery.boundary == Boundary::Four) return kEdgedFourMood.For(delivery.powerMode);
    // Whatever is not a block counts as an edge here, a delivery without a stroke included.
    return (delivery.stroke == Stroke::Block ? kBlockMood : kEdgeMood).For(delivery.powerMode);
}

bool CountsAsDot(const Delivery& delivery) {
    if (delivery.IsOut())
        return !AtTheStumps(delivery.dismissal) || CaseAtStumps(delivery) == StumpsCase::StrikerOnFirstRun;
    return delivery.stroke == Stroke::Block || delivery.runsRan == 0;
}

} // namespace

int RunsOffTheBat(const Delivery& delivery) {
    // The dismissal is tested first, so it outranks a boundary set on the same delivery.
    if (delivery.IsOut()) return AtTheStumps(delivery.dismissal) ? delivery.runsRan : 0;
    if (delivery.boundary != Boundary::None) return delivery.boundary == Boundary::Six ? 6 : 4;
    return delivery.stroke == Stroke::None ? 0 : delivery.runsRan;
}

int ConcededRuns(const Delivery& delivery) {
    if (delivery.IsOut()) {
        if (!AtTheStumps(delivery.dismissal)) return 0;
        const StumpsCase which = CaseAtStumps(delivery);
        return which == StumpsCase::AfterOddRuns || which == StumpsCase::AfterEvenRuns ? delivery.runsRan : 0;
    }
    // Runs taken off a block are not charged, but a boundary off one is: a blocked single concedes
    // 0, a blocked four 4.
    const bool runOffABlock = delivery.stroke == Stroke::Block && delivery.boundary == Boundary::None;
    return runOffABlock ? 0 : RunsOffTheBat(delivery);
}

bool ChangesEnds(const Delivery& delivery) {
    // Boundaries are even and so never change ends. Wickets are left to `MustSwap`.
    return !delivery.IsOut() && RunsOffTheBat(delivery) % 2 == 1;
}

Streaks ExtendStreaks(Streaks streaks, const Delivery& delivery) {
    if (delivery.boundary != Boundary::None) return {0, streaks.consecBoundrys + 1};
    if (CountsAsDot(delivery)) return {streaks.consecDots + 1, 0};
    // Scoring balls and the wickets at the stumps that are no dots get here. Such a wicket, or
    // more than three runs, leaves the dot count standing, while the boundary streak ends
    // regardless. From 2 dots, a single gives 0 and a ball bowled with no run leaves 2.
    const bool endsDots = !delivery.IsOut() && delivery.runsRan <= 3;
    return {endsDots ? 0 : streaks.consecDots, 0};
}

PointsChange AwesomePoints(const Delivery& delivery) {
    if (delivery.IsOut()) return WicketPoints(delivery);
    // Boundaries come before blocks, so a block that reaches the boundary is judged as one and,
    // not being timed, earns nothing.
    if (delivery.boundary != Boundary::None) return BoundaryPoints(delivery);
    if (delivery.stroke == Stroke::Block) return Shown(delivery.playerBowling ? 0 : kBlockPoints);
    return RunPoints(delivery);
}

AggressionChange Aggression(const Delivery& delivery) {
    return delivery.stroke == Stroke::Timed ? TimedAggression(delivery) : UntimedAggression(delivery);
}

AggressionChange AggressionAfterMiss(bool powerMode) {
    return kMissMood.For(powerMode);
}

int StartingAggression(int level) {
    constexpr std::array kByLevel{0, 10, 15, 20, 30, 40};
    // Levels 1 to 5 start between 10 and 40; level 0 and any level outside the table start at 0.
    const auto index = static_cast<std::size_t>(level);
    return index < kByLevel.size() ? kByLevel[index] : 0;
}

float OutcomeSeconds(const Delivery& delivery) {
    // This has to come before the test for other wickets, which would give these a look of at
    // least a second.
    if (AtTheStumps(delivery.dismissal))
        return CaseAtStumps(delivery) == StumpsCase::AfterOddRuns ? kLongLook : 0;
    if (delivery.IsOut()) return delivery.dismissal == Dismissal::Lbw ? kLongLook : kShortLook;
    return delivery.stroke == Stroke::Timed || delivery.boundary == Boundary::Six ? kLongLook : kShortLook;
}

// One completed run is odd and two are even at either end, but three count as odd only at the
// bowler's end and four as even only at the striker's. No run at the bowler's end means the
// striker was on his first. The rest falls to the striker at his own end, such as a ball bowled
// with no run. The answer has a meaning only for dismissals at the stumps, so callers have to test
// for those as well.
StumpsCase CaseAtStumps(const Delivery& delivery) {
    const int runs = delivery.runsRan;
    const bool bowlersEnd = delivery.dismissal == Dismissal::RunOutBowlersEnd;
    if (runs == 1 || (runs == 3 && bowlersEnd)) return StumpsCase::AfterOddRuns;
    if (runs == 2 || (runs == 4 && delivery.dismissal == Dismissal::RunOutStrikersEnd))
        return StumpsCase::AfterEvenRuns;
    return runs == 0 && bowlersEnd ? StumpsCase::StrikerOnFirstRun : StumpsCase::StrikerAtHisEnd;
}

bool MustSwap(const Delivery& delivery) {
    const StumpsCase which = CaseAtStumps(delivery);
    return AtTheStumps(delivery.dismissal) &&
           (which == StumpsCase::AfterEvenRuns || which == StumpsCase::StrikerOnFirstRun);
}

// For a run-out at the bowler's end this is true after one or three runs and false after none or
// two, where `MustSwap` holds instead.
bool NonStrikerLeaves(const Delivery& delivery) {
    return delivery.dismissal == Dismissal::RunOutBowlersEnd && !MustSwap(delivery);
}

} // namespace dm::scoring
