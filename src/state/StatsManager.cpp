/*
 * Copies the career's figures from the game manager into the panel's text fields. The panel holds
 * a snapshot: a figure that changes later shows only after `CheckStats` runs again.
 */
#include "state/StatsManager.h"

#include "platform/ui/Text.h"
#include "state/GameManager.h"

#include <fmt/core.h>

namespace dm {

// Every text reference is used without a check, so all must be set before `Start` runs.
void StatsManager::CheckStats() {
    const GameManager& game = GameManager::Instance();
    bestBatsminText->SetText(game.bestBatsminName);
    bestScoreText->SetNumber(game.bestScore);
    winsText->SetNumber(game.wins);
    losesText->SetNumber(game.loses);
    DucksText->SetNumber(game.ducks);
    CupsText->SetNumber(game.cups);
    SeriesWins->SetNumber(game.SeriesWins);
    Draws->SetNumber(game.Draws);
    fifties->SetNumber(game.fifties);
    Hundreds->SetNumber(game.Hundreds);
    BestTotal->SetNumber(game.BestTotal);
    BestTotalText->SetText(game.BestTotalText);
    BowlerNameText->SetText(game.BowlerNameText);
    // Wickets come before runs.
    BowlerWicketsText->SetText(fmt::format("{}/{}", game.BestBowlerWickets, game.BestBowlerRuns));
    HatTricks->SetNumber(game.hatTricks);
    Fivers->SetNumber(game.fivers);
    Maidens->SetNumber(game.maidenOvers);
}

} // namespace dm
