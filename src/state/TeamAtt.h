#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dm {

/// One team's row in a tournament. A cup keeps one row for each team, and its lists share them.
struct TeamAtt {
    std::string name;
    int teamNo = 0;
    int teamRank = 0;  ///< Seeding; in the ladder cup the team's rung (higher is better).
    int wPool = 0;     ///< World trophy group: 1 and 3 play in pool A, 2 and 4 in pool B.
    int winChance = 0; ///< Strength in simulated fixtures.
    int pts = 0;
    // Always 0, but part of the stored row.
    int lvl = 0;
    int lvlF = 0;
    int lvlB = 0;

    /// Negative, 0 or positive as this row stands below, level with or above `other`: by rank while the
    /// ladder cup is played, otherwise by points. Any row stands above a missing one.
    int CompareTo(const TeamAtt* other) const;

    bool operator==(const TeamAtt&) const = default;
};

/// A table, a pool or a list of opponents. Copying the list shares its rows.
using TeamList = std::vector<std::shared_ptr<TeamAtt>>;

/// The same rows, best first; level rows keep their order.
TeamList Standings(TeamList rows);

} // namespace dm
