#pragma once

// The values of `SimScript::round` at which a cup changes stage. `FinalRound` gives the last.
namespace dm::cups {

inline constexpr int kWorldSemiFinalRound = 5;
inline constexpr int kTopEightPlayoffRound = 7;
inline constexpr int kLeagueReturnRound = 7; ///< From here the sides meet for the second time.
inline constexpr int kLeagueFirstPlayoffRound = 14;
inline constexpr int kLeagueSecondPlayoffRound = 15;

// How many of a table's sides go on from it.
inline constexpr int kWorldQualifiers = 2;
inline constexpr int kTopEightQualifiers = 3;
inline constexpr int kLeagueQualifiers = 4;

} // namespace dm::cups
