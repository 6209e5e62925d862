/*
 * Turns a graded delivery and the state of the match into the weights of the batsman's outcomes.
 * `WeighOutcomes` takes a base row for the placement, then shifts it by the bend, the slow swipe,
 * the set-up value, the striker's weakness and the chase; a gift skips the bend, weakness and
 * set-up. `BiasFor` gives the chase part, and `VariationRun` gives a set-up value, so both are
 * worked out before the weighing. Only `VariationRun` remembers anything from ball to ball, so
 * each ball should be added once, in the order bowled.
 */
#include "bowling/DeliveryWeights.h"

#include "platform/scene/Random.h"

#include <cmath>

namespace dm {
namespace {

using enum DeliveryVariation;

/// A delivery that finds out a batsman with weakness `code`.
struct Exploit {
    Placement placement;
    int code;
    DeliveryVariation variation;
    /// Added to his miss and mishit weights, and taken off his six weight.
    int weaknessAdd, weaknessSub;
    // False accepts the ball at any speed; it does not demand a quick one.
    bool needsSlowBall = false;
};

constexpr Exploit kPaceExploits[] = {
    {Placement::Good, 1, InSwing, 5, 3},          {Placement::Good, 2, OutSwing, 5, 3},
    {Placement::Good, 4, Straight, 7, 7, true},   {Placement::Good, 5, OutSwing, 5, 3, true},
    {Placement::FullA, 6, Straight, 7, 7},        {Placement::FullA, 8, Straight, 7, 7, true},
    {Placement::FullB, 7, Straight, 8, 7},        {Placement::Short, 3, Straight, 8, 7},
    {Placement::OkGood, 1, InSwing, 2, 2},        {Placement::OkGood, 2, OutSwing, 2, 2},
    {Placement::OkGood, 4, Straight, 5, 3, true}, {Placement::OkGood, 5, OutSwing, 2, 2, true},
    {Placement::OkShort, 3, Straight, 5, 3},      {Placement::OkOther, 7, Straight, 5, 3},
};

constexpr Exploit kSpinExploits[] = {
    {Placement::Good, 3, Googly, 5, 3},    {Placement::Good, 4, Doosra, 5, 3},
    {Placement::FullA, 6, Googly, 5, 3},   {Placement::FullA, 2, OffBreak, 5, 3},
    {Placement::FullB, 5, Doosra, 5, 3},   {Placement::FullB, 1, LegBreak, 5, 3},
    {Placement::OkOther, 5, Doosra, 2, 2}, {Placement::OkOther, 1, LegBreak, 2, 2},
};

Exploit FindExploit(const GradedDelivery& delivery) {
    const auto matches = [&](const Exploit& exploit, int code) {
        return exploit.placement == delivery.placement && exploit.code == code &&
               exploit.variation == delivery.variation && (delivery.speed.slowBall || !exploit.needsSlowBall);
    };
    // The codes in both tables start at 1, so a striker's code of 0 matches no row.
    for (const Exploit& exploit : kPaceExploits) {
        if (matches(exploit, delivery.batweaknessPace)) return exploit;
    }
    for (const Exploit& exploit : kSpinExploits) {
        if (matches(exploit, delivery.batweaknessSpin)) return exploit;
    }
    // No match leaves both amounts at 0, so the caller can apply them without a test. The other
    // fields mean nothing then.
    return {};
}

/// The weights that the placement gives, with the parts of the bend, the slow swipe and the chase that differ
/// from one placement to the next.
OutcomeWeights PlacementWeights(Placement placement, int bend, int slow, const ChaseBias& bias) {
    const int six = bias.sixBase;
    const int four = bias.fourBase;
    // The four good areas share the default row, as gifts never get here. That row takes nothing
    // from `sixBase` or `fourBase`, so a big target does not raise his boundary weights against a
    // good ball.
    switch (placement) {
    // Miss, crap, block, poor, runs, four, six.
    case Placement::OkGood: return {25 + bend, 11, 7 + bend, 14, 42, 20 + four - bend, 25};
    case Placement::OkShort: return {25 + bend, 11, 7 + bend, 14, 42, 30 + four - bend, 25};
    case Placement::OkOther: return {18 + bend, 10, 7 + bend, 14, 42, 20 + four - bend, 35};
    case Placement::NearGood: return {12, 8, 5 + bend, 12, 42, 30 + four - bend, 35 + six};
    case Placement::Loose: return {8, 5, 5, 10, 45, 40 + four, 45 + six};
    default: return {35 + bend, 25, 10 + bend, 20 - slow, 32, 15 - bend, 15};
    }
}

OutcomeWeights GiftWeights(int slow, const ChaseBias& bias) {
    // A very slow full toss from a fast bowler has a `slow` of 12: before the bias, the miss
    // weight falls to -5 and the six weight rises to 80.
    return {.missAmount = 7 - slow - bias.gameLenghtMiss,
            .crapAmount = 2,
            .blockAmount = 2,
            .poorAmount = 5,
            .runsAmount = 18 + slow + bias.gameLenghtRuns,
            .fourAmount = 40 + slow + bias.gameLenghtRuns + bias.fourBase,
            .sixAmount = 68 + slow + bias.sixBase};
}

ChaseBias FiveOverBias(int targetTotal) {
    if (targetTotal >= 46) return {0, 0, 0, 6, 6, 6};
    return targetTotal >= 36 ? ChaseBias{0, 0, 0, 4, 4, 4} : ChaseBias{};
}

ChaseBias TenOverBias(int targetTotal) {
    if (targetTotal >= 94) return {2, 1, 1, 6, 6, 6};
    return targetTotal >= 82 ? ChaseBias{2, 1, 1, 4, 4, 4} : ChaseBias{2, 1, 1, 0, 0, 1};
}

ChaseBias T20Bias(int targetTotal, int gameLenghtDiff) {
    // Runs from 5 at level terms to 8 at the largest advantage. A difference of 2 and a target of
    // 160 give {7, 2, 2, 5, 5, 7}.
    const int runs = gameLenghtDiff + 5;
    if (targetTotal >= 180) return {runs, 2, 2, 7, 7, 9};
    if (targetTotal >= 154) return {runs, 2, 2, 5, 5, 7};
    return targetTotal >= 134 ? ChaseBias{runs, 2, 2, 2, 2, 4} : ChaseBias{runs, 2, 2, 1, 1, 2};
}

/// The range of a set-up value, both ends included.
struct Surprise {
    int least, most;
};

constexpr int kShortestRun = 3;
constexpr Surprise kAfterShortestRun{-10, -7};
constexpr Surprise kAfterLongerRun{-15, -10};

// The variations that `VariationOf` gives for a negative curve are 1 and those for a positive one
// are -1, so swing and spin can be compared.
int SideOf(DeliveryVariation variation) {
    if (variation == OutSwing || variation == OffBreak || variation == Googly) return 1;
    return variation == InSwing || variation == LegBreak || variation == Doosra ? -1 : 0;
}

} // namespace

ChaseBias BiasFor(int gameLenght, int targetTotal, int gameLenghtDiff) {
    if (gameLenght <= 3) return {};
    if (gameLenght == 5) return FiveOverBias(targetTotal);
    // A length above 3 that is neither 5 nor 10 takes the twenty-over tiers.
    return gameLenght == 10 ? TenOverBias(targetTotal) : T20Bias(targetTotal, gameLenghtDiff);
}

int BendSteps(float curve, int steps) {
    // The sign is dropped: on a scale of 5, bends of 0.44 and -0.44 both give 2.
    return std::abs(RoundToInt(curve * static_cast<float>(steps)));
}

OutcomeWeights WeighOutcomes(const GradedDelivery& delivery, const ChaseBias& bias) {
    const int slow = delivery.speed.poorSwypeSpeed;
    if (IsGift(delivery.placement)) return GiftWeights(slow, bias);

    const int addCurve = BendSteps(delivery.curve, 5);
    const Exploit exploit = FindExploit(delivery);
    OutcomeWeights weights = PlacementWeights(delivery.placement, addCurve, slow, bias);
    // Take an in-swinger of curve 0.6 in the good area, to a striker of pace code 1, with no bias,
    // set-up or slow swipe. The bend is 3 steps, so six goes from 15 to 9, while miss ends at 35 +
    // 3 + 5 = 43.
    weights.sixAmount += delivery.setupAttempt + slow - addCurve - exploit.weaknessSub;
    weights.fourAmount += delivery.setupAttempt + slow;
    weights.runsAmount += delivery.setupAttempt + slow + bias.gameLenghtRuns + bias.runsBase;
    weights.poorAmount += addCurve;
    weights.crapAmount += addCurve + exploit.weaknessAdd - slow - bias.gameLenghtCrap;
    weights.missAmount += exploit.weaknessAdd - slow - bias.gameLenghtMiss;
    return weights;
}

int VariationRun::Add(DeliveryVariation variation) {
    const int newSide = SideOf(variation);
    // The old length must be read before the next line overwrites it; 0 means that the run goes
    // on.
    const int endedRun = newSide == side ? 0 : length;
    length = newSide == side ? length + 1 : 1;
    side = newSide;
    // A straight ball ends a run without surprising him, and the run is then lost: three
    // in-swingers, a straight ball and an out-swinger score 0 throughout. Straight balls form runs
    // of their own, which a moving ball can break.
    if (newSide == 0 || endedRun < kShortestRun) return 0;
    // The surprise ball is not counted in the next run, so three more like it are needed before
    // another change pays.
    Clear();
    const Surprise surprise = endedRun == kShortestRun ? kAfterShortestRun : kAfterLongerRun;
    // The range includes `most`, hence the added 1. An out-swinger after three in-swingers draws
    // from -10 to -7, and after four or more from -15 to -10.
    return RandomInt(surprise.least, surprise.most + 1);
}

} // namespace dm
