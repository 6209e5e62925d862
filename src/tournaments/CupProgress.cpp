/*
 * Clears, classifies and closes the state of the current cup, which is spread over `SimScript`,
 * `GameManager` and `DataManager`. `IsKnockOutMatch` judges by the round of the match just played,
 * so `BookCupMatch` asks it before calling the simulator's round check.
 */
#include "tournaments/CupProgress.h"

#include "state/DataManager.h"
#include "state/GameManager.h"
#include "tournaments/CupStages.h"
#include "tournaments/SimScript.h"

namespace dm::cups {

void ClearProgress() {
    SimScript::Instance().SimReset();
    DataManager::Instance().ResetResumeCounters();
    GameManager& game = GameManager::Instance();
    game.OppTeamsReset();
    game.loadedMatch = game.final = game.knockout = game.knockoutOne = game.knockOutLost = false;
    game.xCup = game.finalOpp = game.innings = game.targetTotal = game.currentTotal = game.tempPoints = 0;
    game.seriesNoMatchPlayed = game.seriesMatchWins = game.seriesMatchLoses = game.seriesMatchDraws = 0;
    game.FinalOppName.clear();
}

bool IsKnockOutMatch() {
    const GameManager& game = GameManager::Instance();
    const int round = SimScript::Instance().round;
    switch (game.cupMode) {
    case CupMode::WorldTrophy: return round == kWorldSemiFinalRound;
    case CupMode::TopEight: return round == kTopEightPlayoffRound;
    // The qualifier is left out because its loser plays again. In the second play-off round
    // `knockout` is false, so the round itself has to decide.
    case CupMode::Apl: return game.knockout || round == kLeagueSecondPlayoffRound;
    default: return false;
    }
}

void Conclude() {
    GameManager& game = GameManager::Instance();
    DataManager& data = DataManager::Instance();
    // Cleared before the save, so that the saved career no longer lists the cup.
    game.CupInProgress(game.cupMode) = false;
    const bool concluded = data.SaveStats();
    data.SaveMG();
    // A career that could not be saved still has the cup in progress, which its file must stay to resume.
    if (concluded) data.RemoveCup(game.cupMode);
}

} // namespace dm::cups
