/*
 * Sets up the challenges: shows the stars won and the levels open, and writes the chosen challenge
 * into the game's state. Each button hands a ChallengePreset to Choose, which clears what earlier
 * play left, fills GameManager and UnlockScript, marks the challenge as selected and opens the
 * play panel. Nothing loads until LoadMiniGame, which relies on Choose having run, while
 * CancelMiniGame closes the panel again.
 */
#include "menus/MiniGamesScript.h"

#include "match/Challenges.h"
#include "platform/Platform.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "state/UnlockScript.h"

namespace dm {

/// Everything that a challenge starts from, so that it plays the same whatever came before.
struct ChallengePreset {
    struct Fixture {
        int overs;
        int venue;
        int myTeam;
        int opposition;
    };
    /// Places in the batting order, from 0.
    struct LineUp {
        // The defaults are the opening pair with nobody out. A preset lists the four in this
        // order: {0, 2, 2, 1} has places 0 and 2 batting, place 2 as the last man in and one
        // wicket down.
        int striker = 0;
        int nonStriker = 1;
        int lastManIn = 1;
        int wicketsDown = 0;
    };

    // Also serves as the preset's identity: Select compares it with each level, and WriteMatch
    // recognises the bowling challenge by it.
    bool UnlockScript::*selected;
    const char* title;
    const char* info;
    Fixture fixture;
    int targetTotal = 100; ///< Out of reach, where only the counters decide.
    int currentTotal = 0;
    int boundryTarget = 0;
    int miniTarget = 0;
    // Set to 1 or 2 by the first and second levels of the sixes, boundary and blocking challenges,
    // and left at 0 by the others.
    int diff = 0;
    bool tightLine = false;
    LineUp lineUp{};
};

namespace {

using U = UnlockScript;

constexpr const char* kTopTheScore = "You have one over to top your opponents score.";
constexpr const char* kSeeItOut =
    "See out the last remaining overs without being bowled out to salvage some pride";

// The order decides which stars a counter lights, since CheckStars gives each the next group in
// the stars list. Moving an entry shows its result under another level.
constexpr std::array kStarCounters{&U::boundryStars, &U::overStars,       &U::blockStars,
                                   &U::sixesStars,   &U::survivalStars,   &U::boundryStarsL2,
                                   &U::overStarsL2,  &U::blockStarsL2,    &U::survivalStarsL2,
                                   &U::sixesStarsL2, &U::survivalStarsL3, &U::bottleStars};
// Runs parallel to lUpButtons and locks: entry 0 frees button 0 and hides lock 0. It needs at
// least kLockedLevels entries, or at() throws.
constexpr std::array kLevelFlags{&U::superboundrysL2Unlocked, &U::superOverL2Unlocked,
                                 &U::superBlockL2Unlocked,    &U::survivalL2Unlocked,
                                 &U::survivalL3Unlocked,      &U::superSixesL2Unlocked};

void Select(bool U::*selected) {
    // Sets the one matching flag and clears all the others, so two challenges are never selected
    // together. A null pointer matches no level and clears every flag.
    for (const ChallengeLevel& level : ChallengeLevels())
        U::Instance().*level.selected = level.selected == selected;
}

// Covers the fields that a preset doesn't carry, so a cup or friendly played before can't leak
// into the challenge. The remaining ones are overwritten by WriteMatch.
void ForgetEarlierPlay(GameManager& game) {
    game.friendly = game.practice = game.loadedMatch = game.final = false;
    game.willBatAndBowl = game.hasBatted = game.hasBowled = false;
    game.oppositionLevel = game.gRulesExtras = game.innings = 0;
}

void WriteMatch(const ChallengePreset& preset, GameManager& game) {
    game.gameType = preset.fixture.overs;
    game.venue = preset.fixture.venue;
    game.myTeam = preset.fixture.myTeam;
    game.opposition = preset.fixture.opposition;
    game.targetTotal = preset.targetTotal;
    game.currentTotal = preset.currentTotal;
    game.boundryTarget = preset.boundryTarget;
    game.miniTarget = preset.miniTarget;
    game.diff = preset.diff;
    game.tightLine = preset.tightLine;
    // Bottles is the only challenge in which the player bowls. These three flags go together, and
    // playerIsBatting is their opposite.
    game.miniBowl = game.playerIsBowling = game.bowlFirst = preset.selected == &U::bottles;
    game.playerIsBatting = !game.miniBowl;
}

void WriteLineUp(const ChallengePreset::LineUp& lineUp, UnlockScript& progress) {
    progress.a = lineUp.striker;
    progress.b = lineUp.nonStriker;
    progress.usedBatsmen = lineUp.lastManIn;
    progress.outBatsmin = lineUp.wicketsDown;
}

} // namespace

void MiniGamesScript::Start() {
    GameManager& game = GameManager::Instance();
    // Both stay off while the player is only looking, and a challenge turns them on when it is
    // chosen or loaded.
    game.miniGame = game.miniBowl = false;
    game.boundrys6Hit = game.boundrysHit = game.miniTargetsHit = 0;
    // Drops the selection left by the last challenge.
    Select(nullptr);
    CheckStars();
}

/// A single star stands in the middle.
void MiniGamesScript::CheckStars() {
    const UnlockScript& progress = U::Instance();
    for (std::size_t first = 0; const auto counter : kStarCounters) {
        const int won = progress.*counter;
        // One star lights only the middle place, two light the first and the middle, and three
        // light the whole group. A counter of 0 or above 3 lights none.
        stars.at(first)->SetEnabled(won == 2 || won == 3);
        stars.at(first + 1)->SetEnabled(won >= 1 && won <= 3);
        stars.at(first + 2)->SetEnabled(won == 3);
        first += kStarsPerLevel;
    }
    starCount->SetText(fmt::format("{} / {}", TotalStars(progress), starLength));
    checkLevelUnlock();
}

void MiniGamesScript::checkLevelUnlock() {
    for (std::size_t level = 0; level < kLockedLevels; ++level) {
        const bool open = U::Instance().*kLevelFlags.at(level);
        lUpButtons.at(level)->SetInteractable(open);
        locks.at(level)->SetEnabled(!open);
    }
}

void MiniGamesScript::Choose(const ChallengePreset& preset) {
    // Runs before WriteMatch, so that the preset has the last word.
    ForgetEarlierPlay(GameManager::Instance());
    WriteMatch(preset, GameManager::Instance());
    WriteLineUp(preset.lineUp, U::Instance());
    Select(preset.selected);
    miniTitle->SetText(preset.title);
    miniInfo->SetText(preset.info);
    MiniPlayPanel->SetActive(true);
}

void MiniGamesScript::LoadMiniGame() {
    GameManager& game = GameManager::Instance();
    game.miniGame = true;
    loadingImage->SetActive(true);
    // WriteMatch set miniBowl from the preset, so the scene follows from the challenge without
    // another check.
    RequestScene(game.miniBowl ? "MiniGameBowling" : "Cricket");
}

void MiniGamesScript::CancelMiniGame() {
    GameManager& game = GameManager::Instance();
    // Undoes the two settings that would change how a match is played. The preset's other values
    // stay until they are written again.
    game.tightLine = game.miniBowl = false;
    MiniPlayPanel->SetActive(false);
}

void MiniGamesScript::SuperOverL1() {
    // The chase begins with place 1 already out, so the opener bats with place 2 against a total
    // of 16.
    Choose({.selected = &U::superOverL1,
            .title = "SUPER OVER",
            .info = kTopTheScore,
            .fixture = {.overs = 1, .venue = 1, .myTeam = 1, .opposition = 2},
            .targetTotal = 16,
            .lineUp = {0, 2, 2, 1}});
}

void MiniGamesScript::SuperOverL2() {
    // Without a line-up of its own it uses the default one: the openers are in and no wicket is
    // down.
    Choose({.selected = &U::superOverL2,
            .title = "SUPER OVER",
            .info = kTopTheScore,
            .fixture = {.overs = 1, .venue = 1, .myTeam = 4, .opposition = 5},
            .targetTotal = 20});
}

void MiniGamesScript::SuperSixL1() {
    // The target stays at the default 100, and six sixes make only 36, so boundryTarget decides.
    Choose({.selected = &U::superSixesL1,
            .title = "SUPER SIXES",
            .info = "How many sixes can you hit in one over?",
            .fixture = {.overs = 1, .venue = 1, .myTeam = 3, .opposition = 7},
            .boundryTarget = 3,
            .diff = 1});
}

void MiniGamesScript::SuperSixL2() {
    // Twelve balls hit for six give 72, still short of the default 100. The count asked for rises
    // from 3 to 7, more than double for twice the balls.
    Choose({.selected = &U::superSixesL2,
            .title = "SUPER SIXES",
            .info = "How many sixes can you hit in two overs?",
            .fixture = {.overs = 2, .venue = 1, .myTeam = 8, .opposition = 6},
            .boundryTarget = 7,
            .diff = 2});
}

void MiniGamesScript::SuperBoundrysL1() {
    Choose({.selected = &U::superboundrysL1,
            .title = "BOUNDARY FINDER",
            .info = "How many boundarys can you hit in one over?",
            .fixture = {.overs = 1, .venue = 2, .myTeam = 6, .opposition = 9},
            .boundryTarget = 3,
            .diff = 1});
}

void MiniGamesScript::SuperBoundrysL2() {
    // Has the same counts as the second level of the sixes. What sets the two apart is the
    // selected flag, together with the fixture.
    Choose({.selected = &U::superboundrysL2,
            .title = "BOUNDARY FINDER",
            .info = "How many boundarys can you hit in two overs?",
            .fixture = {.overs = 2, .venue = 1, .myTeam = 5, .opposition = 1},
            .boundryTarget = 7,
            .diff = 2});
}

void MiniGamesScript::SuperBlockL1() {
    // Asks for 4 blocks from the six balls of the over. The batsmen come from places 3 and 7
    // although no wicket counts as down.
    Choose({.selected = &U::superBlockL1,
            .title = "BLOCK IT",
            .info = "Block as many balls as you can in one over.",
            .fixture = {.overs = 1, .venue = 2, .myTeam = 7, .opposition = 2},
            .miniTarget = 4,
            .diff = 1,
            .tightLine = true,
            .lineUp = {3, 7, 7, 0}});
}

void MiniGamesScript::SuperBlockL2() {
    Choose({.selected = &U::superBlockL2,
            .title = "BLOCK IT",
            .info = "Block as many balls as you can in two overs.",
            .fixture = {.overs = 2, .venue = 3, .myTeam = 9, .opposition = 3},
            .miniTarget = 8,
            .diff = 2,
            .tightLine = true,
            .lineUp = {4, 3, 4, 0}});
}

void MiniGamesScript::SurvivalL1() {
    // At 83 of 200 the side is 117 short, and 18 balls hit for six add only 108, so lasting the
    // overs is what counts. Nine wickets are down and place 10, the last of eleven, is already
    // used, so one more wicket ends the innings.
    Choose({.selected = &U::survivalL1,
            .title = "SURVIVAL",
            .info = kSeeItOut,
            .fixture = {.overs = 3, .venue = 2, .myTeam = 10, .opposition = 4},
            .targetTotal = 200,
            .currentTotal = 83,
            .tightLine = true,
            .lineUp = {3, 9, 10, 9}});
}

void MiniGamesScript::SurvivalL2() {
    // Is 163 short with 30 balls left, more than five runs a ball. As in the first level, nine
    // wickets are down.
    Choose({.selected = &U::survivalL2,
            .title = "SURVIVAL",
            .info = kSeeItOut,
            .fixture = {.overs = 5, .venue = 3, .myTeam = 2, .opposition = 3},
            .targetTotal = 250,
            .currentTotal = 87,
            .tightLine = true,
            .lineUp = {1, 9, 10, 9}});
}

void MiniGamesScript::SurvivalL3() {
    // Ten overs with eight wickets down and place 9 as the last man in, so place 10 is still to
    // come and one wicket can be lost. That makes up for the much longer stay.
    Choose({.selected = &U::survivalL3,
            .title = "SURVIVAL",
            .info = kSeeItOut,
            .fixture = {.overs = 10, .venue = 4, .myTeam = 1, .opposition = 2},
            .targetTotal = 410,
            .currentTotal = 76,
            .tightLine = true,
            .lineUp = {2, 8, 9, 8}});
}

void MiniGamesScript::BottleBowl() {
    // Selecting bottles makes WriteMatch turn the player into the bowler, which in turn sends
    // LoadMiniGame to the bowling scene.
    Choose({.selected = &U::bottles,
            .title = "BOTTLES",
            .info = "Try and knock over as many bottles as you can in one over!",
            .fixture = {.overs = 1, .venue = 3, .myTeam = 3, .opposition = 1},
            .targetTotal = 7});
}

} // namespace dm
