/*
 * Takes the player out of a match, and books and saves what it was worth. `nextScene` sorts
 * finished matches: practice, friendly and mini game leave, a tied cup match goes into a super
 * over, and any other cup match reaches `BookCupMatch`. There the result goes into the tables in
 * `SimScript` or the counters in `GameManager`, and `LoadBetweenScene` then moves the cup on and
 * saves it, in that order. The routines wait for one save to finish before they start the next or
 * change scene.
 */
#include "tournaments/ButtonFunctions.h"

#include "match/EventManager.h"
#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Frame.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/SaveWaits.h"
#include "state/UnlockScript.h"
#include "state/Venues.h"
#include "tournaments/CupProgress.h"
#include "tournaments/CupTables.h"
#include "tournaments/SimScript.h"

namespace dm {
namespace {

constexpr float kRingDegreesPerSecond = 180;
constexpr int kTrophyPoints = 200;
constexpr int kQualifierMargin = 2; ///< Table points between the winner and the loser of the qualifier.

// A tie has no answer here. `nextScene` sends a drawn cup match to a super over, so by the time it
// is booked `levelFailed` decides between the two sides.
int Winner() {
    const GameManager& game = GameManager::Instance();
    return game.levelFailed ? game.opposition : game.myTeam;
}

int Loser() {
    const GameManager& game = GameManager::Instance();
    return game.levelFailed ? game.myTeam : game.opposition;
}

// For a won final and for the top of the ladder. A series does not pass through here, since
// `ShowSeries` judges it after its last match.
void AwardTrophy() {
    GameManager& game = GameManager::Instance();
    game.trophyWon = true;
    game.aPoints += kTrophyPoints;
    ++game.cups;
}

/// For the menu's message about the final.
void PostFinalNotice(CupMode mode, bool won) {
    UnlockScript& notices = UnlockScript::Instance();
    // Sets both flags at once, so that an earlier win cannot stand beside a new loss.
    const auto post = [won](bool& finalWon, bool& finalLost) {
        finalWon = won;
        finalLost = !won;
    };
    if (mode == CupMode::WorldTrophy) post(notices.wTrophyFinalWon, notices.wTrophyFinalLost);
    if (mode == CupMode::TopEight) post(notices.t8TrophyFinalWon, notices.t8TrophyFinalLost);
    if (mode == CupMode::Apl) post(notices.aplTrophyFinalwon, notices.aplTrophyFinalLost);
}

void BookLadderMatch() {
    GameManager& game = GameManager::Instance();
    // A loss changes nothing, so the same opponent comes up again.
    if (game.levelFailed) return;
    // `xCup` counts down to the top of the ladder. A win at 3 moves on to 2 and raises the
    // player's rank by one; a win at 0 is the last and takes the trophy.
    if (game.xCup < 1) return AwardTrophy();
    const TeamList& ladder = SimScript::Instance().groupA;
    --game.xCup;
    ++ladder.at(cups::PlaceOf(ladder, game.myTeam))->teamRank;
}

void BookLeagueMatch() {
    GameManager& game = GameManager::Instance();
    const TeamList& table = SimScript::Instance().groupA;
    if (game.knockout) {
        cups::AddPoints(table, Winner(), cups::kLeaguePlayoffPoints);
    } else if (std::exchange(game.knockoutOne, false)) {
        cups::BookQualifier(table, Winner(), Loser(), kQualifierMargin);
    } else {
        cups::AddPoints(table, Winner(), cups::WinPoints(CupMode::Apl));
    }
}

int NextOpenVenue(int venue) {
    // Steps before it tests, so the current venue comes back only if no other is open. After the
    // last venue the count wraps to 0. At least one venue must be open for the loop to end.
    do {
        venue = (venue + 1) % kVenueCount;
    } while (!UnlockScript::Instance().IsVenueOpen(venue));
    return venue;
}

/// The ladder has moved already, with its booking.
void MoveToNextMatch() {
    GameManager& game = GameManager::Instance();
    if (game.cupMode == CupMode::Series) {
        ++game.seriesNoMatchPlayed;
        game.venue = NextOpenVenue(game.venue);
    } else if (game.cupMode != CupMode::RuleThemAll) {
        ++game.xCup;
    }
}

bool IsCupMatch() {
    const GameManager& game = GameManager::Instance();
    return !game.practice && !game.friendly && !game.miniGame;
}

/// Saves the career, with the cup if there is one, which will resume in the innings that is set up.
void SaveInnings() {
    DataManager& data = DataManager::Instance();
    if (!IsCupMatch()) {
        data.SaveStats();
        return;
    }
    // Chosen before `SaveCup`, and from `playerIsBowling`, which must therefore already describe
    // the innings to resume.
    data.savedScene =
        GameManager::Instance().playerIsBowling ? DataManager::kBowlingScene : DataManager::kBattingScene;
    data.SaveCup();
}

} // namespace

void ButtonFunctions::Enable() {
    // `BookCupMatch` does not load the scene itself after the calls to the simulator's round
    // checks. It leaves that to this event.
    Listen(SimScript::SimDone, &ButtonFunctions::StartLoadBetweenScene);
}

void ButtonFunctions::FrameUpdate() {
    // Unscaled time keeps the ring turning while `LoadMainMenuWS` holds the time scale at 0.
    if (loadingImage->IsActive()) loadingRing->rotation += kRingDegreesPerSecond * UnscaledFrameTime();
}

void ButtonFunctions::HideShowSwipeGuide() {
    SwipeGuide->SetActive(!SwipeGuide->IsActiveSelf());
}

void ButtonFunctions::nextScene() {
    KillAllScheduled();
    Log("next scene");
    // The side menu may have stopped the clock just as the last ball ended.
    SetTimeScale(1);
    const GameManager& game = GameManager::Instance();
    if (game.practice) return MainMenu();
    if (game.friendly) return StartRoutine(LoadMainMenuWS());
    if (game.miniGame) return StartRoutine(SaveMiniGame());
    // Tested after the other kinds of match, so only a cup match goes on after a draw. A super
    // over that is itself drawn comes back here and starts another.
    if (EventManager::Instance().draw) return StartSuperOver();
    // Restores the cup's match length before the booking, which leads to a save of the cup.
    EndSuperOver();
    BookCupMatch();
}

void ButtonFunctions::StartSuperOver() {
    GameManager& game = GameManager::Instance();
    // Kept from the first super over only. In a five-over cup this stores 5 and `gameType` becomes
    // 1; after a second tie `gameType` is 1 already and must not replace the 5.
    if (!cupOvers) cupOvers = game.gameType;
    game.targetTotal = game.superOverTotal;
    game.currentTotal = 0;
    game.gameType = 1;
    EventManager::Instance().ResetForSuperOver();
    sOver.Raise();
}

bool ButtonFunctions::EndSuperOver() {
    if (!cupOvers) return false;
    // Empties `cupOvers` as it reads it, so a second call returns false and leaves `gameType`
    // alone.
    GameManager::Instance().gameType = *std::exchange(cupOvers, std::nullopt);
    return true;
}

void ButtonFunctions::BookCupMatch() {
    GameManager& game = GameManager::Instance();
    SimScript& sim = SimScript::Instance();
    loadingImage->SetActive(true);
    game.trophyWon = false;
    // Before the other fixtures, since a simulated play-off saves the cup too.
    DataManager::Instance().savedScene = DataManager::kBetweenMatchesScene;
    DataManager::Instance().ResetResumeCounters();

    if (game.final) return BookFinal();
    // Assigned for each match short of the final, which clears the flag of an earlier one. After a
    // lost knock-out match no points are booked and no other fixtures are played;
    // `LoadBetweenScene` concludes the cup instead.
    game.knockOutLost = game.levelFailed && cups::IsKnockOutMatch();
    if (game.knockOutLost) return StartLoadBetweenScene();

    switch (game.cupMode) {
    case CupMode::WorldTrophy:
        cups::AddPoints(sim.playerPool, Winner(), cups::WinPoints(game.cupMode));
        return sim.PlayerWCRoundCheck();
    case CupMode::TopEight:
        cups::AddPoints(sim.groupA, Winner(), cups::WinPoints(game.cupMode));
        return sim.PlayerT8RoundCheck();
    case CupMode::Apl: BookLeagueMatch(); return sim.PlayerAPLRoundCheck();
    case CupMode::RuleThemAll: BookLadderMatch(); break;
    case CupMode::Series: ++(game.levelFailed ? game.seriesMatchLoses : game.seriesMatchWins); break;
    }
    // The ladder and the series have no other fixtures to wait for.
    StartLoadBetweenScene();
}

/// A lost final is not saved, so the player can resume the cup and play it again.
void ButtonFunctions::BookFinal() {
    GameManager& game = GameManager::Instance();
    game.final = false;
    PostFinalNotice(game.cupMode, !game.levelFailed);
    if (game.levelFailed) return MainMenu();
    AwardTrophy();
    StartLoadBetweenScene();
}

void ButtonFunctions::StartLoadBetweenScene() {
    StartRoutine(LoadBetweenScene());
}

Routine ButtonFunctions::LoadBetweenScene() {
    loadingImage->SetActive(true);
    Log("load between scene");
    // A cup that is over must not reach `SaveCup`, which would save it again after `Conclude` has
    // removed its file.
    if (GameManager::Instance().knockOutLost) {
        cups::Conclude();
    } else {
        MoveToNextMatch();
        DataManager::Instance().SaveCup();
    }
    co_await Seconds{0.5};
    co_await WhileSaving();
    DataManager::Instance().SaveMG();
    co_await Seconds{1};
    co_await WhileSaving();
    KillAllScheduled();
    RequestScene("BetweenMenu");
}

void ButtonFunctions::StartLoadMainMenuWS() {
    // A friendly left in mid-match goes without a save. One that was played to its end comes
    // through `nextScene` and does get its statistics saved.
    if (!GameManager::Instance().friendly) return StartRoutine(LoadMainMenuWS());
    KillAllScheduled();
    MainMenu();
}

void ButtonFunctions::MainMenu() {
    loadingImage->SetActive(true);
    GameManager::Instance().LoadMainMenu();
}

Routine ButtonFunctions::LoadMainMenuWS() {
    loadingImage->SetActive(true);
    // The match stands still from here, or it could end behind the overlay after it has been saved.
    SetTimeScale(0);
    Log("save");
    // The cup file has no way to say that a super over is on.
    if (EndSuperOver()) {
        DataManager::Instance().SaveStats();
    } else {
        SaveInnings();
    }
    // The time scale is 0 here, so a scaled wait would never end.
    co_await UnscaledSeconds{1};
    co_await WhileSaving();
    DataManager::Instance().SaveMG();
    co_await UnscaledSeconds{1};
    co_await WhileSaving();
    KillAllScheduled();
    MainMenu();
}

Routine ButtonFunctions::SaveMiniGame() {
    loadingImage->SetActive(true);
    DataManager::Instance().SaveStats();
    co_await WhileSaving();
    DataManager::Instance().SaveMG();
    co_await WhileSaving();
    KillAllScheduled();
    MainMenu();
}

void ButtonFunctions::StartNextInnings() {
    KillAllScheduled();
    SetTimeScale(1);
    StartRoutine(NextInnings());
}

Routine ButtonFunctions::NextInnings() {
    GameManager& game = GameManager::Instance();
    loadingImage->SetActive(true);
    ++game.innings;
    co_await Seconds{1};
    EventManager::Instance().sideMenuButton->SetInteractable(true);
    DataManager::Instance().ResetResumeCounters();
    // The side that has not bowled yet bowls now. This and the counter reset above come before
    // `SaveInnings`, so that a resumed cup opens at the start of the new innings.
    game.playerIsBowling = !game.hasBowled;
    if (game.playerIsBowling) game.hasBatted = true;
    SaveInnings();
    co_await Seconds{1};
    co_await WhileSaving();
    RequestScene(game.playerIsBowling ? "CricketBowling" : "Cricket");
}

} // namespace dm
