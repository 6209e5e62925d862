#pragma once

#include "playtest/Batter.h"
#include "playtest/Bot.h"
#include "playtest/Report.h"

namespace dm::playtest {

/// Plays the innings of the match scene that is loaded, batting or bowling, from its card (if that is
/// showing) until the result or innings-break panel can be left. Throws `Failure` if play stands still.
Report PlayInnings(Bot& bot, Intent intent = Intent::Score);

/// Whether the innings that has ended was the first of two.
bool IsInningsBreak();
/// Leaves the innings-break panel and waits for the second innings' scene.
void StartSecondInnings(Bot& bot);

} // namespace dm::playtest
