#pragma once

#include "playtest/Modes.h"

// The legs of the tour, one file each. A leg starts on the main panel and comes back to it.
namespace dm::playtest::tour {

/// The menu as a new player finds it.
void VisitMenu(Run& run);
/// What has to be earned or go wrong first: the unlocks, a notice, the cloud's alert.
void VisitEarnedScreens(Run& run);
/// The team levels and the bat shop, with points to spend.
void VisitShops(Run& run);
/// Every cup's set-up, tables, brackets and trophy, from prepared saves.
void VisitCups(Run& run);

} // namespace dm::playtest::tour
