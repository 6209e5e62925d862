#pragma once

#include "playtest/Bot.h"
#include "playtest/Phone.h"
#include "playtest/Report.h"

#include <functional>
#include <string>
#include <vector>

namespace dm::playtest {

/// What a mode works with during one run.
struct Run {
    Phone& phone;
    Bot& bot;
    /// Takes each report as soon as it is made.
    std::function<void(const Report&)> report;
};

// The modes, one file each under modes/. They throw `Failure` when they cannot finish.
void PlayBatting(Run& run);
void PlayBowling(Run& run);
void PlayMatch(Run& run);
void PlayChallenges(Run& run);
void PlayCup(Run& run);
void PlayTour(Run& run);
void PlayMonkey(Run& run);

std::vector<std::string> ModeNames();
/// Plays one run of `options.mode` on a phone of its own.
void Play(const Options& options, const std::function<void(const Report&)>& report);
/// The same, giving all its reports at the end.
std::vector<Report> Play(const Options& options);

} // namespace dm::playtest
