/*
 * Raises one team's levels and buys a bat, with a picture at each step. PrepareCareer writes
 * points and clears purchases directly in the game's state, and must run first, since the visits
 * tap buttons that depend on both. The main panel is awaited between the two visits, as each opens
 * from it.
 */
#include "playtest/Menu.h"
#include "playtest/modes/Tour.h"

#include "platform/device/Device.h"
#include "state/GameManager.h"
#include "state/UnlockScript.h"

#include <fmt/core.h>

namespace dm::playtest::tour {
namespace {

/// Sets a team and a brand back to their start, so that a used data folder tours as a new one does.
void PrepareCareer() {
    GameManager::Instance().aPoints = 5000;
    UnlockScript& unlocks = UnlockScript::Instance();
    // One is enough, as VisitTeamLevels taps Redo once.
    unlocks.redos = 1;
    unlocks.tm[0] = unlocks.tmb[0] = unlocks.tmf[0] = unlocks.tmL[0] = 0;
    // The top level is included, while level 1 is left as it stands.
    for (int level = 2; level <= UnlockScript::kMaxBatLevel; ++level)
        unlocks.BatLevelBought(1, level) = false;
}

void VisitTeamLevels(Bot& bot) {
    menu::TapAndLook(bot, "Main/TeamLevel", "levels");
    for (const char* skill : {"Batting", "Bowling", "Fielding"}) {
        menu::TapAndLook(bot, fmt::format("{}/LevelUp", skill), "levels-confirm");
        menu::TapAndLook(bot, "Confirm", fmt::format("levels-{}", skill));
    }
    bot.Wait(2);
    menu::TapAndLook(bot, "Redo", "levels-redo");
    // Redo comes after three bought levels, so there is something to allocate again.
    menu::TapAndLook(bot, "Batting/LevelUp", "levels-reallocate");
    bot.Tap("Confirm");
    menu::TapAndLook(bot, "Previous", "levels-all-stars");
    menu::TapAndLook(bot, "APL", "levels-league");
    menu::Leave(bot, "TeamLevel");
}

void VisitBatShop(Bot& bot) {
    menu::TapAndLook(bot, "Main/BatShop", "shop");
    menu::TapAndLook(bot, "Next", "shop-brand");
    bot.Tap("Buy");
    bot.Wait(0.5);
    // Timed by hand, half a second after buying, to catch the flame; the wait after it lets the
    // flame pass before the bat is turned.
    bot.Shoot("shop-flame");
    bot.Wait(1);
    // The finger goes from 40% to 60% of the width at a constant height.
    bot.Swipe([](float progress) { return ScreenSize() * Vec2{0.4F + 0.2F * progress, 0.6F}; }, 10);
    menu::Look(bot, "shop-turned");
    // The shop already stands one page on, and one more Next for each brand leads to the page
    // whose Buy opens the plans.
    for (int page = 0; page < UnlockScript::kBatBrandCount; ++page) bot.Tap("Next");
    menu::TapAndLook(bot, "Buy", "shop-plans");
    menu::Leave(bot, "BatShop");
}

} // namespace

void VisitShops(Run& run) {
    PrepareCareer();
    VisitTeamLevels(run.bot);
    menu::AwaitMain(run.bot);
    VisitBatShop(run.bot);
}

} // namespace dm::playtest::tour
