#pragma once

#include "platform/scene/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dm {

/// The player's own entry on a leaderboard. Offline there is nobody else.
struct LeaderboardView {
    std::string name;
    std::optional<std::int64_t> best; ///< None until a score has been reported.
    std::optional<std::int64_t> latest;
};

struct AchievementView {
    std::string title;
    std::string description;
    bool unlocked = false;
};

/// How services without screens of their own ask the game to show one: they fill in the view, then raise its
/// event. A panel listens to the event and lists the view.
struct ServiceViews {
    LeaderboardView leaderboard;
    std::vector<AchievementView> achievements;

    Event LeaderboardRequested;
    Event AchievementsRequested;

    /// The run's one set.
    static ServiceViews& Instance();
};

} // namespace dm
