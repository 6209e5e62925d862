/*
 * Works out where the cup stands and sets up both the screen and the next match. `CheckCupModes`
 * picks a show method by cup mode; apart from the series, it loads the standings into `TeamsPtsA`,
 * and the cups with play-offs compare `SimScript::round` with the stage constants to choose
 * between table, play-off and final. `PlayersPlace` and the qualifying checks read `TeamsPtsA`, so
 * it must be filled first, leader in row 0. What they decide stays in `qualified`, `knockedOut`,
 * `sim` and `final` for the buttons, and the opponent goes into `GameManager`.
 */
#include "tournaments/BetweenMatchesScript.h"

#include "platform/Platform.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/UnlockScript.h"
#include "state/Venues.h"
#include "tournaments/CupProgress.h"
#include "tournaments/CupStages.h"
#include "tournaments/CupTables.h"
#include "tournaments/SimScript.h"

#include <fmt/format.h>

// Which stage of a cup the scene shows, who goes through, and who plays whom next.
namespace dm {
namespace {

using namespace cups;

constexpr Color kPlayersRung = Color::Hex(0x6fc0ff);

void ShowMatch(const TeamLabel& first, const TeamAtt& a, const TeamLabel& second, const TeamAtt& b) {
    first.Show(a);
    second.Show(b);
}

void NameFinalOpponent(const TeamAtt& row) {
    GameManager::Instance().finalOpp = row.teamNo;
    GameManager::Instance().FinalOppName = row.name;
}

std::string MatchNumber() {
    const GameManager& game = GameManager::Instance();
    // The ladder has no fixed number of matches, because a lost one is played again.
    if (game.cupMode == CupMode::RuleThemAll) return "Next match";
    const int meetings = game.cupMode == CupMode::Apl ? 2 : 1;
    // `round` counts from 0. With seven opponents in the league, round 3 gives "Match 4 of 14".
    return fmt::format("Match {} of {}", SimScript::Instance().round + 1,
                       meetings * std::ssize(game.oppTeams));
}

} // namespace

void BetweenMatchesScript::CheckCupModes() {
    switch (GameManager::Instance().cupMode) {
    case CupMode::WorldTrophy: ShowWorldTrophy(); break;
    case CupMode::TopEight: ShowTopEight(); break;
    case CupMode::RuleThemAll: ShowLadder(); break;
    case CupMode::Series: ShowSeries(); break;
    case CupMode::Apl: ShowLeague(); break;
    }
    // The show methods return early in several places, but they return to here, so the overlays
    // come down whichever stage was shown.
    SimImage->SetActive(false);
    loadingImage->SetActive(false);
}

// Both pools are drawn into the same labels, so either toggle replaces the other's table. The
// lists must have been filled by `ShowWorldTrophy`.
void BetweenMatchesScript::togglePoolA() {
    FillTable(pATeams, TeamsPtsA);
}

void BetweenMatchesScript::togglePoolB() {
    FillTable(pATeams, TeamsPtsB);
}

void BetweenMatchesScript::ShowWorldTrophy() {
    const SimScript& simulator = SimScript::Instance();
    TeamsPtsA = Standings(simulator.playerPool);
    TeamsPtsB = Standings(simulator.otherPool);
    // Rounds 0 to 4 show the next pool match, round 5 the semi-finals, and from 6 on it is the
    // final. By then `CheckQualify` has cut `otherPool` down to the other semi-final's two sides,
    // so the front of `TeamsPtsB` is the other finalist.
    if (simulator.round > kWorldSemiFinalRound) {
        WCPanelFinals->SetActive(true);
        semiFinals->SetActive(false);
        GameManager::Instance().venue = kArenaNightVenue;
        return SetUpFinal(*TeamsPtsB.front(), finalMyTeam, finalTeam);
    }
    WCPanel->SetActive(true);
    togglePoolA();
    simulator.round < kWorldSemiFinalRound ? NextTeam(nextTeam) : CheckQualify();
}

void BetweenMatchesScript::ShowTopEight() {
    const SimScript& simulator = SimScript::Instance();
    TeamsPtsA = Standings(simulator.groupA);
    if (simulator.round > kTopEightPlayoffRound) {
        TopPanelFinals->SetActive(true);
        t8Playoff->SetActive(false);
        return SetUpTableFinal(t8FinalMyTeam, t8FinalOpposition);
    }
    TopPanel->SetActive(true);
    FillTable(t8Teams, TeamsPtsA);
    simulator.round < kTopEightPlayoffRound ? NextTeam(nextT8Team) : CheckT8Qualify();
}

void BetweenMatchesScript::ShowLadder() {
    TeamsPtsA = Standings(SimScript::Instance().groupA);
    RulePanel->SetActive(true);
    FillTable(ruleTeamsList, TeamsPtsA);
    ruleTeamsList.at(PlayersPlace()).name->style.color = kPlayersRung;
    NextTeam(nextRuleTeam);
}

void BetweenMatchesScript::ShowSeries() {
    GameManager& game = GameManager::Instance();
    // A series of 5 with 3 played leaves 2. The series is judged only when this reaches 0, so the
    // remaining matches are played even if one side can no longer be caught.
    const int matchesLeft = std::max(0, game.seriesLenght - game.seriesNoMatchPlayed);
    if (matchesLeft == 0 && game.seriesMatchWins > game.seriesMatchLoses) {
        ++game.SeriesWins;
        return PresentTrophy();
    }
    SeriesPanel->SetActive(true);
    myTeamSeries.Show(game.myTeam);
    oppTeamSeries.Show(game.opposition);
    noWins->SetNumber(game.seriesMatchWins);
    oppNoWins->SetNumber(game.seriesMatchLoses);
    gamesLeft->SetNumber(matchesLeft);
    if (matchesLeft > 0) return;

    UnlockScript::Instance().seriesPlateWon = false;
    UnlockScript::Instance().seriesPlateLost = true;
    seriesLost->SetActive(true);
    // Makes the `Series` button lead to the main menu instead of another toss.
    knockedOut = true;
    Conclude();
}

void BetweenMatchesScript::ShowLeague() {
    GameManager& game = GameManager::Instance();
    const int round = SimScript::Instance().round;
    TeamsPtsA = Standings(SimScript::Instance().groupA);
    // `CheckAplQualify` sets one of these again for the first play-offs. Left over from there, a
    // flag would make `BookLeagueMatch` book the next match as the wrong kind.
    game.knockout = game.knockoutOne = false;
    aplFirstPlayoffs->SetActive(round == kLeagueFirstPlayoffRound);
    aplSecondPlayoff->SetActive(round == kLeagueSecondPlayoffRound);
    if (round > kLeagueFirstPlayoffRound) {
        APLPanelFinals->SetActive(true);
        if (round == kLeagueSecondPlayoffRound) return CheckAplFinalQualify();
        return SetUpTableFinal(aplFinalMyTeam, aplFinalOpposition);
    }
    APLPanel->SetActive(true);
    FillTable(aplTeams, TeamsPtsA);
    // Seven matches have moved `xCup` from 0 to 7, past the last opponent. It goes back to 0 so
    // that the second half runs through the same list, and must do so before `NextTeam` reads it.
    if (round == kLeagueReturnRound) game.xCup = 0;
    round < kLeagueFirstPlayoffRound ? NextTeam(nextAplTeam) : CheckAplQualify();
}

void BetweenMatchesScript::NextTeam(const CupOutlook& outlook) {
    const GameManager& game = GameManager::Instance();
    outlook.nextMatch->SetActive(true);
    outlook.matchNumber->SetText(MatchNumber());
    if (game.xCup < std::ssize(game.oppTeams)) outlook.opponent.Show(*game.oppTeams[game.xCup]);
}

int BetweenMatchesScript::PlayersPlace() const {
    return PlaceOf(TeamsPtsA, GameManager::Instance().myTeam);
}

// Places count from 0, so `places` = 3 lets 0, 1 and 2 through. This is more than a test: it sets
// both flags, shows the outcome and, for a player who is out, concludes the cup, which saves the
// career.
bool BetweenMatchesScript::Qualifies(int places, const CupOutlook& outlook) {
    qualified = PlayersPlace() < places;
    knockedOut = !qualified;
    (qualified ? outlook.through : outlook.out)->SetActive(true);
    if (PlayersPlace() == 0) Log("Qualified");
    if (knockedOut) Conclude();
    return qualified;
}

/// Each pool's winner meets the other's runner-up.
void BetweenMatchesScript::CheckQualify() {
    if (!Qualifies(kWorldQualifiers, nextTeam)) return;
    const int place = PlayersPlace();
    // Place 0 meets row 1 of the other pool and place 1 meets row 0. `1 - place` is a valid row
    // only because `Qualifies` has let no place above 1 through.
    const TeamAtt& opponent = *TeamsPtsB.at(1 - place);
    GameManager::Instance().opposition = opponent.teamNo;
    ShowMatch(playoffMyTeam, *TeamsPtsA[place], playoffOpposition, opponent);

    TeamList& otherSemiFinal = SimScript::Instance().otherPool;
    // The two sides the player does not meet replace the whole pool in the simulator. For place 0
    // they are B's first and A's second, for place 1 B's second and A's first. Indexing with
    // `place` below puts the pool winner on the left in both cases.
    otherSemiFinal = {TeamsPtsB.at(place), TeamsPtsA.at(1 - place)};
    ShowMatch(otherPlayoffA, *otherSemiFinal[place], otherPlayoffB, *otherSemiFinal[1 - place]);
}

void BetweenMatchesScript::CheckT8Qualify() {
    if (!Qualifies(kTopEightQualifiers, nextT8Team)) return;
    ShowMatch(t8OtherPlayoffA, *TeamsPtsA[1], t8OtherPlayoffB, *TeamsPtsA[2]);
    SetUpPlayoff(t8FinalMyTeam, t8FinalOpposition);
}

/// First meets second in the qualifier, and third meets fourth in the eliminator.
void BetweenMatchesScript::CheckAplQualify() {
    if (!Qualifies(kLeagueQualifiers, nextAplTeam)) return;
    GameManager& game = GameManager::Instance();
    const TeamList& table = TeamsPtsA;
    // Indexed by the player's place: 0 and 1 meet each other, and so do 2 and 3.
    constexpr std::array kOpponents{1, 0, 3, 2};
    game.opposition = table[kOpponents.at(PlayersPlace())]->teamNo;
    // The loser of the qualifier gets another match, the loser of the eliminator does not.
    // `BookLeagueMatch` and `IsKnockOutMatch` tell the two apart by these flags.
    game.knockoutOne = PlayersPlace() < 2;
    game.knockout = !game.knockoutOne;
    // The pair of the play-off that the player is not in, for the simulator.
    SimScript::Instance().playerPool =
        game.knockout ? TeamList{table[1], table[0]} : TeamList{table[2], table[3]};
    ShowMatch(aplPlayoffA, *table[game.knockout ? 1 : 0], aplPlayoffB, *table[game.knockout ? 0 : 1]);
    ShowMatch(aplOtherPlayoffA, *table[2], aplOtherPlayoffB, *table[3]);
}

/// The first play-offs' points have put their three survivors at the top of the table.
void BetweenMatchesScript::CheckAplFinalQualify() {
    const int place = PlayersPlace();
    if (place == 0) Log("Qualified");
    qualified = true;
    // A player in third place is shown first. In first or second place the order is that of the
    // table.
    ShowMatch(aplSecondPlayoffA, *TeamsPtsA[place == 2 ? 2 : 1], aplSecondPlayoffB,
              *TeamsPtsA[place == 2 ? 1 : 2]);
    SetUpPlayoff(aplFinalMyTeam, aplFinalOpposition);
}

/// Second plays third for the right to meet the leader in the final.
void BetweenMatchesScript::SetUpPlayoff(const TeamLabel& playerInFinal, const TeamLabel& otherInFinal) {
    const TeamAtt& leader = *TeamsPtsA.front();
    // The leader is already in the final, so if that is the player, rows 1 and 2 go to the
    // simulator and the other finalist is not known yet. Otherwise he plays now, place 1 against
    // row 2 and place 2 against row 1, and the leader is noted as the opponent to come.
    sim = PlayersPlace() == 0;
    (sim ? playerInFinal : otherInFinal).Show(leader);
    if (sim) {
        SimScript::Instance().playerPool = {TeamsPtsA[1], TeamsPtsA[2]};
    } else {
        GameManager::Instance().opposition = TeamsPtsA[PlayersPlace() == 1 ? 2 : 1]->teamNo;
        NameFinalOpponent(leader);
    }
}

/// The other finalist is not saved with the cup, but the play-offs' points leave him the best of the rest.
void BetweenMatchesScript::SetUpTableFinal(const TeamLabel& player, const TeamLabel& other) {
    // `Without` works on its own copy of the list, so `TeamsPtsA` keeps the player's row.
    const TeamList others = Without(TeamsPtsA, GameManager::Instance().myTeam);
    NameFinalOpponent(*others.front());
    SetUpFinal(*others.front(), player, other);
}

void BetweenMatchesScript::SetUpFinal(const TeamAtt& opponent, const TeamLabel& player,
                                      const TeamLabel& other) {
    GameManager& game = GameManager::Instance();
    // `Finals` passes `final` on to `GameManager`, where `BookCupMatch` looks for it after the
    // match. With `sim` false the final's button leads to the toss and not to a simulation.
    final = true;
    sim = false;
    game.opposition = opponent.teamNo;
    player.Show(game.myTeam);
    other.Show(opponent);
}

} // namespace dm
