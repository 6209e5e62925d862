/*
 * Takes the bot through a cup's screens, from choosing it in the menu to the next match or the
 * end. ResumeOrStart gets a cup going, LeaveResult steps out of a finished match, and GoOn then
 * clicks through the panels in between until it can say how the player stands. Which screen comes
 * next is read from the interface and the current scene, not remembered here.
 */
#include "playtest/Cups.h"

#include "playtest/Controls.h"
#include "playtest/Menu.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Inspect.h"
#include "state/GameManager.h"
#include "tournaments/CupTables.h"
#include "tournaments/SimScript.h"

#include <fmt/core.h>

namespace dm::playtest::cup {
namespace {

constexpr const char* kOnward = "BetweenMenu/Continue";

/// The panel in front, by its name and what it says of the player's chances.
std::string PictureName() {
    // The onward button must be on show, as GoOn makes sure before asking for a name.
    const std::string path = ui::Find(kOnward)->path;
    const std::size_t start = path.find('/') + 1;
    // Takes the second part of the path: A/PoolBracket/Continue would give cup-PoolBracket. A
    // bracket also gets its round, because Bot::Shoot saves a name only once.
    std::string name = "cup-" + path.substr(start, path.find('/', start) - start);
    if (name.ends_with("Bracket")) return fmt::format("{}-{}", name, SimScript::Instance().round);
    if (ui::IsShowing("Outlook/Out")) return name + "-out";
    return ui::IsShowing("Outlook/Through") ? name + "-through" : name;
}

} // namespace

void Choose(Bot& bot, CupMode mode) {
    // This cup has its own button in the main menu; the others share a carousel, which is turned
    // until the title matches.
    if (mode == CupMode::Apl) return bot.Tap("Main/APL");
    bot.Tap("Main/Tournaments");
    bot.Await([] { return ui::IsShowing("Carousel/Cup"); }, "the carousel");
    while (ui::ReadText("Carousel/Cup") != cups::TitleOf(mode)) bot.Tap("Carousel/Next");
}

// Relies on Choose having run, since the mode is read from the game. It presses Play either way,
// so without an offer the bot has already moved on towards a new cup.
bool IsResumeOffered(Bot& bot) {
    bot.Tap(GameManager::Instance().cupMode == CupMode::Apl ? "League/Play" : "Carousel/Play");
    return ui::Find("ResumeOffer").has_value();
}

void Resume(Bot& bot) {
    bot.Tap("ResumeOffer/Resume");
    // A resumed cup may open in one scene or another, so leaving the menu is the only sign waited
    // for.
    bot.Await([] { return CurrentSceneName() != "Menu"; }, "the resumed cup");
}

// A series passes through two panels, teams and length; the World Trophy adds pools after the
// team; other modes need just the one.
void Enter(Bot& bot, CupMode mode) {
    bot.Tap(mode == CupMode::Series ? "Teams/Next" : "OneTeam/Next");
    if (mode == CupMode::Series) bot.Tap("SeriesLength/Next");
    if (mode == CupMode::WorldTrophy) bot.Tap("Pools/Next");
}

void ResumeOrStart(Bot& bot, CupMode mode) {
    Choose(bot, mode);
    if (IsResumeOffered(bot)) return Resume(bot);
    // The overs are picked before Enter, whose first tap leaves this panel. A cup of 5 overs for
    // one team taps OneTeam/Overs/5.
    bot.Tap(fmt::format("{}/Overs/{}", mode == CupMode::Series ? "Teams" : "OneTeam", bot.options.overs));
    Enter(bot, mode);
    menu::StartMatch(bot);
}

void LeaveResult(Bot& bot) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a reference would follow the new scene.
    const std::string match = CurrentSceneName();
    bot.Tap(controls::kContinue);
    bot.Await([&] { return CurrentSceneName() != match; }, "the end of the match");
}

Standing GoOn(Bot& bot) {
    const auto hasLeft = [] { return CurrentSceneName() == "Menu"; };
    for (;;) {
        const auto isReady = [&] {
            // Closing an alert takes ticks, so the screen is looked at afresh in the next check.
            if (bot.HeedAlert()) return false;
            return hasLeft() || ui::TapPoint(kOnward) || ui::TapPoint("Innings/Start");
        };
        bot.Await(isReady, "the way on in the cup");
        if (hasLeft()) break;
        // The start button is left untapped for the caller.
        if (ui::TapPoint("Innings/Start")) return Standing::PlaysOn;
        // Tested before the onward tap, so a win returns with the trophy still on show.
        if (ui::Find("TrophyPanel")) return Standing::Won;
        menu::Look(bot, PictureName());
        bot.Tap(kOnward);
    }
    // Only a cup that has dropped back to the menu gets here.
    menu::AwaitMain(bot);
    return Standing::Out;
}

} // namespace dm::playtest::cup
