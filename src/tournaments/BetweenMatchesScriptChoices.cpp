/*
 * Turns the flags `knockedOut`, `qualified`, `sim` and `final` into the player's next step: the
 * main menu, a knock-out panel, a simulated play-off or the toss. `CheckCupModes` has to set those
 * flags before a button is pressed. The ways to a match meet in `TossCheck`, which reads the venue
 * from `GameManager`, so a button that changes the venue does so first. `NextMatch` then loads the
 * scene that `playerIsBowling` asks for.
 */
#include "tournaments/BetweenMatchesScript.h"

#include "menus/InningsChoice.h"
#include "menus/SaveProgress.h"
#include "platform/Platform.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/Venues.h"
#include "tournaments/SimScript.h"

// What the buttons between two matches of a cup do, up to the toss and the next match.
namespace dm {
namespace {

constexpr float kSimulationSeconds = 1.5F;
constexpr float kSaveSeconds = 0.5F;
constexpr Vec2 kMatchGrassTiling{12, 12};

struct PitchReport {
    const char* name;
    const char* info;
};

// Indexed by `GameManager::venue`, so the rows must stay in the order of the venue numbers. A
// venue outside the table makes `at` throw in `TossCheck`.
constexpr std::array<PitchReport, kVenueCount> kPitchReports{{
    {"Greenbank Park", "Has been known to offer some assitance to bowlers later in the day but not much"},
    {"Kinglands", "Pitch Usually offers more assistance earlier in the day"},
    {"SSV Garden", "Pitch dry's up as the match go's on, making batting more difficult"},
    {"Arena", "Pitch stays pretty consistant during the day"},
    {"SSV Garden (Night)", "Pitch flattens out as tempratures cool in the evening"},
    {"Arena (Night)", "Ball skids onto the bat more as dew sets in during the evening"},
    {"Eden Oval", "Pitch stays pretty consistant throughout the day"},
}};

} // namespace

void BetweenMatchesScript::WorldCup() {
    ContinueFromTable(*WCPanelFinals, &GameManager::WPool);
}

void BetweenMatchesScript::T8Cup() {
    ContinueFromTable(*TopPanelFinals, &GameManager::WPool);
}

void BetweenMatchesScript::APLCup() {
    ContinueFromTable(*APLPanelFinals, &GameManager::APLPool);
}

// `Qualifies` sets the two flags to opposites once the table is complete. While both are false the
// table still has matches to play, so `chooseMatch` runs and the toss follows.
void BetweenMatchesScript::ContinueFromTable(SceneObject& knockOutPanel, void (GameManager::*chooseMatch)()) {
    if (knockedOut) return StartLoadMainMenu();
    if (qualified) return knockOutPanel.SetActive(true);
    (GameManager::Instance().*chooseMatch)();
    TossCheck();
}

void BetweenMatchesScript::RuleThemAll() {
    GameManager::Instance().RuleAll();
    TossCheck();
}

void BetweenMatchesScript::Series() {
    knockedOut ? StartLoadMainMenu() : TossCheck();
}

void BetweenMatchesScript::Finals() {
    GameManager::Instance().final = final;
    TossCheck();
}

void BetweenMatchesScript::T8Finals() {
    if (sim) return StartRoutine(simPlayoff(&SimScript::OtherT8RoundCheck));
    // This has to come before `Finals`, which goes straight on to the toss and its pitch report. A
    // play-off before the final keeps the venue it has.
    if (final) GameManager::Instance().venue = kGardenNightVenue;
    Finals();
}

void BetweenMatchesScript::APLFinals() {
    if (sim) return StartRoutine(simPlayoff(&SimScript::SecondAplPlayoffCheck));
    if (final) GameManager::Instance().venue = RandomInt(kGardenNightVenue, kArenaNightVenue + 1);
    Finals();
}

Routine BetweenMatchesScript::simPlayoff(void (SimScript::*roundCheck)()) {
    SimImage->SetActive(true);
    loadingImage->SetActive(true);
    // The images go up before this wait and the round check runs after it, so the player sees them
    // for 1.5 seconds first.
    co_await Seconds{kSimulationSeconds};
    (SimScript::Instance().*roundCheck)();
}

/// Every match starts through here, so nothing of the last one's score or resume point reaches it.
void BetweenMatchesScript::TossCheck() {
    GameManager& game = GameManager::Instance();
    game.loadedMatch = false;
    game.currentTotal = 0;
    const PitchReport& pitch = kPitchReports.at(game.venue);
    pitchName->SetText(pitch.name);
    pitchInfo->SetText(pitch.info);
    BowlandTossPanel->SetActive(true);
    inningsChoice->Open();
}

void BetweenMatchesScript::TossCheckBack() {
    inningsChoice->CancelToss();
    BowlandTossPanel->SetActive(false);
}

void BetweenMatchesScript::NextMatch() {
    CoverScreen();
    RequestScene(GameManager::Instance().playerIsBowling ? "CricketBowling" : "Cricket");
}

void BetweenMatchesScript::StartLoadMainMenu() {
    CoverScreen();
    StartRoutine(LoadMainMenu());
}

void BetweenMatchesScript::CoverScreen() {
    loadingImage->SetActive(true);
    grass->tiling = kMatchGrassTiling;
}

// The menu is requested only after `SaveProgress` has been awaited and another half second has
// passed.
Routine BetweenMatchesScript::LoadMainMenu() {
    co_await SaveProgress(kSaveSeconds);
    co_await Seconds{kSaveSeconds};
    RequestScene("Menu");
}

} // namespace dm
