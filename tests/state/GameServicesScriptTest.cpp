/*
 * Follows leaderboard and achievement requests from GameServicesScript to the views that
 * ServiceViews announces. A request made before the sign-in shows nothing but starts it, and
 * scores reach the board when the career is saved after it. Achievements earned earlier are kept
 * across a restart.
 */
#include "platform/services/ServiceViews.h"
#include "state/StateTest.h"

namespace dm {
namespace {

/// Counts the views that a panel would show.
class ViewCounter : public Component {
public:
    int shown = 0;

private:
    void Enable() override {
        Listen(ServiceViews::Instance().LeaderboardRequested, [this] { ++shown; });
        Listen(ServiceViews::Instance().AchievementsRequested, [this] { ++shown; });
    }
};

using GameServicesScriptTest = test::StateTest;

TEST_F(GameServicesScriptTest, RequestsBeforeTheSignInOnlyStartIt) {
    const ViewCounter& views = CreateObject("Panel").Add<ViewCounter>();
    Game().rankingScore = -12;
    Data().SaveStats();
    GameServicesScript::Instance().ViewLeaderboard();
    EXPECT_EQ(views.shown, 0);

    RunFor(1);
    GameServicesScript::Instance().ViewLeaderboard();
    EXPECT_EQ(views.shown, 1);
    // The score saved before the sign-in was not posted, so there is no best yet; the next save
    // posts it.
    EXPECT_EQ(ServiceViews::Instance().leaderboard.best, std::nullopt);

    Data().SaveStats();
    GameServicesScript::Instance().ViewLeaderboard();
    EXPECT_EQ(ServiceViews::Instance().leaderboard.best, -12);
}

TEST_F(GameServicesScriptTest, AnAchievementIsKeptEvenIfEarnedBeforeTheSignIn) {
    GameServicesScript::Instance().UnlockOnce(Unlocks().fiftyAch, &GameServicesScript::UnlockFifty);
    EXPECT_TRUE(Unlocks().fiftyAch);
    // With the flag already set, UnlockOnce must do nothing, so this achievement is still locked
    // in the list below.
    Unlocks().HatAch = true;
    GameServicesScript::Instance().UnlockOnce(Unlocks().HatAch, &GameServicesScript::UnlockHat);

    Restart();
    SignIn();
    GameServicesScript::Instance().ViewAchievements();
    const auto& listed = ServiceViews::Instance().achievements;
    EXPECT_EQ(listed.size(), 17U);
    for (const AchievementView& view : listed)
        EXPECT_EQ(view.unlocked, view.title == "Dunmarrow Fifty") << view.title;
}

} // namespace
} // namespace dm
