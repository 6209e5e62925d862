/*
 * Sets up a friendly without going through the menu: Draw takes one from the bot's random stream,
 * and Load writes it into the shared GameManager before loading the innings scene.
 */
#include "playtest/Friendly.h"

#include "platform/Engine.h"
#include "state/GameManager.h"
#include "state/TeamNumbers.h"
#include "state/Venues.h"

namespace dm::playtest {

Friendly Friendly::Draw(Bot& bot, Duty duty) {
    // The braces evaluate their entries in order, so moving a draw changes the friendly that a
    // seed gives. The toss is drawn only for Duty::Both.
    return {
        .overs = bot.options.overs,
        .myTeam = bot.random.Int(1, kTeamCount + 1),
        .opposition = bot.random.Int(1, kTeamCount + 1),
        .venue = bot.random.Int(0, kVenueCount),
        .duty = duty,
        .bowlFirst = duty == Duty::Both ? bot.random.Chance(0.5F) : duty == Duty::Bowl,
    };
}

void Friendly::Load() const {
    GameManager& game = GameManager::Instance();
    game.gameType = overs;
    game.myTeam = myTeam;
    game.opposition = opposition;
    game.venue = venue;
    game.willBatAndBowl = duty == Duty::Both;
    game.playerIsBatting = duty != Duty::Bowl;
    game.playerIsBowling = game.bowlFirst = bowlFirst;
    game.hasBatted = game.hasBowled = false;
    game.innings = game.currentTotal = 0;
    Engine::Current().LoadScene(bowlFirst ? "CricketBowling" : "Cricket");
}

} // namespace dm::playtest
