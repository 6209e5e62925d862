#pragma once

#include "state/PlayerAtt.h"

#include <vector>

namespace dm {

/// A team's cricketers, as listed in assets/data/rosters.toml.
struct Roster {
    std::vector<PlayerAtt> bowlers;
    std::vector<PlayerAtt> batters;
    std::vector<PlayerAtt> fielders;
};

/// The roster of the team with this number, 1 to 23. The first call reads the file, and throws `AssetError`
/// if it is missing or malformed.
const Roster& RosterOfTeam(int number);

} // namespace dm
