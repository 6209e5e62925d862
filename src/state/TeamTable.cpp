/*
 * Keeps two constant tables, one of names, kit paths and skill bases and one of run ranges, and
 * hands out rows by team number. Numbers start at 1 and rows at 0, so both lookups subtract one.
 * The first table has a row for each team, while in the second the league's sides share the last
 * row. Nothing here changes at run time, so the references returned stay valid for the whole
 * program.
 */
#include "state/TeamTable.h"

#include <algorithm>

namespace dm {
namespace {

// A row's place is its team number minus one, so rows can't be reordered without renumbering the
// teams. The three bases stand in the order bowling, fielding, batting: Scotland, number 14, bowl
// at 80, field at 74 and bat at 54.
constexpr std::array<TeamInfo, kTeamCount> kTeams{{
    {"SOUTH AFRICA", "Textures/KitSA", {84, 84, 84}},
    {"AUSTRALIA", "Textures/KitAus", {82, 84, 82}},
    {"INDIA", "Textures/KitIndia", {86, 82, 84}},
    {"NEW ZEALAND", "Textures/KitNZ", {80, 86, 80}},
    {"ENGLAND", "Textures/KitEng", {82, 82, 84}},
    {"SRI LANKA", "Textures/KitSL", {74, 74, 76}},
    {"PAKISTAN", "Textures/KitPAK", {78, 72, 74}},
    {"WEST INDIES", "Textures/KitWI", {78, 80, 80}},
    {"BANGLADESH", "Textures/KitBAN", {76, 74, 72}},
    {"ZIMBABWE", "Textures/KitZIM", {66, 68, 68}},
    {"IRELAND", "Textures/KitIRL", {62, 66, 64}},
    {"AFGHANISTAN", "Textures/KitAFG", {68, 62, 68}},
    {"UAE", "Textures/KitUAE", {58, 56, 58}},
    {"SCOTLAND", "Textures/KitSCT", {80, 74, 54}},
    {"ALL STARS", "Textures/KitAllStars", {96, 92, 94}},
    {"PRESIDENTS XI", "Textures/KitKXI", {80, 74, 82}},
    {"CRAZY NIGHT SPIDERS", "Textures/KitKKR", {80, 76, 78}},
    {"DARING DEVILS", "Textures/KitDD", {78, 74, 78}},
    {"ULTRA KINGS", "Textures/KitCSK", {84, 78, 80}},
    {"RAGING ROYALS", "Textures/KitRR", {80, 76, 80}},
    {"MIGHTY INDIANS", "Textures/KitMI", {78, 78, 76}},
    {"ROYAL CLASSY BANGERS", "Textures/KitRCB", {76, 76, 82}},
    {"DAYBREAK SUPERBAD", "Textures/KitSH", {82, 78, 82}},
}};

// One row for each nation and the all-stars, then one that the league's sides share.
// Super over; 5 overs, normal and hard; 10 overs; 20 overs.
constexpr std::array<TeamTargets, kFirstLeagueTeam> kTargets{{
    {{12, 22}, {{37, 52}, {52, 65}}, {{72, 93}, {88, 111}}, {{140, 185}, {175, 205}}},
    {{12, 20}, {{37, 52}, {52, 71}}, {{72, 93}, {88, 111}}, {{140, 185}, {175, 205}}},
    {{12, 20}, {{37, 52}, {52, 71}}, {{72, 93}, {88, 111}}, {{140, 185}, {175, 205}}},
    {{12, 20}, {{37, 52}, {52, 71}}, {{72, 93}, {88, 111}}, {{140, 175}, {175, 202}}},
    {{12, 20}, {{37, 52}, {52, 71}}, {{72, 93}, {88, 111}}, {{140, 175}, {175, 202}}},
    {{10, 18}, {{37, 52}, {52, 71}}, {{60, 85}, {83, 103}}, {{135, 171}, {172, 200}}},
    {{10, 18}, {{37, 49}, {48, 68}}, {{60, 85}, {83, 103}}, {{135, 171}, {172, 200}}},
    {{10, 18}, {{37, 52}, {52, 71}}, {{72, 93}, {88, 111}}, {{140, 175}, {175, 202}}},
    {{10, 18}, {{35, 49}, {49, 68}}, {{60, 85}, {83, 101}}, {{135, 168}, {169, 200}}},
    {{10, 18}, {{32, 45}, {45, 68}}, {{55, 85}, {80, 100}}, {{125, 165}, {166, 195}}},
    {{9, 16}, {{32, 45}, {45, 68}}, {{55, 80}, {80, 100}}, {{125, 165}, {166, 195}}},
    {{9, 16}, {{32, 45}, {45, 68}}, {{60, 85}, {80, 100}}, {{125, 165}, {166, 191}}},
    {{9, 16}, {{29, 45}, {45, 68}}, {{55, 80}, {80, 100}}, {{125, 165}, {166, 191}}},
    {{9, 16}, {{29, 45}, {45, 68}}, {{55, 79}, {80, 100}}, {{125, 165}, {166, 191}}},
    {{13, 22}, {{45, 60}, {62, 71}}, {{87, 95}, {98, 121}}, {{165, 185}, {189, 216}}},
    {{10, 18}, {{35, 49}, {49, 68}}, {{60, 85}, {83, 101}}, {{135, 168}, {169, 200}}},
}};

} // namespace

const TeamInfo& TeamByNumber(int number) {
    // `at` throws std::out_of_range for 0 or for a number above 23, so callers must pass a valid
    // team number.
    return kTeams.at(number - 1);
}

const TeamTargets& TargetsOfTeam(int number) {
    // Numbers from 16 up all land on index 15, the league's shared row: 16 and 23 both give a
    // super over range of 10 to 18. A number below 1 throws.
    return kTargets.at(std::min(number, kFirstLeagueTeam) - 1);
}

} // namespace dm
