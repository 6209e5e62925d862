/*
 * Plays friendlies drawn for the bot's duty, batting, bowling or both, with one report for each
 * innings, so the full match hands in two through the same run.
 */
#include "playtest/Friendly.h"
#include "playtest/Innings.h"
#include "playtest/Modes.h"

namespace dm::playtest {

void PlayBatting(Run& run) {
    Friendly::Draw(run.bot, Duty::Bat).Load();
    run.report(PlayInnings(run.bot));
}

void PlayBowling(Run& run) {
    Friendly::Draw(run.bot, Duty::Bowl).Load();
    run.report(PlayInnings(run.bot));
}

void PlayMatch(Run& run) {
    Friendly::Draw(run.bot, Duty::Both).Load();
    run.report(PlayInnings(run.bot));
    StartSecondInnings(run.bot);
    run.report(PlayInnings(run.bot));
}

} // namespace dm::playtest
