#pragma once

#include "platform/scene/Persistent.h"
#include "state/TeamAtt.h"

namespace dm {

/// Holds the tables of the cup in progress, and plays the fixtures in which the player takes no part.
class SimScript : public Persistent<SimScript> {
public:
    static constexpr const char* kObjectName = "SimManager";

    TeamList groupA; ///< The table of the top eight or the league, or the ladder.
    TeamList
        playerPool; ///< The player's world trophy pool; in other cups, the two sides of a simulated play-off.
    TeamList otherPool; ///< The other world trophy pool; later, the two sides of the other semi-final.
    int round = 0;      ///< From 0; the final is round 6 (world trophy), 8 (top eight) or 16 (league).
};

} // namespace dm
