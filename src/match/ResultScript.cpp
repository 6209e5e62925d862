/*
 * Writes the result panel once per showing: enabling marks it stale, and the next late update
 * clears the mark and fills it. The headline comes from the game's state, the points and stars
 * from the referee. A match then shows the scorecard with names and scores, while a challenge
 * hides it and shows its own icon instead.
 */
#include "match/ResultScript.h"

#include "match/EventManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/Teams.h"
#include "state/UnlockScript.h"

#include <fmt/format.h>

namespace dm {
namespace {

std::string PointsLine(int points) {
    return fmt::format("+{} Awesome points", points);
}

// The position of the first true entry is the icon's index, so the order has to match
// `miniIconImage`. With just a `superBlock` flag set the result is 2.
std::size_t IconOfChallenge(const UnlockScript& chosen) {
    const std::array played{
        chosen.superSixesL1 || chosen.superSixesL2, chosen.superboundrysL1 || chosen.superboundrysL2,
        chosen.superBlockL1 || chosen.superBlockL2, chosen.superOverL1 || chosen.superOverL2,
        chosen.survivalL1 || chosen.survivalL2 || chosen.survivalL3};
    // With none of them set this is the last icon, the bottles'.
    return std::size_t(std::find(played.begin(), played.end(), true) - played.begin());
}

} // namespace

// Not in the enable call: the referee may show the panel before he has finished booking the result.
void ResultScript::LateUpdate() {
    if (!std::exchange(stale, false)) return;
    const GameManager& game = GameManager::Instance();
    // The panel may still carry the icon of an earlier challenge, so all are hidden before one is
    // chosen.
    for (const auto& icon : miniIconImage) icon->Hide();
    result->SetText(game.miniGame && game.miniBowl ? "" : game.team + game.winLose);
    if (game.miniGame)
        MiniResult();
    else
        ResultScoreCard();
    LightStars(resultStars, EventManager::Instance().noStars);
}

void ResultScript::ResultScoreCard() {
    const EventManager& referee = EventManager::Instance();
    const bool practice = GameManager::Instance().practice;
    const int rank = practice ? 0 : referee.rPoints;
    scorecardPanel->SetActive(true);
    pointsResult->SetText(PointsLine(practice ? 0 : referee.aPoints));
    // A negative number brings its own minus sign. A rank of 0 reads "0" after a match but "+0" in
    // practice.
    rankPointsResult->SetText(fmt::format("{}{} Ranking points", practice || rank > 0 ? "+" : "", rank));
    scoreSheet.WriteNames(*FindByTag<Teams>("TeamsTag"));
    scoreSheet.WriteScores();
}

void ResultScript::MiniResult() {
    scorecardPanel->SetActive(false);
    if (!GameManager::Instance().practice)
        pointsResult->SetText(PointsLine(EventManager::Instance().aPoints));
    rankPointsResult->SetText("");
    miniIconImage[IconOfChallenge(UnlockScript::Instance())]->Show();
}

} // namespace dm
