#include "state/GameManager.h"

#include "platform/device/Log.h"
#include "platform/scene/Random.h"
#include "state/UnlockScript.h"
#include "state/Venues.h"

namespace dm {
namespace {

constexpr int kDrawsPerFixture = 3;
constexpr int kEvenChance = 50; ///< In percent: the favourite's share of the draws when the sides are equal.

/// Draws among all venues, and again among the lower ones for as long as the result is refused.
template <class Allowed>
int DrawVenue(Allowed allowed) {
    int venue = RandomInt(0, kVenueCount);
    while (!allowed(venue)) venue = RandomInt(0, venue);
    return venue;
}

bool IsOpen(int venue) {
    return UnlockScript::Instance().IsVenueOpen(venue);
}

/// How many more of a fixture's draws go to the favourite than to the outsider.
int FavouritesLead(int winChanceDiff) {
    int forTeamA = 0;
    int forTeamB = 0;
    for (int draw = 0; draw < kDrawsPerFixture; ++draw) {
        const int percent = RandomInt(1, 101);
        if (percent < winChanceDiff) ++forTeamA;
        if (percent > winChanceDiff) ++forTeamB;
    }
    return forTeamA - forTeamB;
}

} // namespace

void GameManager::LoadMainMenu() {
    RequestScene("Menu");
}

void GameManager::RuleAll() {
    ChooseOpponent();
    DrawOpenVenue();
}

void GameManager::WPool() {
    ChooseOpponent();
    venue = DrawVenue([](int drawn) { return drawn != kEdenOvalVenue || IsOpen(drawn); });
    if (venue == kGardenNightVenue || venue == kArenaNightVenue) venue = RandomInt(0, kGardenNightVenue);
}

void GameManager::APLPool() {
    ChooseOpponent();
    venue = DrawVenue([](int drawn) { return drawn == kEdenOvalVenue || IsOpen(drawn); });
}

void GameManager::DrawOpenVenue() {
    venue = DrawVenue(IsOpen);
}

void GameManager::ChooseOpponent() {
    if (xCup < 0 || xCup >= std::ssize(oppTeams)) {
        Log("No opponent {} among {}", xCup, oppTeams.size());
        return;
    }
    opposition = oppTeams[xCup]->teamNo;
}

void GameManager::OppTeamsReset() {
    oppTeams.clear();
    trophyWon = false;
}

void GameManager::Simulation() {
    const TeamAtt* favourite = simTeams.at(xTeam).get();
    const TeamAtt* outsider = simTeams.at(yTeam).get();
    if (favourite->winChance < outsider->winChance) std::swap(favourite, outsider);

    const int winChanceDiff = favourite->winChance - outsider->winChance + kEvenChance;
    int lead = 0;
    while (lead == 0) lead = FavouritesLead(winChanceDiff);
    simWinner = (lead > 0 ? favourite : outsider)->teamNo;
}

bool& GameManager::CupInProgress(CupMode mode) {
    const std::array flags{&worldCupIP, &top8CupIP, &ruleCupIP, &seriesCupIP, &aplCupIP};
    return *flags.at(static_cast<std::size_t>(mode));
}

} // namespace dm
