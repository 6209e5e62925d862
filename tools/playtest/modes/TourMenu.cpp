/*
 * Pictures the screens reached from the main panel, in two legs. The first looks at them before
 * any match; the second plays a whole friendly, looks at the records again, and then changes the
 * game's state to bring up the unlocks, a notice and a failed backup. The visits called from the
 * two legs count on starting at the main panel and lead back to it. GrantPoints relaunches the
 * game halfway, so what follows runs in a new session.
 */
#include "playtest/Controls.h"
#include "playtest/Innings.h"
#include "playtest/Menu.h"
#include "playtest/modes/Tour.h"

#include "platform/device/Device.h"
#include "platform/ui/Inspect.h"
#include "state/DataManager.h"
#include "state/GameManager.h"
#include "state/UnlockScript.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace dm::playtest::tour {
namespace {

using menu::TapAndLook;

// The button opens the screen, the screen's name is needed to leave it, and the picture has a name
// of its own.
void Glance(Bot& bot, std::string_view button, std::string_view screen, const std::string& picture) {
    TapAndLook(bot, button, picture);
    menu::Leave(bot, screen);
    menu::AwaitMain(bot);
}

void VisitTips(Bot& bot) {
    bot.Tap("OpenTips");
    for (const auto& [tab, pages] : {std::pair{"Batting", 6}, std::pair{"Bowling", 7}}) {
        bot.Tap(fmt::format("Tips/{}", tab));
        for (int page = 1; page <= pages; ++page) {
            menu::Look(bot, fmt::format("tips-{}-{}", tab, page));
            // Next is tapped after the last page too, so Batting gets 6 pictures and 6 taps. The
            // following tab is chosen by name, whatever page that leaves open.
            bot.Tap("Tips/Next");
        }
    }
    menu::Leave(bot, "Tips");
}

void VisitFriendly(Bot& bot) {
    TapAndLook(bot, "Main/Friendly", "teams");
    TapAndLook(bot, "Teams/APL", "teams-league");
    TapAndLook(bot, "Teams/Next", "venue");
    TapAndLook(bot, "Venue/Previous", "venue-locked");
    // Goes back from the locked venue, where PlayHere would bring up an offer, as BuyUnlocks
    // shows, and not the choice of innings.
    bot.Tap("Venue/Forward");
    TapAndLook(bot, "Venue/PlayHere", "innings-bat");
    TapAndLook(bot, "Bowl only", "innings-bowl");
    TapAndLook(bot, "Bat and bowl", "innings-toss");
    // The screens close in the reverse order of opening.
    for (const char* screen : {"Innings", "Venue", "Teams"}) menu::Leave(bot, screen);
}

void VisitChallenges(Bot& bot) {
    TapAndLook(bot, "Main/MiniGames", "challenges");
    TapAndLook(bot, "SURVIVAL/Level1", "challenge-card");
    bot.Tap("ChallengeCard/Cancel");
    menu::Leave(bot, "Challenges");
}

/// The panels that a batsman can open during play: the zoomed radar, the side menu and its exit question.
void VisitMatchPanels(Bot& bot) {
    menu::Look(bot, "bat-card");
    bot.Tap(controls::kPlay);
    TapAndLook(bot, "Radar", "match-radar");
    bot.Tap("Radar");
    TapAndLook(bot, "Menu", "match-side-menu");
    TapAndLook(bot, "Exit", "match-exit");
    // Stay turns the exit question down and Resume closes the side menu; PlayInnings needs the
    // match running again.
    bot.Tap("Stay");
    bot.Tap("Resume");
}

void PlayFriendly(Bot& bot) {
    menu::SetUpFriendly(bot);
    bot.Tap("Bat and bowl");
    menu::StartMatch(bot);
    // The panels belong to a batsman, so they are visited after the match starts and before the
    // first innings is played out.
    VisitMatchPanels(bot);
    PlayInnings(bot);
    StartSecondInnings(bot);
    PlayInnings(bot);
    menu::LeaveResult(bot);
}

/// Restarts as a player with points to spend.
void GrantPoints(Run& run) {
    GameManager::Instance().aPoints = 5000;
    // Both saves come before the relaunch, so that the points are in the data folder when the game
    // starts again.
    DataManager::Instance().SaveStats();
    DataManager::Instance().SaveMG();
    run.bot.Wait(2);
    run.phone.Launch();
    menu::AwaitMain(run.bot);
}

// Buys the rules but only looks at the venue's offer, which it answers with No. It needs the
// points from GrantPoints and both items still locked.
void BuyUnlocks(Bot& bot) {
    bot.Tap("Main/BackyardRules");
    TapAndLook(bot, "Backyard/Unlock", "offer-rules");
    TapAndLook(bot, "UnlockRules", "backyard-unlocked");
    menu::Leave(bot, "Backyard");
    menu::Look(bot, "main-unlocked");

    for (const char* control : {"Main/Friendly", "Teams/Next", "Venue/Previous"}) bot.Tap(control);
    TapAndLook(bot, "Venue/PlayHere", "offer-venue");
    bot.Tap("Notice/No");
    for (const char* screen : {"Venue", "Teams"}) menu::Leave(bot, screen);
}

void VisitNotice(Bot& bot) {
    UnlockScript::Instance().seriesPlateWon = true;
    // The flag is raised first, as the notice is awaited from the main menu that loads here.
    GameManager::Instance().LoadMainMenu();
    bot.Await([] { return ui::IsShowing("Notice/Yes"); }, "the notice");
    menu::Look(bot, "notice");
    // Nothing here answers the notice; getting past it is left to AwaitMain.
    menu::AwaitMain(bot);
}

/// A file in the place of the cloud's folder makes the next backup fail.
void VisitCloudAlert(Bot& bot) {
    const std::string aside = CloudFolder() + ".aside";
    // The real folder is moved, not deleted, so its contents return unchanged afterwards.
    std::filesystem::rename(CloudFolder(), aside);
    std::ofstream(CloudFolder()).put('\n');
    bot.Tap("OpenSettings");
    // The alert is awaited straight after Settings closes, so the blocking file must be in place
    // by then.
    menu::Leave(bot, "Settings");
    bot.Await([] { return ui::IsShowing("CloudAlert/Close"); }, "the cloud's alert");
    // The file goes first, because a folder cannot be renamed onto an existing file. Both steps
    // wait for the alert, or the backup might find its folder again and succeed.
    std::filesystem::remove(CloudFolder());
    std::filesystem::rename(aside, CloudFolder());
    menu::Look(bot, "cloud-alert");
    bot.Tap("CloudAlert/Close");
}

} // namespace

void VisitMenu(Run& run) {
    Bot& bot = run.bot;
    menu::Look(bot, "main");
    Glance(bot, "OpenSettings", "Settings", "settings");
    Glance(bot, "Main/BackyardRules", "Backyard", "backyard");
    Glance(bot, "Main/Stats", "Statistics", "statistics-new");
    VisitTips(bot);
    VisitChallenges(bot);
    VisitFriendly(bot);
}

void VisitEarnedScreens(Run& run) {
    Bot& bot = run.bot;
    PlayFriendly(bot);
    Glance(bot, "Main/Stats", "Statistics", "statistics");
    Glance(bot, "OpenLeaderboard", "Leaderboard", "leaderboard");
    Glance(bot, "OpenAchievements", "Achievements", "achievements");
    GrantPoints(run);
    // With either item already unlocked its offer would not come up, and the bot would look for
    // buttons that are not there.
    if (!UnlockScript::Instance().garden && !UnlockScript::Instance().stadiumE) BuyUnlocks(bot);
    VisitNotice(bot);
    VisitCloudAlert(bot);
}

} // namespace dm::playtest::tour
