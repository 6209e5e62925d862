#pragma once

#include <array>

namespace dm {

// Team numbers run from 1: the nations, then the all-star side, then the league's sides.
inline constexpr int kNationCount = 14;
inline constexpr int kAllStarsTeam = 15;
inline constexpr int kFirstLeagueTeam = 16;
inline constexpr int kTeamCount = 23;

/// The level-ups that a team can buy, in one skill or in all three together.
inline constexpr int kMaxTeamLevel = 5;

/// One level for each team, at its number minus one.
using TeamLevels = std::array<int, kTeamCount>;

constexpr bool IsTeamNumber(int number) {
    return number >= 1 && number <= kTeamCount;
}

constexpr bool IsTeamLevel(int level) {
    return level >= 0 && level <= kMaxTeamLevel;
}

} // namespace dm
