#include "state/DataManager.h"
#include "state/SaveData.h"
#include "state/TeamNumbers.h"

#include <algorithm>
#include <cmath>

// Whether a decoded save can be used: the checks of a career's and a cup's members.
namespace dm {
namespace {

constexpr std::array kMatchLengths{1, 5, 10, 20};
constexpr std::array kResumeScenes{DataManager::kBattingScene, DataManager::kBowlingScene,
                                   DataManager::kBetweenMatchesScene};

/// The fewest rows that a cup's fixtures and tables reach into, and the rounds played against its opponents.
struct CupShape {
    int opponents;
    int table;
    int pools;
    int stageRounds;
};

constexpr std::array<CupShape, kCupModes.size()> kCupShapes{{
    {.opponents = 4, .table = 0, .pools = 2, .stageRounds = 5},
    {.opponents = 7, .table = 8, .pools = 0, .stageRounds = 7},
    {.opponents = 13, .table = 14, .pools = 0, .stageRounds = 0},
    {.opponents = 0, .table = 0, .pools = 0, .stageRounds = 0},
    {.opponents = 7, .table = 8, .pools = 0, .stageRounds = 14},
}};

/// Whether a single value is one that the game can use.
struct IsUsable {
    ValidRange range;

    bool operator()(bool) const { return true; }
    bool operator()(const std::string&) const { return true; }
    bool operator()(int number) const { return range.Contains(number); }
    bool operator()(float number) const { return std::isfinite(number); }
    bool operator()(const StoredLevels& levels) const {
        return levels.empty() ||
               (levels.size() >= kTeamCount && std::all_of(levels.begin(), levels.end(), *this));
    }
    bool operator()(const TeamList& rows) const {
        // Far beyond any cup's, and small enough to add to and subtract.
        constexpr ValidRange kFigures{-1'000'000, 1'000'000};
        return std::all_of(rows.begin(), rows.end(), [&](const auto& row) {
            return IsTeamNumber(row->teamNo) && kFigures.Contains(row->teamRank) &&
                   kFigures.Contains(row->pts) && kFigures.Contains(row->winChance);
        });
    }
};

/// A member's name, and whether it agrees with the rest of the record.
using Check = std::pair<std::string_view, bool>;

std::string_view FirstFailed(std::initializer_list<Check> checks) {
    for (const auto& [member, passed] : checks) {
        if (!passed) return member;
    }
    return {};
}

Check OneOf(const SaveData& record, std::string_view member, std::span<const int> choices) {
    return {member, std::count(choices.begin(), choices.end(), record.Get<int>(member)) > 0};
}

Check HasRows(const SaveData& record, std::string_view member, int fewest) {
    return {member, std::ssize(record.Get<TeamList>(member)) >= fewest};
}

Check ComesWithTeamLevels(const SaveData& record, std::string_view member) {
    return {member, record.Get<StoredLevels>("teamLvl").empty() || !record.Get<StoredLevels>(member).empty()};
}

Check RoundExists(const SaveData& record, CupMode mode) {
    const std::optional<int> last = FinalRound(mode);
    return {"round", !last || ValidRange{0, *last}.Contains(record.Get<int>("round"))};
}

/// `xCup` goes up after every match: it stands just past the list when a stage ends, and further in the
/// knock-outs. Only on the ladder, where it counts down, is it always an index.
Check NextOpponentExists(const SaveData& record, CupMode mode, const CupShape& shape) {
    const auto opponents = static_cast<int>(record.Get<TeamList>("oppTeamsSave").size());
    ValidRange range;
    if (mode == CupMode::RuleThemAll) range = {0, opponents - 1};
    if (const std::optional<int> last = FinalRound(mode)) {
        range = {0, record.Get<int>("round") < shape.stageRounds ? opponents : opponents + *last};
    }
    return {"xCup", range.Contains(record.Get<int>("xCup"))};
}

std::string_view CheckCup(const SaveData& record, CupMode mode) {
    const CupShape& shape = kCupShapes.at(static_cast<std::size_t>(mode));
    return FirstFailed({
        {"cupMode", CupMode{record.Get<int>("cupMode")} == mode},
        OneOf(record, "savedScene", kResumeScenes),
        OneOf(record, "gameType", kMatchLengths),
        HasRows(record, "oppTeamsSave", shape.opponents),
        HasRows(record, "allTeams", shape.table),
        HasRows(record, "playerPoolSave", shape.pools),
        HasRows(record, "otherPoolSave", shape.pools),
        RoundExists(record, mode),
        NextOpponentExists(record, mode, shape),
    });
}

std::string_view CheckCareer(const SaveData& record) {
    return FirstFailed({
        {"totalTimePlayed", std::isfinite(record.TotalTimePlayed())},
        ComesWithTeamLevels(record, "teamBatLvl"),
        ComesWithTeamLevels(record, "teamBowlLvl"),
        ComesWithTeamLevels(record, "teamFieldLvl"),
    });
}

} // namespace

Result<SaveData> SaveData::DecodeAs(SaveFile file, std::span<const std::uint8_t> bytes) {
    Result<SaveData> record = Decode(bytes);
    if (!record) return record;
    if (const Status usable = record->CheckAs(file); !usable) return Failure{usable.Error()};
    return record;
}

Status SaveData::CheckAs(SaveFile file) const {
    const std::string_view member = FindUnusableMember(file);
    if (member.empty()) return kDone;
    return Failure{std::string(member) + " is out of range"};
}

std::string_view SaveData::FindUnusableMember(SaveFile file) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const SaveBinding* binding = SaveMembers()[i].BindingIn(file);
        if (binding && !std::visit(IsUsable{binding->range}, values[i])) return SaveMembers()[i].name;
    }
    for (const CupMode mode : kCupModes) {
        if (file == CupFile(mode)) return CheckCup(*this, mode);
    }
    return file == SaveFile::Stats ? CheckCareer(*this)
                                   : FirstFailed({OneOf(*this, "savedScene", kResumeScenes)});
}

} // namespace dm
