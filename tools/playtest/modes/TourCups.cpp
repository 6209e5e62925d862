/*
 * Takes the bot through each cup's set-up and then through prepared saves, so that late rounds can
 * be pictured without playing up to them. For each Stop, PrepareSave fills the game's shared state
 * and saves it, and ResumeAt chooses the cup and accepts the offer to resume. A last visit plays
 * one innings for real. Each visit needs the menu to be back where a cup can be chosen.
 */
#include "playtest/Cups.h"
#include "playtest/Innings.h"
#include "playtest/Menu.h"
#include "playtest/modes/Tour.h"

#include "state/DataManager.h"
#include "state/GameManager.h"
#include "tournaments/CupProgress.h"
#include "tournaments/CupTables.h"
#include "tournaments/SimScript.h"

#include <fmt/core.h>

namespace dm::playtest::tour {
namespace {

using enum CupMode;

/// A moment between two matches, to be written as a saved cup.
struct Stop {
    CupMode mode;
    int round;
    int points = 0; ///< The player's; the other sides have up to 7.
    bool trophyWon = false;
};

constexpr int kClearLead = 30;
// Some rounds appear both with no points and with kClearLead, which no other side's 7 can match,
// so that the cup goes on differently from the same round.
constexpr std::array kStops = std::to_array<Stop>({
    {WorldTrophy, 1, 3},
    {WorldTrophy, 3},
    {WorldTrophy, 3, kClearLead},
    {WorldTrophy, 5, kClearLead},
    {TopEight, 3, 6},
    {TopEight, 7, kClearLead},
    {RuleThemAll, 0},
    {Series, 1},
    {Series, 3},
    {Apl, 9, 6},
    {Apl, 14, kClearLead},
    {Apl, 15, kClearLead},
    {WorldTrophy, 6, 0, true},
    {TopEight, 8, 0, true},
    {RuleThemAll, 0, 0, true},
    {Series, 3, 0, true},
    {Apl, 16, 0, true},
});

TeamList TableOf(CupMode mode) {
    if (mode == WorldTrophy) return cups::WPoolA();
    if (mode == TopEight) return cups::T8Teams();
    // Series and RuleThemAll have no table of their own here and take the full list of teams.
    return mode == Apl ? cups::APLTeams() : cups::Teams();
}

void PrepareSave(const Stop& stop) {
    GameManager& game = GameManager::Instance();
    SimScript& sim = SimScript::Instance();
    cups::ClearProgress();
    sim.groupA = sim.playerPool = TableOf(stop.mode);
    sim.otherPool = cups::WPoolB();
    // One number fills the round and both series fields, so {Series, 3} writes 3 into each.
    sim.round = game.seriesNoMatchPlayed = game.seriesMatchLoses = stop.round;
    // Points run 0 to 7 and start again, so the ninth row has 0 like the first.
    for (int points = 0; const auto& row : sim.groupA) row->pts = points++ % 8;
    // This has to follow the loop, which has just given the front row 0. The same row becomes
    // myTeam below, so these are the player's points.
    sim.groupA.front()->pts = stop.points;

    game.cupMode = stop.mode;
    game.myTeam = sim.groupA.front()->teamNo;
    game.oppTeams = cups::Without(sim.groupA, game.myTeam);
    game.opposition = game.oppTeams.front()->teamNo;
    // The remainder keeps xCup below the number of opponents: with 7 of them, round 8 gives 1.
    game.xCup = stop.round % int(game.oppTeams.size());
    game.gameType = 5;
    game.seriesLenght = 3;
    game.trophyWon = stop.trophyWon;
    game.CupInProgress(stop.mode) = true;
    DataManager::Instance().savedScene = DataManager::kBetweenMatchesScene;
    // Saving comes last, when the table, the teams and the scene to resume are all in place.
    DataManager::Instance().SaveCup();
}

void ResumeAt(Bot& bot, const Stop& stop) {
    PrepareSave(stop);
    cup::Choose(bot, stop.mode);
    // Without this check, a save that the menu does not take up would show only later, as some
    // missing button.
    if (!cup::IsResumeOffered(bot)) throw Failure("the saved cup is not offered");
    menu::Look(bot, "cup-resume");
    cup::Resume(bot);
}

void VisitSetUp(Bot& bot, CupMode mode) {
    const bool series = mode == Series;
    cup::Choose(bot, mode);
    menu::Look(bot, fmt::format("cup-poster-{}", int(mode)));
    // A data folder may already hold a cup of this mode; its offer then stands before the choice
    // of teams.
    if (cup::IsResumeOffered(bot)) bot.Tap("ResumeOffer/New");
    menu::Look(bot, fmt::format("cup-teams-{}", int(mode)));
    // Series and WorldTrophy have one more screen behind the choice of teams. It is left first, as
    // the screens close in the reverse order of opening.
    if (series || mode == WorldTrophy) {
        bot.Tap(series ? "Teams/Next" : "OneTeam/Next");
        menu::Look(bot, series ? "cup-series-length" : "cup-pools");
        menu::Leave(bot, series ? "SeriesLength" : "Pools");
    }
    menu::Leave(bot, series ? "Teams" : "OneTeam");
    menu::Leave(bot, mode == Apl ? "League" : "Carousel");
}

void VisitStop(Bot& bot, const Stop& stop) {
    ResumeAt(bot, stop);
    const cup::Standing standing = cup::GoOn(bot);
    // A side that is out gets no tap on Home, so GoOn must already have brought the bot back to
    // where the next cup can be chosen.
    if (standing == cup::Standing::Out) return;
    if (standing == cup::Standing::Won) {
        menu::Look(bot, fmt::format("cup-trophy-{}", int(stop.mode)));
    } else {
        bot.Tap("Bat and bowl");
        menu::Look(bot, "cup-toss");
        menu::Leave(bot, "Innings");
    }
    bot.Tap("Home");
    menu::AwaitMain(bot);
}

/// No save holds a lost play-off, so the bot sits one out at the crease.
void VisitGoingOut(Bot& bot) {
    // In a table of eight the others hold 1 to 7, so 6 points leave one side ahead and one level.
    ResumeAt(bot, {TopEight, 7, 6});
    cup::GoOn(bot);
    menu::StartMatch(bot);
    PlayInnings(bot, Intent::Block);
    cup::LeaveResult(bot);
    // The first GoOn led to the match; this one takes the cup on from its result.
    cup::GoOn(bot);
}

} // namespace

void VisitCups(Run& run) {
    for (const CupMode mode : kCupModes) VisitSetUp(run.bot, mode);
    for (const Stop& stop : kStops) VisitStop(run.bot, stop);
    VisitGoingOut(run.bot);
}

} // namespace dm::playtest::tour
