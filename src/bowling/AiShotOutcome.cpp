/*
 * Turns a delivery's relative weights into cumulative marks, then reads a roll against them. `Of`
 * first adjusts the weights by one of two formulas, depending on whether the batsman was beaten,
 * and `Outcome` counts how many marks the roll has reached. The floor under each adjusted weight
 * keeps the marks rising and each outcome possible, even from negative weights.
 */
#include "bowling/AiShotOutcome.h"

#include <algorithm>

namespace dm {
namespace {

OutcomeWeights WhenBeaten(const OutcomeWeights& w, const OutcomeFactors& f) {
    // A lead of 5 counts as 2 and a lead of 1 as nothing, but a deficit of 5 counts in full.
    const int halfLvlDiff = f.levelDiffInt >= 1 ? f.levelDiffInt / 2 : f.levelDiffInt;
    const int risk = f.bowlerNonPredictability + f.slogMissLevel - f.batLevel;
    const int skill = f.batLevel + halfLvlDiff - f.teamLvlLessBoundrys;
    const int placement = skill + f.teamLvlMoreBoundrys - f.slogMissLevel;
    return {.missAmount = std::max(w.missAmount + risk, 7),
            .crapAmount = std::max(w.crapAmount + risk, 2),
            .blockAmount = std::max(w.blockAmount + risk, 2),
            .poorAmount = std::max(w.poorAmount + risk, 2),
            .runsAmount = std::max(w.runsAmount + placement, 5),
            .fourAmount = std::max(w.fourAmount + placement - f.bowlerNonPredictability, 5),
            .sixAmount = std::max(w.sixAmount + skill + f.slogLevel - f.bowlerNonPredictability, 4)};
}

OutcomeWeights WhenRead(const OutcomeWeights& w, const OutcomeFactors& f) {
    const int risk = f.slogMissLevel - f.batLevel;
    const int skill = f.batLevel + f.levelDiffInt - f.teamLvlLessBoundrys + f.teamLvlMoreBoundrys;
    return {.missAmount = std::max(w.missAmount + risk, 2),
            .crapAmount = std::max(w.crapAmount + risk, 2),
            .blockAmount = std::max(w.blockAmount + risk, 2),
            .poorAmount = std::max(w.poorAmount - f.batLevel, 2),
            .runsAmount = std::max(w.runsAmount + skill - f.slogMissLevel, 5),
            .fourAmount = std::max(w.fourAmount + skill - f.slogMissLevel, 5),
            .sixAmount = std::max(w.sixAmount + skill + f.slogLevel, 4)};
}

} // namespace

OutcomeBands OutcomeBands::Of(const OutcomeWeights& weights, const OutcomeFactors& factors) {
    const OutcomeWeights adjusted =
        factors.beaten ? WhenBeaten(weights, factors) : WhenRead(weights, factors);
    OutcomeBands bands;
    bands.missMark = adjusted.missAmount;
    bands.blockMark = bands.missMark + adjusted.crapAmount;
    bands.poorMark = bands.blockMark + adjusted.blockAmount;
    bands.runsMark = bands.poorMark + adjusted.poorAmount;
    bands.fourMark = bands.runsMark + adjusted.runsAmount;
    bands.sixMark = bands.fourMark + adjusted.fourAmount;
    bands.totalTiming = bands.sixMark + adjusted.sixAmount + 1;
    return bands;
}

AiShotOutcome OutcomeBands::Outcome(int roll) const {
    // The first mark is the last roll of a miss, hence the + 1; the other marks are first rolls.
    // With a beaten batsman's weights all at their floors the marks are 7, 9, 11, 13, 18 and 23,
    // so 7 is Miss, 8 Crap, 9 Block and 23 to 27 Six.
    const int firstRolls[] = {missMark + 1, blockMark, poorMark, runsMark, fourMark, sixMark};
    return static_cast<AiShotOutcome>(
        std::ranges::count_if(firstRolls, [&](int first) { return roll >= first; }));
}

} // namespace dm
