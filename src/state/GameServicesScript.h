#pragma once

#include "platform/scene/Persistent.h"

namespace dm {

/// The game's leaderboard and its seventeen achievements, on the platform's game services.
class GameServicesScript : public Persistent<GameServicesScript> {
public:
    static constexpr const char* kObjectName = "GameServicesScript";
    static constexpr int kAchievementCount = 17;

    bool IsInitialised() const;
    /// Starts signing in, unless that is done.
    void login();

    // While the services are not ready, these three only start the sign-in.
    void ViewLeaderboard();
    void ViewAchievements();
    void UpdateLeaderboard();

    /// Sets `reported` and unlocks the achievement, unless it was set already, so that a career reports each
    /// achievement once: `UnlockOnce(unlocks.fiftyAch, &GameServicesScript::UnlockFifty)`.
    void UnlockOnce(bool& reported, void (GameServicesScript::*unlock)());

    void UnlockFirstWin();
    void UnlockHundred();
    void UnlockFifty();
    void UnlockFifer();
    void UnlockSeries();
    void UnlockAPL();
    void UnlockRule();
    void UnlockWorld();
    void UnlockTop();
    void UnlockHat();
    void UnlockMini();
    void UnlockAllTeams();
    void UnlockArena();
    void UnlockSSV();
    void UnlockEden();
    void UnlockAllStars();
    void UnlockUltimateMini();
};

} // namespace dm
