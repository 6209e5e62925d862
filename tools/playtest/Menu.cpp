/*
 * Leads the bot through the menu by tapping named controls and watching the screen for what should
 * follow. Ways into a match end in AwaitMatch and ways back to the main panel in AwaitMain, so the
 * caller can go on from a known place.
 */
#include "playtest/Menu.h"

#include "playtest/Controls.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Inspect.h"

#include <fmt/core.h>

namespace dm::playtest::menu {
namespace {

/// Longer than the slowest panel takes to slide in and fade the last one.
constexpr double kSettlingSeconds = 1.2;
constexpr double kGlanceSeconds = 0.2;

/// Reading the screen is slow beside a tick, so a long wait only looks now and then.
void AwaitGlancing(Bot& bot, const std::function<bool()>& condition, std::string_view what) {
    // The pause sits inside the condition, so Await gets its next answer only after another 0.2
    // seconds of play.
    const auto glance = [&] {
        if (condition()) return true;
        bot.Wait(kGlanceSeconds);
        return false;
    };
    bot.Await(glance, what);
}

// Every scene but these two counts as a match, so a new menu scene would have to be added here.
bool IsInMatch() {
    return CurrentSceneName() != "Menu" && CurrentSceneName() != "BetweenMenu";
}

} // namespace

void AwaitMain(Bot& bot) {
    bot.AwaitScene("Menu");
    const auto isReady = [&] {
        // The order matters: alerts and notices are dealt with before the main panel is looked
        // for. A look that closes a notice counts as not ready, so a later one has to confirm the
        // panel.
        return !bot.HeedAlert() && !bot.TryTap("Notice/Yes") && ui::TapPoint("Main/Tournaments");
    };
    AwaitGlancing(bot, isReady, "the main menu");
}

void Look(Bot& bot, const std::string& name) {
    bot.Wait(kSettlingSeconds);
    bot.Shoot(name);
}

void TapAndLook(Bot& bot, std::string_view control, const std::string& picture) {
    bot.Tap(control);
    Look(bot, picture);
}

void Leave(Bot& bot, std::string_view screen) {
    bot.Tap(fmt::format("{}/Back", screen));
}

void SetUpFriendly(Bot& bot) {
    bot.Tap("Main/Friendly");
    bot.Tap("Teams/Next");
    bot.Tap("Venue/PlayHere");
}

void StartMatch(Bot& bot) {
    bot.Tap("Innings/Start");
    AwaitMatch(bot);
}

void AwaitMatch(Bot& bot) {
    const auto hasStarted = [&] {
        // The tips may come late or not at all, so each check tries them, but only while the menu
        // is still there. The scene is then asked for again, as the tap may have changed it.
        if (!IsInMatch()) bot.TryTap("Tips/Back");
        return IsInMatch();
    };
    bot.Await(hasStarted, "the match");
}

void LeaveResult(Bot& bot) {
    bot.Tap(controls::kContinue);
    AwaitMain(bot);
}

void StartChallenge(Bot& bot, std::string_view title, int level) {
    bot.Tap("Main/MiniGames");
    bot.Tap(fmt::format("{}/Level{}", title, level));
    bot.Tap("ChallengeCard/Start");
    AwaitMatch(bot);
}

void ChangeSetting(Bot& bot, std::string_view option) {
    bot.Tap("OpenSettings");
    bot.Tap(fmt::format("Settings/{}", option));
    Leave(bot, "Settings");
    AwaitMain(bot);
}

} // namespace dm::playtest::menu
