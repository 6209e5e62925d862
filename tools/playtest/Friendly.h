#pragma once

#include "playtest/Bot.h"

namespace dm::playtest {

enum class Duty { Bat, Bowl, Both };

/// The set-up of a friendly, for runs that start at a match and not in the menu.
struct Friendly {
    int overs;
    int myTeam;
    int opposition;
    int venue;
    Duty duty;
    bool bowlFirst;

    /// With teams, venue and toss drawn from the bot's seed.
    static Friendly Draw(Bot& bot, Duty duty);
    /// Fills in what the menu would, and loads the first innings.
    void Load() const;
};

} // namespace dm::playtest
