#include "playtest/Innings.h"
#include "playtest/Modes.h"

#include "state/GameManager.h"
#include "state/TeamNumbers.h"
#include "state/Venues.h"

namespace dm::playtest {
namespace {

/// Fills in what the menu would, with teams and venue drawn from the seed, and loads the first innings.
void StartFriendly(Bot& bot, bool bats, bool bowls) {
    GameManager& game = GameManager::Instance();
    game.gameType = bot.options.overs;
    game.myTeam = bot.random.Int(1, kTeamCount + 1);
    game.opposition = bot.random.Int(1, kTeamCount + 1);
    game.venue = bot.random.Int(0, kVenueCount);
    game.fieldSkill = 0.38F; // what the first launch sets
    game.willBatAndBowl = bats && bowls;
    game.playerIsBatting = bats;
    game.playerIsBowling = game.bowlFirst = bowls && (!bats || bot.random.Chance(0.5F));
    Engine::Current().LoadScene(game.playerIsBowling ? "CricketBowling" : "Cricket");
}

} // namespace

void PlayBatting(Run& run) {
    StartFriendly(run.bot, true, false);
    run.report(PlayInnings(run.bot));
}

void PlayBowling(Run& run) {
    StartFriendly(run.bot, false, true);
    run.report(PlayInnings(run.bot));
}

void PlayMatch(Run& run) {
    StartFriendly(run.bot, true, true);
    run.report(PlayInnings(run.bot));
    StartSecondInnings(run.bot);
    run.report(PlayInnings(run.bot));
}

} // namespace dm::playtest
