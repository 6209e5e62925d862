#pragma once

#include "playtest/Bot.h"

#include "state/CupMode.h"

#include <string>

// The ways into a cup and from one of its matches to the next.
namespace dm::playtest::cup {

/// From the main panel: goes to the cup's poster.
void Choose(Bot& bot, CupMode mode);
/// On the poster: presses Play, and says whether a cup in progress is offered.
bool IsResumeOffered(Bot& bot);
/// On the offer: waits for the scene in which the cup was left.
void Resume(Bot& bot);
/// On the team panel: goes on with what is chosen there, as far as the bat-or-bowl screen.
void Enter(Bot& bot, CupMode mode);
/// From the main panel: resumes the cup if it is in progress, and otherwise starts its first match.
void ResumeOrStart(Bot& bot, CupMode mode);

/// On the result panel of a cup match that was not tied: waits for the scene that follows.
void LeaveResult(Bot& bot);

enum class Standing {
    PlaysOn, ///< The bat-or-bowl screen is open.
    Won,     ///< The trophy is on show.
    Out,     ///< The main panel is back.
};
/// Between matches: presses on through the tables and brackets, taking a picture of each.
Standing GoOn(Bot& bot);

} // namespace dm::playtest::cup
