/*
 * Prepares both sides of an innings on waking, and recomputes one side's figures for the levelling
 * screen. Control runs from the match set-up in GameManager to team numbers, then to levels,
 * targets, kits and players. Levels come from UnlockScript, though a cup can replace those of the
 * computer's side. The skill functions turn a base and a level into numbers, which the Apply
 * overloads store partly here and partly in GameManager. Since the levelling screen goes through
 * the same overloads, it overwrites the same fields as a match.
 */
#include "state/Teams.h"

#include "platform/device/Log.h"
#include "platform/render/Material.h"
#include "platform/scene/Random.h"
#include "state/GameManager.h"
#include "state/Roster.h"
#include "state/TeamSkills.h"
#include "state/UnlockScript.h"

#include <algorithm>

namespace dm {
namespace {

// Has one entry for each level from 0 to 5, so a level is used directly as the index.
template <class T>
using ByLevel = std::array<T, kMaxTeamLevel + 1>;

struct FieldLevels {
    int bowling;
    int fielding;
};

// What a cup's opposition level lends to a computer side that has bought fewer level-ups than that.
constexpr ByLevel<int> kCupBatting{0, 1, 1, 1, 2, 3};
constexpr ByLevel<FieldLevels> kCupFieldLevels{{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 1}}};
// By cup level: level 1 adds 2 to 4 runs and level 5 adds 7 to 11, as the upper bound is left out.
constexpr ByLevel<RunRange> kCupTargetBonus{{{0, 0}, {2, 5}, {2, 6}, {3, 8}, {5, 10}, {7, 12}}};

/// These sides' bowlers gain nothing from a cup's level until the side has bought a bowling level-up.
constexpr std::array kUnlentBowlingTeams{4, 13};

// Scotland are rated lower on the levelling screen than they play.
constexpr int kScotland = 14;
// The team table has 80, 74 and 54 for them, so only batting is the same on both.
constexpr SkillBases kScotlandShownBases{56, 60, 54};
constexpr int kScotlandShownBowlingStart = 54;

/// The levels that a cup imposes on the computer in the field, unless its own level-ups are enough.
std::optional<FieldLevels> CupFieldLevels(int levelUps, int tornLevel) {
    // A level outside 0 to 5 gives level 0 in both skills, not an empty result, so the caller
    // doesn't fall back on the side's own levels.
    if (!IsTeamLevel(levelUps) || !IsTeamLevel(tornLevel)) return FieldLevels{0, 0};
    // A side with a single level-up is the exception: cup level 1 already sets its levels, and level 2 lends
    // it fielding too.
    if (levelUps == 1 && tornLevel == 2) return FieldLevels{1, 1};
    // A tie counts only at 0 or 1. With cup level 3, a side with two level-ups gets bowling 1 and
    // fielding 1, while one with three keeps its own levels.
    if (tornLevel > levelUps || (tornLevel == levelUps && levelUps <= 1))
        return kCupFieldLevels.at(tornLevel);
    return std::nullopt;
}

/// Likewise when it bats.
std::optional<int> CupBattingLevel(int levelUps, int tornLevel) {
    if (!IsTeamLevel(levelUps) || !IsTeamLevel(tornLevel)) return 0;
    // Unlike in the field, a tie leaves the side its own level. At cup level 5 a side with four
    // level-ups bats at 3, and one with five bats at what it bought.
    if (tornLevel > levelUps) return kCupBatting.at(tornLevel);
    return std::nullopt;
}

// Points into the constant table, or is null for a match length that has no ranges.
const TeamTargets::ByDifficulty* TargetsForOvers(const TeamTargets& targets, int overs) {
    switch (overs) {
    case 5: return &targets.fiveOvers;
    case 10: return &targets.tenOvers;
    case 20: return &targets.twentyOvers;
    default: return nullptr;
    }
}

int Draw(RunRange range) {
    return RandomInt(range.min, range.max);
}

// Changes the material itself, so everything that shares it changes kit too. A material that isn't
// set is skipped.
void Dress(const MaterialRef& kit, int team) {
    if (kit) kit->texture = Texture(std::string(TeamByNumber(team).kit));
}

} // namespace

void Teams::Wake() {
    // This must come first, because every later step uses the team numbers or the indices made
    // from them. The levels must in turn be chosen before the two sides are built.
    ChooseSides();
    ChooseBowlingLevels();
    ChooseBattingLevel();
    DrawTargets();
    DressSides();
    BuildBowlingSide();
    BuildBattingSide();
}

void Teams::ChooseSides() {
    const GameManager& game = GameManager::Instance();
    // Clamping to 1 to 23 keeps the table lookups from throwing and the indices `bl` and `bt`
    // inside the level arrays: a team number of 0 becomes 1.
    bowlingTeam = std::clamp(game.playerIsBowling ? game.myTeam : game.opposition, 1, kTeamCount);
    battingTeam = std::clamp(game.playerIsBowling ? game.opposition : game.myTeam, 1, kTeamCount);
    bl = bowlingTeam - 1;
    bt = battingTeam - 1;
}

void Teams::ChooseBowlingLevels() {
    const GameManager& game = GameManager::Instance();
    const UnlockScript& unlocks = UnlockScript::Instance();
    // The player's side always keeps these bought levels. For the computer's they are the fallback
    // when the cup lends nothing.
    FieldLevels levels{unlocks.tmb[bl], unlocks.tmf[bl]};
    if (!game.playerIsBowling)
        levels = CupFieldLevels(unlocks.tmL[bl], game.oppositionLevel).value_or(levels);
    teamBowlLevel = levels.bowling;
    teamFieldLevel = levels.fielding;
}

void Teams::ChooseBattingLevel() {
    const GameManager& game = GameManager::Instance();
    const UnlockScript& unlocks = UnlockScript::Instance();
    int level = unlocks.tm[bt];
    // The computer bats when the player bowls, so the test is the reverse of the one for the
    // bowling levels.
    if (game.playerIsBowling) level = CupBattingLevel(unlocks.tmL[bt], game.oppositionLevel).value_or(level);
    teamBatLevel = level;
}

void Teams::DrawTargets() const {
    GameManager& game = GameManager::Instance();
    // The side now bowling is the one whose total has to be chased, so its row supplies the
    // ranges.
    const TeamTargets& targets = TargetsOfTeam(bowlingTeam);
    game.superOverTotal = Draw(targets.superOver);

    // When both sides bat, the first innings sets the target.
    if (game.willBatAndBowl && game.playerIsBatting) {
        // Only the first innings clears the target. The second keeps it, and both return before
        // the cup bonus and the extras could alter it.
        if (game.innings == 0) game.targetTotal = 0;
        Log(game.innings == 0 ? "target zero A" : "target zero B");
        return;
    }
    // A mini game or another match length keeps the total already in GameManager; the two
    // adjustments below still apply to it.
    if (const auto* ranges = TargetsForOvers(targets, game.gameType); ranges && !game.miniGame) {
        game.targetTotal = Draw(game.hardTarget ? ranges->hard : ranges->normal);
    }
    // South Africa's normal range for 5 overs gives 37 to 51, and cup level 5 makes that 44 to 62
    // before extras. A level outside 0 to 5 adds nothing.
    if (IsTeamLevel(game.oppositionLevel)) game.targetTotal += Draw(kCupTargetBonus.at(game.oppositionLevel));
    game.targetTotal -= game.gRulesExtras;
}

void Teams::DressSides() const {
    GameManager& game = GameManager::Instance();
    // Names go by who the player is, kits by who bowls and who bats.
    game.team = TeamByNumber(game.playerIsBowling ? bowlingTeam : battingTeam).name;
    game.oppTeam = TeamByNumber(game.playerIsBowling ? battingTeam : bowlingTeam).name;
    Dress(fieldKit, bowlingTeam);
    Dress(batKit, battingTeam);
}

void Teams::BuildBowlingSide() {
    const Roster& roster = RosterOfTeam(bowlingTeam);
    Bowlers = roster.bowlers;
    Fielders = roster.fielders;

    const SkillBases& bases = TeamByNumber(bowlingTeam).bases;
    // New Zealand have a bowling base of 80. If cup level 4 lends them bowling level 2, they still
    // bowl at 80 rather than 84, though `teamBowlLevel` stays 2.
    const bool unlent =
        std::ranges::count(kUnlentBowlingTeams, bowlingTeam) > 0 && UnlockScript::Instance().tmb[bl] == 0;
    // An empty result, from a level outside 0 to 5, leaves the earlier numbers in place.
    if (const auto skill = BowlingAt(bowlingTeam, bases.bowling, unlent ? 0 : teamBowlLevel)) Apply(*skill);
    if (const auto skill = FieldingAt(bowlingTeam, bases.fielding, teamFieldLevel)) Apply(*skill);
}

void Teams::BuildBattingSide() {
    Batters = RosterOfTeam(battingTeam).batters;
    if (const auto skill = BattingAt(battingTeam, TeamByNumber(battingTeam).bases.batting, teamBatLevel)) {
        Apply(*skill);
        // Set here and not in Apply, so the levelling screen doesn't touch it. Level 2 gives
        // 0.034.
        playerBatLevelUp = skill->timingBonus;
    }
}

void Teams::levelStatsCheck() {
    const int team = t + 1;
    // Must precede the array reads below, which don't check `t` themselves. An index outside 0 to
    // 22 changes nothing.
    if (!IsTeamNumber(team)) return;
    const SkillBases bases = team == kScotland ? kScotlandShownBases : TeamByNumber(team).bases;
    bwlLevelBase = static_cast<float>(bases.bowling);
    fieldLvlBase = static_cast<float>(bases.fielding);
    batLvlBase = static_cast<float>(bases.batting);

    const UnlockScript& unlocks = UnlockScript::Instance();
    const int bowlingStart = team == kScotland ? kScotlandShownBowlingStart : bases.bowling;
    // Uses the bought levels directly, with no cup level and no exception for unlent bowling.
    if (const auto skill = BowlingAt(team, bowlingStart, unlocks.tmb[t])) Apply(*skill);
    if (const auto skill = FieldingAt(team, bases.fielding, unlocks.tmf[t])) Apply(*skill);
    if (const auto skill = BattingAt(team, bases.batting, unlocks.tm[t])) Apply(*skill);
}

void Teams::Apply(const BowlingSkill& skill) {
    bwlLessBoundry = skill.number;
    bwlLevel = static_cast<float>(skill.number);
    bwlUpGLevel = skill.upgrade;
}

// Static because it writes only to GameManager, where the last side applied is the one that
// counts.
void Teams::Apply(const FieldingSkill& skill) {
    GameManager& game = GameManager::Instance();
    game.fieldLevel = static_cast<float>(skill.number);
    game.fieldAcc = skill.acceleration;
    game.fieldStopping = skill.stopping;
}

void Teams::Apply(const BattingSkill& skill) {
    GameManager& game = GameManager::Instance();
    game.batTeamLvl = skill.number;
    game.batMoreBoundry = skill.number;
    game.batGlanceHeight = skill.glanceHeight;
    game.moreSlog = skill.slog;
}

} // namespace dm
