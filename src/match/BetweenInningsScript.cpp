/*
 * Shows the card of the innings break, with the side that has just batted and the target total,
 * and on request writes the scores again before saving the game.
 */
#include "match/BetweenInningsScript.h"

#include "platform/ui/Text.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/Teams.h"

namespace dm {

void BetweenInningsScript::Start() {
    const GameManager& game = GameManager::Instance();
    // While the player bowls, it is the other side that bats.
    justBattedTeam->SetText(game.playerIsBowling ? game.oppTeam : game.team);
    battingTeamScore->SetNumber(game.targetTotal);
    ScoreCard();
}

void BetweenInningsScript::ScoreCard() {
    scoreSheet.WriteNames(*FindByTag<Teams>("TeamsTag"));
    scoreSheet.WriteScores();
}

void BetweenInningsScript::StartSaveInnings() {
    scoreSheet.WriteScores();
    SaveInnings();
}

void BetweenInningsScript::SaveInnings() {
    DataManager& data = DataManager::Instance();
    // The reset comes first, so that either kind of save is made after it.
    data.ResetResumeCounters();
    if (GameManager::Instance().friendly)
        data.SaveStats();
    else
        data.SaveCupAtInningsBreak();
}

} // namespace dm
