/*
 * Passes the game's leaderboard, achievement list and unlocks on to the platform's game services,
 * and keeps no state of its own. The two screens and the score report test the sign-in first and,
 * if it is not done, start it and drop the request. Unlocks go out by title alone, and the caller
 * holds the flag that says whether one has been reported.
 */
#include "state/GameServicesScript.h"

#include "platform/device/Log.h"
#include "platform/services/ServicesRuntime.h"
#include "state/GameManager.h"

#include <array>
#include <utility>

namespace dm {
namespace {

constexpr const char* kLeaderboard = "Dunmarrow Ranking Leaderboard";

// The title does double duty: `Unlock` sends it to the service, and `ViewAchievements` hands over
// the same constant in its list, so an edit here changes both.
constexpr Achievement kFirstWin{"Dunmarrow First Win", "Win a match."};
constexpr Achievement kFifty{"Dunmarrow Fifty", "Score 50 with one batsman."};
constexpr Achievement kHundred{"Dunmarrow Hundred", "Score 100 with one batsman."};
constexpr Achievement kFifer{"Dunmarrow Fifer", "Take five wickets with one bowler."};
constexpr Achievement kHat{"Dunmarrow Hat-trick", "Take three wickets in three balls."};
constexpr Achievement kSeries{"Dunmarrow Series Win", "Win a series."};
constexpr Achievement kTop{"Dunmarrow Top8 Cup", "Win the Top 8 final."};
constexpr Achievement kWorld{"Dunmarrow World Trophy", "Win the World Trophy final."};
constexpr Achievement kRule{"Dunmarrow Rule Them All Trophy", "Climb to the top of the ladder."};
constexpr Achievement kApl{"Dunmarrow APL Cup", "Win the APL final."};
constexpr Achievement kSsv{"Dunmarrow Garden Night Unlocked", "Win the Top 8 to light up SSV Garden."};
constexpr Achievement kArena{"Dunmarrow Arena Night Unlocked", "Win the World Trophy to light up the Arena."};
constexpr Achievement kEden{"Dunmarrow Eden Oval Unlocked", "Buy Eden Oval with Awesome points."};
constexpr Achievement kAllStars{"Dunmarrow All Stars Unlocked", "Win Rule Them All to sign the All Stars."};
constexpr Achievement kAllTeams{"Dunmarrow Level-up All Teams", "Give every team a level-up."};
constexpr Achievement kMini{"Dunmarrow All Mini Challenges Completed", "Earn 12 stars in the challenges."};
constexpr Achievement kUltimateMini{"Dunmarrow Ultimate Mini Challenger",
                                    "Earn all 36 stars in the challenges."};

/// In the order in which they are listed.
constexpr std::array kAchievements{kFirstWin, kFifty,    kHundred,  kFifer, kHat,         kSeries,
                                   kTop,      kWorld,    kRule,     kApl,   kSsv,         kArena,
                                   kEden,     kAllStars, kAllTeams, kMini,  kUltimateMini};

// The array's size is deduced from its entries, so an eighteenth stops the build until the
// header's count is raised. An achievement that is defined above but left out of the array passes
// this check and is not listed.
static_assert(kAchievements.size() == GameServicesScript::kAchievementCount);

GameServices& Services() {
    return ServicesRuntime::Instance().Services();
}

// Makes no sign-in test, unlike the screens and the score report: the request goes straight to the
// service.
void Unlock(const Achievement& achievement) {
    Services().UnlockAchievement(std::string(achievement.title));
}

} // namespace

bool GameServicesScript::IsInitialised() const {
    return Services().IsInitialised();
}

void GameServicesScript::login() {
    if (!IsInitialised()) Services().Initialise();
}

void GameServicesScript::ViewLeaderboard() {
    // `login` returns nothing, so this both starts the sign-in and leaves. Nothing here opens the
    // screen afterwards; the player has to ask again.
    if (!IsInitialised()) return login();
    Log("Show leaderboard UI");
    Services().ShowLeaderboard(kLeaderboard);
}

void GameServicesScript::ViewAchievements() {
    if (!IsInitialised()) return login();
    Services().ShowAchievements(kAchievements);
}

void GameServicesScript::UpdateLeaderboard() {
    if (!IsInitialised()) return login();
    // The score is read at the moment of sending, so `rankingScore` must be brought up to date
    // before the call.
    Services().ReportScore(kLeaderboard, GameManager::Instance().rankingScore);
}

void GameServicesScript::UnlockOnce(bool& reported, void (GameServicesScript::*unlock)()) {
    // `exchange` sets the caller's flag and yields its old value: false the first time, so the
    // unlock runs, and true from then on, so it is skipped.
    if (!std::exchange(reported, true)) (this->*unlock)();
}

// This and the unlocks below share one signature, so that each can be passed to `UnlockOnce`.
// Called directly, they send the unlock every time.
void GameServicesScript::UnlockFirstWin() {
    Unlock(kFirstWin);
}

void GameServicesScript::UnlockFifty() {
    Unlock(kFifty);
}

void GameServicesScript::UnlockHundred() {
    Unlock(kHundred);
}

void GameServicesScript::UnlockFifer() {
    Unlock(kFifer);
}

void GameServicesScript::UnlockHat() {
    Unlock(kHat);
}

void GameServicesScript::UnlockSeries() {
    Unlock(kSeries);
}

void GameServicesScript::UnlockTop() {
    Unlock(kTop);
}

void GameServicesScript::UnlockWorld() {
    Unlock(kWorld);
}

void GameServicesScript::UnlockRule() {
    Unlock(kRule);
}

void GameServicesScript::UnlockAPL() {
    Unlock(kApl);
}

void GameServicesScript::UnlockSSV() {
    Unlock(kSsv);
}

void GameServicesScript::UnlockArena() {
    Unlock(kArena);
}

void GameServicesScript::UnlockEden() {
    Unlock(kEden);
}

void GameServicesScript::UnlockAllStars() {
    Unlock(kAllStars);
}

void GameServicesScript::UnlockAllTeams() {
    Unlock(kAllTeams);
}

void GameServicesScript::UnlockMini() {
    Unlock(kMini);
}

void GameServicesScript::UnlockUltimateMini() {
    Unlock(kUltimateMini);
}

} // namespace dm
