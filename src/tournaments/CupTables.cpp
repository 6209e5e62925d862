/*
 * Builds the starting table of each cup and holds the operations on its rows. The builders create
 * new rows on each call, so points booked in one table do not reach another. A `TeamList` holds
 * shared pointers, which is why `AddPoints` can change rows through a const list and why copies of
 * a list still show the same points.
 */
#include "tournaments/CupTables.h"

#include <fmt/format.h>

#include <algorithm>

namespace dm::cups {
namespace {

TeamList Rows(std::initializer_list<TeamAtt> sides) {
    TeamList rows;
    for (const TeamAtt& side : sides) rows.push_back(std::make_shared<TeamAtt>(side));
    return rows;
}

/// New rows for these nations, in this order.
TeamList Nations(std::initializer_list<int> numbers) {
    const TeamList all = Teams();
    TeamList rows;
    for (const int number : numbers) rows.push_back(all.at(PlaceOf(all, number)));
    return rows;
}

} // namespace

// A row is: name, team number, rank, world trophy group, strength.

TeamList Teams() {
    return Rows({
        {"WEST INDIES", 8, 9, 1, 65},
        {"ENGLAND", 5, 12, 1, 75},
        {"SOUTH AFRICA", 1, 16, 1, 85},
        {"AUSTRALIA", 2, 15, 2, 90},
        {"INDIA", 3, 14, 2, 80},
        {"NEW ZEALAND", 4, 13, 2, 75},
        {"SRI LANKA", 6, 11, 1, 70},
        {"PAKISTAN", 7, 10, 2, 65},
        {"BANGLEDESH", 9, 8, 2, 55},
        {"ZIMBABWE", 10, 7, 3, 50},
        {"IRELAND", 11, 6, 4, 48},
        {"AFGHANISTAN", 12, 5, 1, 47},
        {"UAE", 13, 4, 4, 46},
        {"SCOTTLAND", 14, 3, 3, 43},
    });
}

// These rows are written out here and not taken from `Teams`, so a change there does not reach
// them. West Indies, for one, have strength 55 here and 65 there.
TeamList WPoolA() {
    return Rows({
        {"SOUTH AFRICA", 1, 16, 1, 85},
        {"SRI LANKA", 6, 16, 1, 70},
        {"WEST INDIES", 8, 16, 1, 55},
        {"ENGLAND", 5, 16, 1, 75},
        {"AFGHANISTAN", 12, 5, 1, 47},
    });
}

TeamList WPoolB() {
    return Rows({
        {"AUSTRALIA", 2, 16, 2, 90},
        {"INDIA", 3, 16, 2, 80},
        {"PAKISTAN", 7, 16, 2, 65},
        {"NEW ZEALAND", 4, 16, 2, 75},
        {"BANGLEDESH", 9, 16, 2, 55},
    });
}

TeamList T8Teams() {
    return Nations({1, 8, 3, 7, 4, 5, 6, 2});
}

TeamList APLTeams() {
    return Rows({
        {"DAYBREAK SUPERBAD", 23, 16, 1, 90},
        {"PRESIDENTS XI", 16, 9, 1, 65},
        {"MIGHTY INDIANS", 21, 14, 2, 75},
        {"ULTRA KINGS", 19, 10, 2, 65},
        {"CRAZY NIGHT SPIDERS", 17, 13, 2, 75},
        {"ROYAL CLASSY BANGERS", 22, 12, 1, 85},
        {"DARING DEVILS", 18, 11, 1, 70},
        {"RAGING ROYALS", 20, 15, 2, 80},
    });
}

std::string LevelSentenceOf(CupMode mode) {
    return fmt::format("Minimum opposition team level \u2013 {}", OppositionLevelOf(mode));
}

const char* FormatOf(CupMode mode) {
    // In the order of `CupMode`, whose value is the index.
    constexpr std::array kFormats{
        "Two pools of five, then the semi-finals and a final under lights.",
        "The eight best nations all meet once. The top three play off for the cup.",
        "Start at the foot of the ladder and beat all thirteen nations in turn.",
        "Pick a rival and settle it over three, five or seven matches.",
        "Eight sides meet twice each. The top four go into the play-offs.",
    };
    return kFormats.at(std::size_t(mode));
}

// Counts from 0 and returns the size of the list when the team is not in it. Callers that pass the
// result to `at` then get an exception; with plain indexing they must know that the team is there.
int PlaceOf(const TeamList& rows, int teamNo) {
    const auto isTeam = [teamNo](const auto& row) { return row->teamNo == teamNo; };
    return int(std::find_if(rows.begin(), rows.end(), isTeam) - rows.begin());
}

// Takes the list by value, so the caller's list keeps its length, but the rows in the result are
// the same objects.
TeamList Without(TeamList rows, int teamNo) {
    std::erase_if(rows, [teamNo](const auto& row) { return row->teamNo == teamNo; });
    return rows;
}

// A team that is not in the list is passed over silently.
void AddPoints(const TeamList& rows, int teamNo, int points) {
    for (const auto& row : rows) {
        if (row->teamNo == teamNo) row->pts += points;
    }
}

void BookQualifier(const TeamList& rows, int winner, int loser, int margin) {
    AddPoints(rows, winner, kLeaguePlayoffPoints);
    // The winner's points must be in first, since the loser's are derived from them and replace
    // what he had. If the winner now stands at 30, a margin of 2 puts the loser at 28.
    rows.at(PlaceOf(rows, loser))->pts = rows.at(PlaceOf(rows, winner))->pts - margin;
}

} // namespace dm::cups
