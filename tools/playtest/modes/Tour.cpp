/*
 * Walks the bot through the legs of the tour in a fixed order, waiting for the main panel after
 * each so that the next can start there, then reports once with game and wall time.
 */
#include "playtest/modes/Tour.h"

#include "playtest/Menu.h"

#include <chrono>

namespace dm::playtest {

void PlayTour(Run& run) {
    const auto wallStart = std::chrono::steady_clock::now();
    run.phone.Launch();
    menu::Look(run.bot, "title");
    menu::AwaitMain(run.bot);
    for (const auto visit : {tour::VisitMenu, tour::VisitEarnedScreens, tour::VisitShops, tour::VisitCups}) {
        visit(run);
        menu::AwaitMain(run.bot);
    }
    Report report;
    report.result = "TOURED";
    report.gameSeconds = run.bot.SecondsPlayed();
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    run.report(report);
}

} // namespace dm::playtest
