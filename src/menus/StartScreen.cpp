/*
 * Fills the card from GameManager and UnlockScript, then keeps its button disabled while a routine
 * waits. After the wait the button works and the time scale drops to 0, so Play has to set it back
 * to 1 as it hides the card.
 */
#include "menus/StartScreen.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/UnlockScript.h"
#include "state/Venues.h"

#include <array>

namespace dm {
namespace {

constexpr double kLoadingSeconds = 2.5;

// Indexed by venue number. Venues 4 and 5 are the night versions of 2 and 3, so the names repeat.
constexpr std::array<const char*, kVenueCount> kVenueNames{
    "GREENBANK PARK", "KINGLANDS", "SSV GARDEN", "ARENA", "SSV GARDEN", "ARENA", "EDEN OVAL"};
constexpr std::array kCupNames{"WORLD TROPHY", "TOP EIGHT", "RULE THEM ALL", "SERIES", "APL"};

/// Empty for a number that is not in the list.
template <std::size_t Size>
const char* NameAt(const std::array<const char*, Size>& names, int index) {
    return index >= 0 && index < int(Size) ? names[std::size_t(index)] : "";
}

const char* KindOfMatch(const GameManager& game) {
    // The first flag set wins: a friendly that is also a final reads FRIENDLY. The cup's name
    // needs all four flags clear.
    if (game.practice) return "PRACTICE";
    if (game.friendly) return "FRIENDLY";
    if (game.final) return "FINAL";
    return game.miniGame ? "CHALLENGE" : NameAt(kCupNames, int(game.cupMode));
}

const char* Difficulty(const GameManager& game) {
    if (game.playerIsBowling) return game.bowlingDifficulty > 0 ? "Club" : "Pro";
    // Hard batting is tested first, so it wins if both batting flags are set.
    if (game.hardBatting) return "Pro";
    return game.easyBatting ? "Rookie" : "Club";
}

int LevelUpsOf(int teamNumber) {
    // Team numbers start at 1 and the list at 0, so team 1 reads entry 0.
    return UnlockScript::Instance().tmL.at(std::size_t(teamNumber - 1));
}

} // namespace

void StartScreen::Start() {
    const GameManager& game = GameManager::Instance();
    ShowSides();
    DifficultyType->SetText(game.playerIsBowling ? "BOWLING DIFFICULTY" : "BATTING DIFFICULTY");
    DifficultyText->SetText(Difficulty(game));
    startGame->SetInteractable(false);
    StartRoutine(MatchStartScreen());
}

void StartScreen::ShowSides() {
    const GameManager& game = GameManager::Instance();
    teamA->SetText(game.team);
    teamB->SetText(game.oppTeam);
    teamALvl->SetNumber(LevelUpsOf(game.myTeam));
    // The opponent shows the higher figure: 2 level-ups against a match level of 4 shows 4.
    teamBLvl->SetNumber(std::max(LevelUpsOf(game.opposition), game.oppositionLevel));
}

Routine StartScreen::MatchStartScreen() {
    startGameText->SetText("Loading...");
    venue->SetText(NameAt(kVenueNames, GameManager::Instance().venue));
    gameType->SetText(KindOfMatch(GameManager::Instance()));
    co_await Seconds{kLoadingSeconds};
    startGameText->SetText("Continue");
    startGame->SetInteractable(true);
    SetTimeScale(0);
}

void StartScreen::Play() {
    SetTimeScale(1);
    startScreen->SetActive(false);
}

} // namespace dm
