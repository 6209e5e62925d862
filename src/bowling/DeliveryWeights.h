#pragma once

#include "bowling/AiShotOutcome.h"
#include "bowling/DeliveryGrade.h"

namespace dm {

/// How the length of the match and the size of his target tilt the computer batsman's weights.
struct ChaseBias {
    int gameLenghtRuns = 0, gameLenghtCrap = 0, gameLenghtMiss = 0;
    int sixBase = 0, fourBase = 0, runsBase = 0;
};

/// `gameLenghtDiff`, 0 to 3, is the bowling side's advantage in level; it counts over twenty overs only.
ChaseBias BiasFor(int gameLenght, int targetTotal, int gameLenghtDiff);

/// The player's delivery, as it bears on the batsman's chances.
struct GradedDelivery {
    Placement placement = Placement::Loose;
    DeliveryVariation variation = DeliveryVariation::Straight;
    SpeedGrade speed;
    float curve = 0;
    /// 0, or negative for a change of variation that the balls before have set up.
    int setupAttempt = 0;
    /// The striker's weakness codes; 0 for none.
    int batweaknessPace = 0, batweaknessSpin = 0;
};

/// The computer batsman's chances against the delivery. Weights are not clamped, so some may be negative.
OutcomeWeights WeighOutcomes(const GradedDelivery& delivery, const ChaseBias& bias);

/// The size of a bend on a scale of 0 to `steps`.
int BendSteps(float curve, int steps);

/// Counts balls in a row that move the same way: after three or more, one that moves otherwise surprises
/// the batsman.
class VariationRun {
public:
    /// Adds a ball and returns its set-up value: 0, or the negative change to the batsman's scoring weights.
    int Add(DeliveryVariation variation);
    void Clear() { length = 0; }

private:
    /// -1, 0 or 1: the way along x that the run's balls move.
    int side = 0;
    int length = 0;
};

} // namespace dm
