/*
 * Builds the table that ties each member of the save record to the game fields behind it. `Member`
 * and `SharedWithSeries` make most entries through `Bind`, which wraps a pointer to a manager's
 * field in a capture and a restore function; `ToStored` and `FromStored` convert between the
 * field's type and the stored variant. `BindingIn` then selects the binding for one file, whose
 * capture reads the field and whose restore writes it. The table also supplies the codec with
 * names and types, and the codec matches values to it by position.
 */
#include "state/SaveMembers.h"

#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/UnlockScript.h"
#include "state/Venues.h"
#include "tournaments/SimScript.h"

#include <algorithm>

namespace dm {
namespace {

// Each of these is a set with one bit, placed by the file's position in `SaveFile`. `Stats` has
// the value 5, so `kStats` is 1 << 5 = 32. Sets are joined with `|` and tested with `&`.
constexpr SaveFiles kStats = Only(SaveFile::Stats);
constexpr SaveFiles kMiniGames = Only(SaveFile::MiniGames);
constexpr SaveFiles kWorld = Only(SaveFile::WorldCup);
constexpr SaveFiles kTopEight = Only(SaveFile::TopEight);
constexpr SaveFiles kLadder = Only(SaveFile::RuleCup);
constexpr SaveFiles kSeries = Only(SaveFile::Series);
constexpr SaveFiles kLeague = Only(SaveFile::Apl);
// Every cup but the series: 1 | 2 | 4 | 16 = 23. The series' bit, 8, is left out so that a member
// can carry one binding for these cups and a second one for the series without the two
// overlapping.
constexpr SaveFiles kTableCups = kWorld | kTopEight | kLadder | kLeague;
// 23 | 8 = 31, for members that come from the same field in all five cups.
constexpr SaveFiles kCups = kTableCups | kSeries;

// Both ends of a range are included. Team numbers start at 1, so 0 is outside, although 0 is the
// blank of an integer member: a blank need not lie within its member's range.
constexpr ValidRange kTeamRange{1, kTeamCount};
// Venues are counted from 0, hence the minus one: with six venues the last valid index would be 5.
constexpr ValidRange kVenueRange{0, kVenueCount - 1};
constexpr ValidRange kLevelRange{0, kMaxTeamLevel};
constexpr ValidRange kOversRange{0, 20};
// Seven values, since 6 itself is accepted as well as 0.
constexpr ValidRange kBallsRange{0, 6};
// Eleven places, counted from 0.
constexpr ValidRange kBattingOrderRange{0, 10};
constexpr ValidRange kStarsRange{0, 3};

// Most fields are stored as they are; cup modes and level arrays change type on the way.

template <class Field>
SaveValue ToStored(const Field& field) {
    // Compiles only for field types that the variant can hold. A team list is copied as pointers,
    // so the captured value and the game share the same rows, and a later change to a row shows in
    // both.
    return field;
}

SaveValue ToStored(CupMode mode) {
    // The variant has no alternative for the enum, so the mode travels as its number. Being an
    // exact match and not a template, this overload is preferred to the general one above.
    return static_cast<int>(mode);
}

SaveValue ToStored(const TeamLevels& levels) {
    // The copy has as many entries as the game's array, so its length is written along with it.
    return StoredLevels(levels.begin(), levels.end());
}

// The counterpart of the general `ToStored`. The value must hold exactly the field's type, as it
// does when it started from the member's blank; otherwise `std::get` throws
// `std::bad_variant_access`.
template <class Field>
void FromStored(const SaveValue& value, Field& field) {
    field = std::get<Field>(value);
}

void FromStored(const SaveValue& value, CupMode& mode) {
    // Reads the number back as an `int`, the type under which `ToStored` put it away; asking the
    // variant for the enum itself would not compile.
    mode = CupMode{std::get<int>(value)};
}

void FromStored(const SaveValue& value, TeamLevels& levels) {
    const auto& stored = std::get<StoredLevels>(value);
    // The shorter of the two lengths decides. Three stored entries set the first three slots and
    // leave the others as they were, an empty array changes nothing, and entries beyond the end of
    // the game's array are dropped.
    std::copy_n(stored.begin(), std::min(stored.size(), levels.size()), levels.begin());
}

// Makes one binding for a field of any saved manager. `Owner` is deduced from the field pointer
// and then picks the manager out of the tuple by type, so each manager type may occur there only
// once.
template <class Owner, class Field>
SaveBinding Bind(SaveFiles files, Field Owner::*field, ValidRange range) {
    // The range is only recorded here; neither function below compares a value with it. Both keep
    // a copy of the field pointer and no manager, so the binding can outlive this call and work
    // with whichever managers it is handed.
    return {files, range,
            [field](const SavedManagers& managers) { return ToStored(std::get<Owner&>(managers).*field); },
            [field](const SavedManagers& managers, const SaveValue& value) {
                // The tuple is const but holds references, so the manager it yields can still be
                // written to.
                FromStored(value, std::get<Owner&>(managers).*field);
            }};
}

template <class Owner, class Field>
SaveMember Member(std::string_view name, SaveFiles files, Field Owner::*field, ValidRange range = {}) {
    // The blank is made from a value-initialized field: 0, false, empty text or an empty list. It
    // passes through `ToStored`, so it has the same stored type as a captured value, and a cup
    // mode's blank is an `int`.
    return {name, ToStored(Field{}), {Bind(files, field, range)}};
}

/// The series keeps its counters in members that mean something else in the other files.
SaveMember SharedWithSeries(SaveMember member, int GameManager::*field, ValidRange range = {}) {
    // The added field is an `int`, so the member's own field must be stored as one too: the single
    // blank sets the type for all files. The member's first binding must not include the series,
    // because `BindingIn` would then stop there and never reach this one.
    member.bindings.push_back(Bind(kSeries, field, range));
    return member;
}

} // namespace

// The result points into this member's own vector, so it holds only while the member lives and its
// bindings are unchanged. For the entries of `SaveMembers()` that is the rest of the program.
const SaveBinding* SaveMember::BindingIn(SaveFile file) const {
    for (const SaveBinding& binding : bindings) {
        // The first binding that shares the file's bit wins. For "vCup" in the series file, the
        // first set gives 23 & 8 = 0 and is passed over; the second gives 8 & 8 = 8, so the venue
        // is used.
        if ((binding.files & Only(file)) != 0) return &binding;
    }
    // Reached for a member without bindings, such as "tempTimePlayed", and for one that belongs to
    // other files, such as "cups" in a cup's file.
    return nullptr;
}

// The names and their order are the file format: changing either makes existing saves unreadable.
// NOLINTNEXTLINE(readability-function-size): it is one table.
const std::vector<SaveMember>& SaveMembers() {
    using Game = GameManager;
    using Unlocks = UnlockScript;
    // Built once, on the first call. The text in each entry is the stored name and often differs
    // from the field: "currentScore" comes from `currentTotal` and "teamLvl" from `tmL`. Renaming
    // a field is therefore harmless to saves as long as the text stays, including spellings such
    // as "lenght". A member kept in two files from the same field needs only one binding with both
    // bits, as "totalAPoints" has with 32 | 64 = 96. The bare entries have no binding, so
    // `BindingIn` gives null for them in every file.
    static const std::vector<SaveMember> members{
        SharedWithSeries(Member("wins", kStats, &Game::wins), &Game::seriesMatchWins),
        SharedWithSeries(Member("loses", kStats, &Game::loses), &Game::seriesMatchLoses),
        Member("cups", kStats, &Game::cups),
        Member("ducks", kStats, &Game::ducks),
        Member("bestScore", kStats, &Game::bestScore),
        Member("bestBatsminName", kStats, &Game::bestBatsminName),
        Member("totalAPoints", kStats | kMiniGames, &Game::aPoints),
        Member("worldCupIP", kStats, &Game::worldCupIP),
        Member("ruleCupIP", kStats, &Game::ruleCupIP),
        Member("top8CupIP", kStats, &Game::top8CupIP),
        Member("seriesCupIP", kStats, &Game::seriesCupIP),
        Member("pMarkerHidden", kStats, &Game::pMarkerHidden),
        Member("pMarkerSpinHidden", kStats, &Game::pMarkerSpinHidden),
        Member("hardTarget", kStats, &Game::hardTarget),
        Member("normBowlSpeed", kStats, &Game::normBowlingSpeed),
        Member("fastBowlingSpeed", kStats, &Game::fastBowlingSpeed),
        Member("fieldSkill", kStats, &Game::fieldSkill),
        Member("SeriesWins", kStats, &Game::SeriesWins),
        Member("Draws", kStats, &Game::Draws),
        Member("fifties", kStats, &Game::fifties),
        Member("Hundreds", kStats, &Game::Hundreds),
        Member("BestTotal", kStats, &Game::BestTotal),
        Member("BestTotalText", kStats, &Game::BestTotalText),
        Member("firstTimeLoaded", kStats, &Game::firstTimeLoaded),
        Member("aplCupIP", kStats, &Game::aplCupIP),
        Member("bowlingDiff", kStats, &Game::bowlingDifficulty),
        Member("redos", kStats, &Unlocks::redos),
        {"totalTimePlayed", 0.0F, {}}, // Worked out by the career's save and load.
        {"tempTimePlayed", 0.0F, {}},  // Blank in every file.
        Member("rankScore", kStats, &Game::rankingScore),
        Member("gardenRules", kStats, &Game::gardenRules),
        Member("tempLvlups", kStats, &Unlocks::tempLvlups),
        Member("cupMode", kCups, &Game::cupMode),
        Member("xCup", kTableCups, &Game::xCup),
        SharedWithSeries(Member("vCup", kTableCups, &Game::vCup), &Game::venue, kVenueRange),
        Member("noDraws", kSeries, &Game::seriesMatchDraws),
        SharedWithSeries(Member("round", kWorld | kTopEight | kLeague, &SimScript::round),
                         &Game::seriesNoMatchPlayed),
        Member("lenght", kSeries, &Game::seriesLenght),
        Member("oppTeam", kSeries, &Game::oppTeam),
        Member("playerTeam", kWorld | kTopEight | kSeries | kLeague, &Game::team),
        Member("trophyWon", kCups, &Game::trophyWon),
        Member("allTeams", kTopEight | kLadder | kLeague, &SimScript::groupA),
        Member("oppTeamsSave", kTableCups, &Game::oppTeams),
        Member("playerPoolSave", kWorld | kTopEight | kLeague, &SimScript::playerPool),
        Member("otherPoolSave", kWorld, &SimScript::otherPool),
        Member("gameType", kCups, &Game::gameType),
        Member("oversBowled", kCups, &DataManager::oversBowled, kOversRange),
        Member("noOfBalls", kCups, &DataManager::noOfBalls, kBallsRange),
        Member("noOutBatsmin", kCups, &DataManager::noOutBatsmin, kBattingOrderRange),
        Member("noBatsminUsed", kCups, &DataManager::noBatsminUsed, kBattingOrderRange),
        Member("batA", kCups, &DataManager::batA, kBattingOrderRange),
        Member("batB", kCups, &DataManager::batB, kBattingOrderRange),
        Member("targetScore", kCups, &Game::targetTotal),
        Member("currentScore", kCups, &Game::currentTotal),
        Member("myTeam", kCups, &Game::myTeam, kTeamRange),
        Member("opposition", kCups, &Game::opposition, kTeamRange),
        Member("savedScene", kMiniGames | kCups, &DataManager::savedScene),
        Member("tipsViewed", kStats, &Unlocks::firstTimeTips),
        Member("aplKnockoutOne", kLeague, &Game::knockoutOne),
        Member("aplKnockout", kLeague, &Game::knockout),
        Member("hardBatting", kStats, &Game::hardBatting),
        Member("easyBatting", kStats, &Game::easyBatting),
        Member("vibrations", kStats, &Game::gameVibration),
        Member("aL2", kStats, &Unlocks::aL2),
        Member("aL3", kStats, &Unlocks::aL3),
        Member("bL2", kStats, &Unlocks::bL2),
        Member("bL3", kStats, &Unlocks::bL3),
        Member("cL2", kStats, &Unlocks::cL2),
        Member("cL3", kStats, &Unlocks::cL3),
        Member("dL2", kStats, &Unlocks::dL2),
        Member("dL3", kStats, &Unlocks::dL3),
        Member("eL2", kStats, &Unlocks::eL2),
        Member("eL3", kStats, &Unlocks::eL3),
        Member("fL2", kStats, &Unlocks::fL2),
        Member("fL3", kStats, &Unlocks::fL3),
        Member("gL2", kStats, &Unlocks::gL2),
        Member("gL3", kStats, &Unlocks::gL3),
        Member("hL2", kStats, &Unlocks::hL2),
        Member("hL3", kStats, &Unlocks::hL3),
        Member("iL2", kStats, &Unlocks::iL2),
        Member("iL3", kStats, &Unlocks::iL3),
        Member("aL4", kStats, &Unlocks::aL4),
        Member("aL5", kStats, &Unlocks::aL5),
        Member("bL4", kStats, &Unlocks::bL4),
        Member("bL5", kStats, &Unlocks::bL5),
        Member("cL4", kStats, &Unlocks::cL4),
        Member("cL5", kStats, &Unlocks::cL5),
        Member("dL4", kStats, &Unlocks::dL4),
        Member("dL5", kStats, &Unlocks::dL5),
        Member("eL4", kStats, &Unlocks::eL4),
        Member("eL5", kStats, &Unlocks::eL5),
        Member("fL4", kStats, &Unlocks::fL4),
        Member("fL5", kStats, &Unlocks::fL5),
        Member("level2available", kStats, &Unlocks::level2available),
        Member("level3available", kStats, &Unlocks::level3available),
        Member("islevel2", kStats, &Unlocks::islevel2),
        Member("islevel3", kStats, &Unlocks::islevel3),
        Member("level4available", kStats, &Unlocks::level4available),
        Member("level5available", kStats, &Unlocks::level5available),
        Member("islevel4", kStats, &Unlocks::islevel4),
        Member("islevel5", kStats, &Unlocks::islevel5),
        Member("StadiumDNight", kStats, &Unlocks::StadiumDNight),
        Member("StadiumCNight", kStats, &Unlocks::StadiumCNight),
        Member("ohYeh", kStats, &Unlocks::wootWoot),
        Member("spice", kStats, &Unlocks::garden),
        Member("stadiumE", kStats, &Unlocks::stadiumE),
        Member("teamLvl", kStats, &Unlocks::tmL, kLevelRange),
        Member("teamBatLvl", kStats, &Unlocks::tm, kLevelRange),
        Member("teamBowlLvl", kStats, &Unlocks::tmb, kLevelRange),
        Member("teamFieldLvl", kStats, &Unlocks::tmf, kLevelRange),
        Member("t", kStats, &Unlocks::t),
        Member("allStars", kStats, &Unlocks::allStars),
        Member("hundredAch", kStats, &Unlocks::hundredAch),
        Member("fiftyAch", kStats, &Unlocks::fiftyAch),
        Member("fiferAch", kStats, &Unlocks::fiferAch),
        Member("HatAch", kStats, &Unlocks::HatAch),
        Member("seriesAch", kStats, &Unlocks::seriesAch),
        Member("worldAch", kStats, &Unlocks::worldAch),
        Member("ruleAch", kStats, &Unlocks::ruleAch),
        Member("topAch", kStats, &Unlocks::topAch),
        Member("aplAch", kStats, &Unlocks::aplAch),
        Member("firstWinAch", kStats, &Unlocks::firstWinAch),
        Member("allMiniCompletedAch", kStats, &Unlocks::allMiniCompletedAch),
        Member("ultimateMiniAch", kStats, &Unlocks::ultimateMiniAch),
        Member("allTeamsAch", kStats, &Unlocks::allTeamsAch),
        Member("overStars", kMiniGames, &Unlocks::overStars, kStarsRange),
        Member("boundryStars", kMiniGames, &Unlocks::boundryStars, kStarsRange),
        Member("sixesStars", kMiniGames, &Unlocks::sixesStars, kStarsRange),
        Member("blockStars", kMiniGames, &Unlocks::blockStars, kStarsRange),
        Member("survivalStars", kMiniGames, &Unlocks::survivalStars, kStarsRange),
        Member("overStarsL2", kMiniGames, &Unlocks::overStarsL2, kStarsRange),
        Member("boundryStarsL2", kMiniGames, &Unlocks::boundryStarsL2, kStarsRange),
        Member("sixesStarsL2", kMiniGames, &Unlocks::sixesStarsL2, kStarsRange),
        Member("blockStarsL2", kMiniGames, &Unlocks::blockStarsL2, kStarsRange),
        Member("survivalStarsL2", kMiniGames, &Unlocks::survivalStarsL2, kStarsRange),
        Member("survivalStarsL3", kMiniGames, &Unlocks::survivalStarsL3, kStarsRange),
        Member("superOverL2Unlocked", kMiniGames, &Unlocks::superOverL2Unlocked),
        Member("superSixesL2Unlocked", kMiniGames, &Unlocks::superSixesL2Unlocked),
        Member("superboundrysL2Unlocked", kMiniGames, &Unlocks::superboundrysL2Unlocked),
        Member("superBlockL2Unlocked", kMiniGames, &Unlocks::superBlockL2Unlocked),
        Member("survivalL2Unlocked", kMiniGames, &Unlocks::survivalL2Unlocked),
        Member("survivalL3Unlocked", kMiniGames, &Unlocks::survivalL3Unlocked),
        Member("bottleStars", kMiniGames, &Unlocks::bottleStars, kStarsRange),
        {"playerBowling", false, {}}, // Blank in every file.
        Member("playerIsBowling", kCups, &Game::playerIsBowling),
        Member("playerIsBatting", kCups, &Game::playerIsBatting),
        Member("willBowl", kCups, &Game::willBatAndBowl),
        Member("hasBowled", kCups, &Game::hasBowled),
        Member("hasBatted", kCups, &Game::hasBatted),
        Member("bowlFirst", kCups, &Game::bowlFirst),
        Member("bestFiguresWickets", kStats, &Game::BestBowlerWickets),
        Member("bestFigBowlerName", kStats, &Game::BowlerNameText),
        Member("bestFiguresRuns", kStats, &Game::BestBowlerRuns),
        Member("hattricks", kStats, &Game::hatTricks),
        Member("fiveFers", kStats, &Game::fivers),
        Member("maidens", kStats, &Game::maidenOvers),
        Member("bowlingPlans", kStats, &Game::bowlingPlans),
        Member("innings", kCups, &Game::innings),
    };
    // Each call returns the same vector, so references to its entries and pointers from
    // `BindingIn` stay usable between calls.
    return members;
}

} // namespace dm
