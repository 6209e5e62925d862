/*
 * Either takes up a saved cup or draws fresh teams and opens the team panel, then leads on into
 * the tournament script. The steps share the state in GameManager, above all cupMode, which must
 * be set before they run because nearly every choice here depends on it. CheckCupSaves makes the
 * split: a cup in progress is loaded and offered, and ResumeCup then enters its saved scene, while
 * otherwise the teams are drawn and shown.
 */
#include "menus/MainMenuScript.h"
#include "platform/Platform.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/SaveWaits.h"
#include "state/TeamNumbers.h"
#include "tournaments/CupProgress.h"
#include "tournaments/CupTables.h"
#include "tournaments/TournamentScript.h"

// The menu's side of a cup: the offer to resume a saved one, the drawn teams and the way into the cup.
namespace dm {
namespace {

constexpr int kWorldTrophyPresets = 10;

// The upper argument is one past the last team wanted, so ten presets are asked for as 1 to 11.
// Modes without a case of their own draw from the nations.
int DrawTeamFor(CupMode mode) {
    switch (mode) {
    case CupMode::WorldTrophy: return RandomInt(1, kWorldTrophyPresets + 1);
    case CupMode::TopEight: return RandomInt(1, cups::kTopEightSides + 1);
    case CupMode::Apl: return RandomInt(kFirstLeagueTeam, kTeamCount + 1);
    default: return RandomInt(1, kNationCount + 1);
    }
}

} // namespace

void MainMenuScript::StartCheckSaves() {
    DataManager::Instance().checkForSaves();
    CheckCupSaves();
}

void MainMenuScript::CheckCupSaves() {
    GameManager& game = GameManager::Instance();
    if (game.CupInProgress(game.cupMode)) {
        // Must come before LoadCup, since clearing afterwards would throw away the progress just
        // read.
        cups::ClearProgress();
        DataManager::Instance().LoadCup(game.cupMode);
        progressOption->SetActive(true);
    } else {
        // Drawn before the window opens, because the panel marks the current teams as it appears.
        RandTornTeam();
        PickSingleOrDoubleTeamsWindow();
    }
}

void MainMenuScript::RandTornTeam() {
    GameManager& game = GameManager::Instance();
    game.myTeam = DrawTeamFor(game.cupMode);
    // A series is set up with two chosen sides, so it is the one cup that needs an opponent here.
    if (game.cupMode == CupMode::Series) game.opposition = DrawTeamFor(game.cupMode);
}

void MainMenuScript::StartResumeCup() {
    StartRoutine(ResumeCup());
}

Routine MainMenuScript::ResumeCup() {
    loadingImage->SetActive(true);
    co_await Seconds{0.5};
    co_await WhileLoading();
    RequestScene(DataManager::Instance().savedScene);
}

void MainMenuScript::DeclineResume() {
    progressOption->SetActive(false);
    LoadedGame(false);
}

void MainMenuScript::LoadedGame(bool result) {
    // Runs whatever the result is, so a call placed after LoadCup drops the loaded progress.
    cups::ClearProgress();
    GameManager::Instance().loadedMatch = result;
    GameManager::Instance().practice = false;
}

void MainMenuScript::PickSingleOrDoubleTeamsWindow() {
    // Hides the resume offer and marks the match as not loaded before the team panel opens.
    DeclineResume();
    GameManager::Instance().cupMode == CupMode::Series ? PickTeams() : PickTeamsSingle();
}

void MainMenuScript::ShowCupTeams() {
    const CupMode mode = GameManager::Instance().cupMode;
    T8STeams->SetActive(mode == CupMode::TopEight);
    APLTeamsSingle->SetActive(mode == CupMode::Apl);
    STeams->SetActive(mode != CupMode::TopEight && mode != CupMode::Apl);
}

void MainMenuScript::poolPanelCupMode() {
    // Pools are chosen in the World Trophy alone, and the other cups skip that panel and go
    // straight on.
    if (GameManager::Instance().cupMode != CupMode::WorldTrophy) return LoadTournamentScene();
    tournScript->WorldT20Pools();
    TournPoolSelect();
}

void MainMenuScript::LoadTournamentScene() {
    switch (GameManager::Instance().cupMode) {
    case CupMode::WorldTrophy: return tournScript->WorldT20();
    case CupMode::TopEight: return tournScript->Top8();
    case CupMode::RuleThemAll: return tournScript->RuleThemAll();
    case CupMode::Series: return tournScript->Series();
    case CupMode::Apl: return tournScript->APL();
    }
}

} // namespace dm
