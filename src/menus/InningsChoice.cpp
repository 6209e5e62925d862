/*
 * Turns the player's choice into the innings flags of GameManager. Open draws the fixture and
 * starts from batting only. SetIfBowling writes the flags for a single innings at once, but for
 * both innings it locks the start button and runs CoinToss, which settles the order through
 * TossDecision and then unlocks the button.
 */
#include "menus/InningsChoice.h"

#include "menus/VenueCards.h"
#include "platform/Platform.h"
#include "platform/animation/PropAnimator.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"

namespace dm {
namespace {

constexpr const char* kTossRoutine = "CoinToss";
constexpr double kTossSeconds = 1;
// The toss is drawn from 1 to 99.
constexpr int kLowestWinningToss = 50;
constexpr int kLowestTossToField = 25; ///< Of the lost ones: from here up the computer chooses to bat.

void PlayOneInnings(bool bowling) {
    GameManager& game = GameManager::Instance();
    game.playerIsBowling = game.bowlFirst = game.hasBatted = bowling;
    game.playerIsBatting = !bowling;
    game.willBatAndBowl = false;
    game.hasBowled = true;
}

void PlayBothInnings() {
    GameManager& game = GameManager::Instance();
    game.playerIsBowling = false;
    game.playerIsBatting = game.willBatAndBowl = true;
    game.innings = 0;
}

} // namespace

void InningsChoice::Open() {
    const GameManager& game = GameManager::Instance();
    home.Show(game.myTeam);
    away.Show(game.opposition);
    groundPicture->cell = game.venue;
    fixture->SetText(fmt::format("{} overs \u2013 {}", game.gameType, CardOfVenue(game.venue).pitchName));
    SetIfBowling(kBatOnly);
}

void InningsChoice::SetIfBowling(int lenght) {
    // Any number but 0 and 1 counts as bowling only, so `choice` is always a valid index.
    const int choice = lenght == kBatOnly || lenght == kBatAndBowl ? lenght : kBowlOnly;
    // Comes first, because a toss left in the air would still end in TossDecision and overwrite
    // the flags of the new choice.
    CancelToss();
    choices.at(std::size_t(choice))->SetOn(true);
    batOnlyNote->SetActive(choice == kBatOnly);
    bowlOnlyNote->SetActive(choice == kBowlOnly);
    TossPanel->SetActive(choice == kBatAndBowl);
    startGame->SetInteractable(choice != kBatAndBowl);
    if (choice != kBatAndBowl) return PlayOneInnings(choice == kBowlOnly);
    PlayBothInnings();
    StartRoutine(CoinToss(), kTossRoutine);
}

void InningsChoice::TossDecision(int length) {
    GameManager& game = GameManager::Instance();
    game.bowlFirst = game.hasBowled = game.playerIsBowling = length != 0;
    game.hasBatted = false;
    (game.bowlFirst ? bowlFirst : batFirst)->SetOn(true);
}

void InningsChoice::CancelToss() {
    StopRoutine(kTossRoutine);
    coin->JumpTo(false);
}

Routine InningsChoice::CoinToss() {
    tossResult->SetText("Tossing...");
    tossNote->SetText("The coin is in the air.");
    batFirst->SetOn(false);
    bowlFirst->SetOn(false);
    AllowDecision(false);
    coin->SetBool("Tossed", true);
    co_await Seconds{kTossSeconds};

    // The upper bound is not drawn, so 50 to 99 win, 25 to 49 lose and put the player in the
    // field, and 1 to 24 lose and send him in to bat.
    const int toss = RandomInt(1, 100);
    const bool won = toss >= kLowestWinningToss;
    const bool putInTheField = !won && toss >= kLowestTossToField;
    tossResult->SetText(won ? "Toss Won" : "Toss Lost");
    const char* theirChoice = putInTheField ? "They have chosen to bat." : "They have chosen to bowl.";
    tossNote->SetText(won ? "The choice is yours." : theirChoice);
    AllowDecision(won);
    // A winner is given batting first too, as a preset he can change on the toggles, so the order
    // is already written when the start button comes on.
    TossDecision(putInTheField ? 1 : 0);
    startGame->SetInteractable(true);
}

void InningsChoice::AllowDecision(bool allow) {
    batFirst->SetInteractable(allow);
    bowlFirst->SetInteractable(allow);
}

} // namespace dm
