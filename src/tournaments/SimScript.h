#pragma once

#include "platform/scene/Persistent.h"
#include "state/TeamAtt.h"

namespace dm {

/// Holds the tables of the cup in progress, and plays the fixtures in which the player takes no part. A round
/// check takes half a second a fixture and ends with one of the two events; in a round that its cup does not
/// have, it does nothing.
class SimScript : public Persistent<SimScript> {
public:
    static constexpr const char* kObjectName = "SimManager";

    /// The rest of the player's round has been played, while his match scene is still open.
    static inline Event SimDone;
    /// What the between-matches screen asked for has been played.
    static inline Event OtherSimDone;

    /// Empties the tables and goes back to round 0.
    void SimReset();

    // Once the player's own result is booked; these end with `SimDone`.
    void PlayerWCRoundCheck();
    void PlayerT8RoundCheck();
    void PlayerAPLRoundCheck();

    // These end with `OtherSimDone`.
    /// The other pool's round, or the other semi-final.
    void otherWCRoundCheck();
    /// The play-off between the two sides of `playerPool`.
    void OtherT8RoundCheck();
    void SecondAplPlayoffCheck();

    /// The table of the top eight or the league, or the ladder.
    TeamList groupA;
    /// The player's world trophy pool; in other cups, the two sides of a simulated play-off.
    TeamList playerPool;
    /// The other world trophy pool; later, the two sides of the other semi-final.
    TeamList otherPool;
    int round = 0; ///< From 0; the final is round 6 (world trophy), 8 (top eight) or 16 (league).

private:
    void FirstAplPlayoffCheck();
    void SkipToFinal();

    Routine PlayerPoolRound();
    Routine OtherPoolRound();
    Routine TableRound(int pairingRow);
    Routine KnockOutOne();
    Routine FirstKnockOutApl();
    Routine PlayOffForFinal(int points);
    Routine SaveNextRound();
};

} // namespace dm
