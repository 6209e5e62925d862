/*
 * Turns the roster asset into one `Roster` per team on first use and serves them from memory after
 * that. `RosterOfTeam` starts the read, which works down from the file to teams, lists and single
 * rows. The first bad value ends the whole load through `Reject`, so no partly read rosters are
 * kept.
 */
#include "state/Roster.h"

#include "platform/device/Assets.h"
#include "state/TeamNumbers.h"

#include <fmt/core.h>
#include <toml++/toml.h>

namespace dm {
namespace {

constexpr std::string_view kRosterFile = "data/rosters.toml";
constexpr std::size_t kColumns = 14;
constexpr std::size_t kBowlersInSide = 6;
constexpr std::size_t kPlayersInSide = 11;

[[noreturn]] void Reject(const toml::source_region& where, std::string_view problem) {
    throw AssetError(fmt::format("{}:{}: {}", kRosterFile, where.begin.line, problem));
}

PlayerAtt ReadPlayer(const toml::node& node) {
    const toml::array* row = node.as_array();
    if (!row || row->size() != kColumns || !row->front().is_string()) {
        Reject(node.source(), "a player is a name and thirteen numbers");
    }
    // Steps on one column before reading, so the first call takes column 1, just after the name.
    // Braced initialisers run in order, so the fields below must stay in the order of the file's
    // columns.
    auto next = [row, column = std::size_t{0}](std::string_view field, int max) mutable {
        // A cell that does not convert to an int becomes -1, which is below every range and so is
        // rejected, as a 6 for `batLevel` is.
        const int value = row->at(++column).value_or(-1);
        if (value < 0 || value > max) Reject(row->source(), fmt::format("{} must be 0 to {}", field, max));
        return value;
    };
    return {
        .name = row->front().value_or(std::string{}),
        .batLevel = next("batLevel", 5),
        .batType = next("left-handed", 1) != 0,
        .bowlType = BowlerType{next("bowlType", 4)},
        .bowlLevel = next("bowlLevel", 5),
        .isWicky = next("keeper", 1) != 0,
        .skinType = next("skinType", 4),
        .aggression = next("aggression", 6),
        .brand = next("brand", 6),
        .maxBrand = next("maxBrand", 5),
        .batWeaknessPace = next("weakness to pace", 7),
        .batWeaknessSpin = next("weakness to spin", 7),
        .beard = next("beard", 7),
        .beardColor = next("beardColor", 3),
    };
}

std::vector<PlayerAtt> ReadPlayers(const toml::node& team, std::string_view list, std::size_t fewest) {
    const toml::array* rows = team.at_path(list).as_array();
    if (!rows || rows->size() < fewest)
        Reject(team.source(), fmt::format("a team needs {} {}", fewest, list));
    std::vector<PlayerAtt> players;
    for (const toml::node& row : *rows) players.push_back(ReadPlayer(row));
    return players;
}

// A team without a `fielders` list has its batters read a second time to fill that place.
Roster ReadRoster(const toml::node& team) {
    return {
        .bowlers = ReadPlayers(team, "bowlers", kBowlersInSide),
        .batters = ReadPlayers(team, "batters", kPlayersInSide),
        .fielders = ReadPlayers(team, team.at_path("fielders") ? "fielders" : "batters", kPlayersInSide),
    };
}

std::vector<Roster> ReadRosters() try {
    const toml::table file = toml::parse(ReadAsset(kRosterFile));
    const toml::array* teams = file["team"].as_array();
    if (!teams || teams->size() != kTeamCount)
        Reject(file.source(), fmt::format("{} teams are needed", kTeamCount));
    std::vector<Roster> rosters;
    for (const toml::node& team : *teams) rosters.push_back(ReadRoster(team));
    return rosters;
} catch (const toml::parse_error& error) {
    Reject(error.source(), error.description());
}

} // namespace

const Roster& RosterOfTeam(int number) {
    // If the read throws, the static stays unset and the next call reads the file again.
    static const std::vector<Roster> rosters = ReadRosters();
    // Team 1 is at index 0. A number of 0 wraps to a huge index, and `at` throws.
    return rosters.at(number - 1);
}

} // namespace dm
