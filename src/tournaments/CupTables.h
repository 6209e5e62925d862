#pragma once

#include "state/CupMode.h"
#include "state/TeamAtt.h"

// The sides of each cup, and how rows are found in a table.
namespace dm::cups {

// Each call makes new rows without points, in the order in which the player meets them.
TeamList Teams(); ///< The fourteen nations.
TeamList WPoolA();
TeamList WPoolB();
TeamList T8Teams();
TeamList APLTeams();

constexpr const char* TitleOf(CupMode mode) {
    return std::array{"WORLD TROPHY", "TOP 8", "RULE THEM ALL", "SERIES", "APL"}.at(std::size_t(mode));
}

/// The team level that the computer's sides play at, if they have not been raised higher.
constexpr int OppositionLevelOf(CupMode mode) {
    return std::array{5, 3, 4, 2, 2}.at(std::size_t(mode));
}

std::string LevelSentenceOf(CupMode mode);
/// How the cup is played, in a sentence.
const char* FormatOf(CupMode mode);

/// They are the teams with the lowest numbers.
inline constexpr int kTopEightSides = 8;

/// What a win in the cup's table is worth.
constexpr int WinPoints(CupMode mode) {
    return mode == CupMode::Apl ? 2 : 3;
}
/// Lifts the winners of the league's first play-offs clear of the rest of the table.
inline constexpr int kLeaguePlayoffPoints = 20;

/// The team's index in the list, or the list's size if it has no row there.
int PlaceOf(const TeamList& rows, int teamNo);
/// The same rows, less that team's.
TeamList Without(TeamList rows, int teamNo);
/// Does nothing if the team has no row.
void AddPoints(const TeamList& rows, int teamNo, int points);
/// Books a league qualifier: the winner goes to the top, and the loser follows him `margin` points behind.
void BookQualifier(const TeamList& rows, int winner, int loser, int margin);

} // namespace dm::cups
