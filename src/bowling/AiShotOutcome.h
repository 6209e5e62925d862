#pragma once

namespace dm {

/// What comes of the computer batsman's attempt at a delivery, from worst to best.
enum class AiShotOutcome { Miss, Crap, Block, Poor, Runs, Four, Six };

/// How likely each outcome is, before the batsman's own qualities count. The delivery's grade sets them; they
/// are relative, and may be negative.
struct OutcomeWeights {
    int missAmount = 0;
    int crapAmount = 0;
    int blockAmount = 0;
    int poorAmount = 0;
    int runsAmount = 0;
    int fourAmount = 0;
    int sixAmount = 0;
};

/// What batsman, bowler and the two teams add to a delivery's weights.
struct OutcomeFactors {
    bool beaten = false; ///< The batsman has failed to read the delivery.
    int batLevel = 0;
    int bowlerNonPredictability = 0;
    int slogLevel = 0;
    int slogMissLevel = 0;
    int teamLvlMoreBoundrys = 0;
    int teamLvlLessBoundrys = 0;
    int levelDiffInt = 0; ///< The batting side's level less the bowler's.
};

/// The cumulative marks that cut a roll from 1 to `totalTiming` - 1 into the seven outcomes.
struct OutcomeBands {
    static OutcomeBands Of(const OutcomeWeights& weights, const OutcomeFactors& factors);

    AiShotOutcome Outcome(int roll) const;

    int missMark = 0;
    int blockMark = 0;
    int poorMark = 0;
    int runsMark = 0;
    int fourMark = 0;
    int sixMark = 0;
    int totalTiming = 0;
};

} // namespace dm
