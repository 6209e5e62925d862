#pragma once

#include "match/BallRecord.h"

/// What a finished delivery is worth, as plain functions of what happened.
namespace dm::scoring {

constexpr int kFifty = 50;
constexpr int kHundred = 100;

/// A delivery as the referee found it once the ball was dead. A dismissal hides the stroke and the boundary.
struct Delivery {
    Stroke stroke = Stroke::None;
    Boundary boundary = Boundary::None;
    Dismissal dismissal = Dismissal::None;
    int runsRan = 0;
    /// The batsman who leaves has not scored.
    bool duck = false;
    /// This wicket is the bowler's third in a row.
    bool hatTrick = false;
    bool playerBowling = false;
    bool powerMode = false;

    bool IsOut() const { return dismissal != Dismissal::None; }
};

/// Consecutive deliveries of one kind; the backyard rules feed on them.
struct Streaks {
    int consecDots = 0;
    int consecBoundrys = 0;

    bool operator==(const Streaks&) const = default;
};

struct PointsChange {
    /// Awesome points; a fine is negative.
    int amount = 0;
    /// The display's counter shows the change at once.
    bool shown = false;
};

struct AggressionChange {
    int amount = 0;
    /// Power batting is applied afresh, since its timing windows follow the meter.
    bool renewsPower = false;
};

/// The cases of a wicket at the stumps, by the runs completed and the end at which it fell.
enum class StumpsCase { AfterOddRuns, AfterEvenRuns, StrikerAtHisEnd, StrikerOnFirstRun };

int RunsOffTheBat(const Delivery& delivery);
/// The runs that go into the bowler's figures: none off a block, nor in the cases at the stumps that count
/// against the striker at his own end (`StrikerAtHisEnd`, `StrikerOnFirstRun`).
int ConcededRuns(const Delivery& delivery);
bool ChangesEnds(const Delivery& delivery);
Streaks ExtendStreaks(Streaks streaks, const Delivery& delivery);
PointsChange AwesomePoints(const Delivery& delivery);
AggressionChange Aggression(const Delivery& delivery);
AggressionChange AggressionAfterMiss(bool powerMode);
/// The meter's value for a batsman of aggression level 1 to 5 who has just come in.
int StartingAggression(int level);
/// Seconds for which the outcome is shown before play moves on; 0 is one frame.
float OutcomeSeconds(const Delivery& delivery);

/// Only meaningful for a batsman bowled or run out.
StumpsCase CaseAtStumps(const Delivery& delivery);
/// The incoming batsman replaces the striker and the pair then changes ends.
bool MustSwap(const Delivery& delivery);
bool NonStrikerLeaves(const Delivery& delivery);

} // namespace dm::scoring
