#include "playtest/Controls.h"
#include "playtest/Cups.h"
#include "playtest/Innings.h"
#include "playtest/Menu.h"
#include "playtest/Modes.h"

#include "match/EventManager.h"
#include "platform/scene/Scene.h"
#include "state/GameManager.h"

#include <fmt/core.h>

namespace dm::playtest {
namespace {

constexpr int kMostFailures = 20;

/// Counts the attempts at something that the bot may try again and again.
class Attempts {
public:
    explicit Attempts(const char* what) : what(what) {}

    void Note(bool succeeded) {
        failures = succeeded ? 0 : failures + 1;
        if (failures >= kMostFailures) throw Failure(fmt::format("{} {} times running", what, failures));
    }

private:
    const char* what;
    int failures = 0;
};

/// Plays what is left of the match, and any super overs. Says whether it was won.
bool PlayCupMatch(Run& run) {
    run.report(PlayInnings(run.bot));
    while (IsInningsBreak() || EventManager::Instance().draw) {
        IsInningsBreak() ? StartSecondInnings(run.bot) : run.bot.Tap(controls::kContinue);
        run.report(PlayInnings(run.bot));
    }
    const bool won = !GameManager::Instance().levelFailed;
    cup::LeaveResult(run.bot);
    return won;
}

/// Plays until the trophy is on show, or the bot is back in the menu without it.
bool PlayUntilOut(Run& run, Attempts& matches) {
    for (;;) {
        if (CurrentSceneName() != "BetweenMenu") matches.Note(PlayCupMatch(run));
        const cup::Standing standing = cup::GoOn(run.bot);
        if (standing != cup::Standing::PlaysOn) return standing == cup::Standing::Won;
        menu::StartMatch(run.bot);
    }
}

} // namespace

void PlayCup(Run& run) {
    const CupMode mode{run.bot.options.cup};
    Attempts matches("lost a match");
    Attempts campaigns("went out of the cup");
    run.phone.Launch();
    menu::AwaitMain(run.bot);
    for (bool won = false; !won; campaigns.Note(won)) {
        cup::ResumeOrStart(run.bot, mode);
        won = PlayUntilOut(run, matches);
    }
    menu::Look(run.bot, fmt::format("cup-trophy-{}", int(mode)));
    run.bot.Tap("TrophyPanel/Continue");
    menu::AwaitMain(run.bot);
}

} // namespace dm::playtest
