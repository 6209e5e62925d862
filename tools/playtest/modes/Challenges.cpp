/*
 * Plays every challenge level in the order of the list, then restarts the game to see whether the
 * progress was kept. PlayLevel repeats a level until the next one is open, and reports every
 * attempt. CheckRestart compares two snapshots from Progress, one from each side of the restart.
 */
#include "playtest/Innings.h"
#include "playtest/Menu.h"
#include "playtest/Modes.h"

#include "match/Challenges.h"
#include "platform/ui/Inspect.h"
#include "scenes/kit/Emblems.h"
#include "state/GameManager.h"
#include "state/UnlockScript.h"

#include <fmt/core.h>

namespace dm::playtest {
namespace {

// Sets an end to the attempts, so a level that is never passed becomes a Failure and not an
// endless run.
constexpr int kMostAttempts = 20;

const char* TitleOf(const ChallengeLevel& level) {
    return emblems::TitleOf(emblems::Challenge(level.kind));
}

Intent IntentFor(ChallengeKind kind) {
    return kind == ChallengeKind::Blocks || kind == ChallengeKind::Survival ? Intent::Block
                                                                            : Intent::HitBoundaries;
}

/// Plays it once, or as often as it takes to open the next level.
void PlayLevel(Run& run, const ChallengeLevel& level, int number) {
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        menu::StartChallenge(run.bot, TitleOf(level), number);
        Report report = PlayInnings(run.bot, IntentFor(level.kind));
        // level.stars is a pointer to a member, so the level itself says which field of
        // UnlockScript holds its stars.
        const int stars = UnlockScript::Instance().*level.stars;
        report.result = fmt::format("{} {}: {} stars", TitleOf(level), number, stars);
        run.report(report);
        menu::LeaveResult(run.bot);
        // A level that opens nothing is played once, whatever its stars. The check comes after the
        // result panel is left, so the next attempt or level starts from the main panel.
        if (!level.opens || UnlockScript::Instance().*level.opens) return;
    }
    throw Failure(fmt::format("no star in {} {}", TitleOf(level), number));
}

/// Everything that the challenges have earned, as numbers.
std::vector<int> Progress() {
    const UnlockScript& progress = UnlockScript::Instance();
    std::vector<int> numbers{GameManager::Instance().aPoints, GameManager::Instance().rankingScore};
    for (const ChallengeLevel& level : ChallengeLevels()) {
        numbers.push_back(progress.*level.stars);
        if (level.opens) numbers.push_back(progress.*level.opens ? 1 : 0);
    }
    return numbers;
}

void CheckRestart(Run& run) {
    // Has to be taken before Launch, which replaces the engine; afterwards there would be nothing
    // to compare with.
    const std::vector<int> earned = Progress();
    run.phone.Launch();
    menu::AwaitMain(run.bot);
    run.bot.Tap("Main/MiniGames");
    menu::Look(run.bot, "challenges-played");
    // A lock still on the screen fails the run even if the numbers agree.
    if (Progress() != earned || ui::Find("Challenges/Lock")) throw Failure("a restart lost progress");
}

} // namespace

void PlayChallenges(Run& run) {
    run.phone.Launch();
    menu::AwaitMain(run.bot);
    for (int number = 1; const ChallengeLevel& level : ChallengeLevels()) {
        PlayLevel(run, level, number);
        // The list does not number its levels, so they are counted here. A level that opens no
        // other is the last of its challenge: two that open another and one that does not are 1, 2
        // and 3, and the next is 1 again.
        number = level.opens ? number + 1 : 1;
    }
    CheckRestart(run);
}

} // namespace dm::playtest
