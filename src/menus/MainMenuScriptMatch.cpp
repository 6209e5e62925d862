/*
 * Holds the choices for a match and mirrors them in the menu's toggles and venue card. Button
 * handlers write straight into GameManager, and the Show methods read it back, repairing teams or
 * overs that can't be offered before they mark the toggles. The venue is browsed through
 * TurnVenues and ShowVenue, which store each venue shown as the chosen one. VenueCheck then leads
 * to the innings choice or the purchase, and LoadScene starts the match.
 */
#include "menus/MainMenuScript.h"
#include "menus/Prices.h"
#include "menus/TipsAndSettingsScript.h"
#include "menus/VenueCards.h"
#include "platform/Platform.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "state/UnlockScript.h"
#include "state/Venues.h"

#include <algorithm>

// The set-up of a match in the menu: its kind, its overs, the two teams and the venue.
namespace dm {
namespace {

constexpr int kShortestSeries = 3;

bool IsLeagueSide(int team) {
    // League teams are numbered after all the others, so one comparison tells the two kinds apart.
    return team >= kFirstLeagueTeam;
}

int DrawTeam(bool league) {
    return league ? RandomInt(kFirstLeagueTeam, kTeamCount + 1) : RandomInt(1, kNationCount + 1);
}

/// A cup or a challenge may have left any number behind, and a first launch leaves 0.
bool CanBePicked(int team, bool league) {
    if (team == kAllStarsTeam && !UnlockScript::Instance().allStars) return false;
    return IsTeamNumber(team) && IsLeagueSide(team) == league;
}

// The player's team decides the kind for both sides. A first launch with myTeam 0 counts as
// national, fails CanBePicked and gets a nation. An opponent of the other kind is then replaced,
// and the loop draws again until it differs from the player's team. An opponent that can be picked
// is kept as it is.
void DrawMissingTeams(GameManager& game) {
    const bool league = IsLeagueSide(game.myTeam);
    if (!CanBePicked(game.myTeam, league)) game.myTeam = DrawTeam(league);
    if (CanBePicked(game.opposition, league)) return;
    do {
        game.opposition = DrawTeam(league);
    } while (game.opposition == game.myTeam);
}

void DrawBothTeams(bool league) {
    GameManager& game = GameManager::Instance();
    game.opposition = DrawTeam(league);
    game.myTeam = DrawTeam(league);
}

void ShowChosen(const std::vector<NumberedToggle>& toggles, int chosen) {
    for (const auto& [number, toggle] : toggles) toggle->SetOn(number == chosen);
}

/// Eden Oval is on show while it is locked, because it can be bought there.
bool IsOnShow(int venue) {
    return venue == kEdenOvalVenue || UnlockScript::Instance().IsVenueOpen(venue);
}

} // namespace

void MainMenuScript::IsFriendly(bool result) {
    GameManager& game = GameManager::Instance();
    game.friendly = result;
    // Practice is left alone, because ShowTwoTeams reads it to set the practice toggle of a
    // friendly.
    game.miniGame = game.miniBowl = game.loadedMatch = false;
    game.oppositionLevel = 0;
}

void MainMenuScript::NotFriendly(bool result) {
    GameManager& game = GameManager::Instance();
    game.friendly = result;
    game.practice = game.miniBowl = game.miniGame = false;
}

void MainMenuScript::IsMiniGame(bool result) {
    GameManager& game = GameManager::Instance();
    game.miniGame = result;
    game.friendly = game.practice = false;
    // Takes the backyard rules' extra out of the challenges, while gardenRules keeps the player's
    // choice.
    game.gRulesExtras = 0;
}

void MainMenuScript::IsPractice() {
    GameManager::Instance().practice = true;
    GameManager::Instance().oppositionLevel = 0;
}

void MainMenuScript::NotPractice() {
    GameManager::Instance().practice = false;
}

void MainMenuScript::GameType(int lenght) {
    GameManager::Instance().gameType = lenght;
}

void MainMenuScript::LenghtofSeries(int lenght) {
    GameManager::Instance().seriesLenght = lenght;
}

void MainMenuScript::PlayerTeamSelect(int team) {
    me = GameManager::Instance().myTeam = team;
}

void MainMenuScript::CpuTeamSelect(int cputeam) {
    GameManager::Instance().opposition = cputeam;
    // Puts the player's own pick back from me, which PlayerTeamSelect and ShowMatchChoices keep in
    // step with myTeam.
    GameManager::Instance().myTeam = me;
}

void MainMenuScript::NationalTeams() {
    DrawBothTeams(false);
    ShowTwoTeams();
}

void MainMenuScript::APLTeams() {
    DrawBothTeams(true);
    ShowTwoTeams();
}

void MainMenuScript::ShowTwoTeams() {
    GameManager& game = GameManager::Instance();
    // Comes first because the tab and the lists follow from myTeam, which may be replaced here.
    DrawMissingTeams(game);
    ShowTeamLists(IsLeagueSide(game.myTeam));
    practiceToggle->SetActive(game.friendly);
    (game.practice ? practiceOn : practiceOff)->SetOn(true);
    ShowMatchChoices();
}

void MainMenuScript::ShowTeamLists(bool league) {
    (league ? leagueTab : nationalTab)->SetOn(true);
    for (const auto& list : {PlayerNAT, CpuNAT}) list->SetActive(!league);
    for (const auto& list : {PlayerAPL, CpuAPL}) list->SetActive(league);
}

void MainMenuScript::ShowMatchChoices() {
    GameManager& game = GameManager::Instance();
    // A challenge may leave a number of overs that has no toggle, so an unlisted length falls back
    // to the first one on offer.
    if (std::ranges::count(kMatchLengths, game.gameType) == 0) GameType(kMatchLengths.front());
    me = game.myTeam;
    ShowChosen(playerToggles, game.myTeam);
    ShowChosen(cpuToggles, game.opposition);
    ShowChosen(oversToggles, game.gameType);
    ShowChosen(seriesToggles, game.seriesLenght);

    const bool signedUp = UnlockScript::Instance().allStars;
    for (const auto& toggle : {playerAllstars, cpuAllstars}) toggle->SetInteractable(signedUp);
    for (const Ref<ui::Image>& lock : allStarsLocks) lock->SetEnabled(!signedUp);
}

void MainMenuScript::SeriesOrVenue() {
    if (GameManager::Instance().friendly) return PickVenue();
    // Set before the panel opens, so that ShowMatchChoices marks the toggle for 3 and not the
    // length of an earlier series.
    LenghtofSeries(kShortestSeries);
    SeriesOptions();
}

void MainMenuScript::ShowVenueOnOpening() {
    // Falls back to the first venue when the remembered one is no longer on show.
    if (!IsOnShow(venue)) venue = 0;
    VenueCard card = CardOfVenue(venue);
    // These texts replace the card's own only when the panel opens. Coming back to the arena with
    // the arrows shows the card unchanged.
    if (venue == kArenaVenue) {
        card.pitchType = "Good for all Bowlers";
        card.spinInfo = "Good spin assistance!";
        card.swingInfo = "Good swing assistance!";
    }
    ShowVenue(card);
}

void MainMenuScript::VenueSelectForward() {
    TurnVenues(1);
}

void MainMenuScript::VenueSelectBack() {
    TurnVenues(-1);
    // Has to follow TurnVenues, which writes the card's own spin text and would overwrite this
    // one.
    if (venue == kEdenOvalVenue && UnlockScript::Instance().stadiumE)
        spinInfo->SetText("Even contest between bat & ball");
}

// Steps past venues that are not on show and wraps at both ends. Adding kVenueCount keeps the sum
// from going negative: going back from 0 gives kVenueCount - 1. Eden Oval is on show even while
// locked, so the loop has a place to stop.
void MainMenuScript::TurnVenues(int step) {
    do {
        venue = (venue + step + kVenueCount) % kVenueCount;
    } while (!IsOnShow(venue));
    ShowVenue(CardOfVenue(venue));
}

void MainMenuScript::ShowVenue(const VenueCard& card) {
    GameManager& game = GameManager::Instance();
    const bool locked = !UnlockScript::Instance().IsVenueOpen(venue);
    // The order is that of the venue numbers, so aImage is venue 0 and eImage is venue 6. A number
    // beyond the seven pictures makes at() throw.
    const std::array pictures{aImage, bImage, cImage, dImage, cNightImage, dNightImage, eImage};
    game.venue = venue;
    venueImg->Show(pictures.at(std::size_t(venue)));
    moonImg->SetEnabled(card.night);
    venueLock->SetEnabled(locked);
    pitchName->SetText(card.pitchName);
    // Eden Oval is the one venue shown while locked, so its price is the right one for any locked
    // card.
    pitchType->SetText(locked ? fmt::format("{} Awesome points to unlock", prices::kEdenOval)
                              : card.pitchType);
    spinInfo->SetText(card.spinInfo);
    swingInfo->SetText(card.swingInfo);
    bndrySize->SetText(card.bndrySize);
    // A locked venue can still be pressed when the points cover its price, and VenueCheck then
    // offers the purchase.
    venueButton->SetInteractable(!locked || game.aPoints >= prices::kEdenOval);
}

void MainMenuScript::VenueCheck() {
    UnlockScript::Instance().IsVenueOpen(venue) ? BowlingOption() : tipsScript->startUnlockVenueE();
}

void MainMenuScript::LoadScene() {
    GameManager::Instance().currentTotal = 0;
    loadingImage->SetActive(true);
    if (UnlockScript::Instance().firstTimeTips) return tipsScript->LoadFirstInnings();
    // Set before the tips open, so that it is already in place when they appear. With
    // firstTimeTips set, the tips are skipped and the first innings loads directly.
    tipsScript->loadingMatch = true;
    tipsScript->OpenTips();
}

} // namespace dm
