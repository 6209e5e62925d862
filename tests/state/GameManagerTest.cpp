/*
 * Checks the rules that GameManager applies between matches: which copy of it survives, where cup
 * matches are played, who wins a simulated fixture and how a table is ordered. Random choices are
 * repeated many times and judged by the set or share of their results. The overlay test at the end
 * needs no managers and runs on the plain engine.
 */
#include "state/StateTest.h"
#include "state/frameRate.h"

#include <set>

namespace dm {
namespace {

using testing::ElementsAre;

class GameManagerTest : public test::StateTest {
protected:
    // Collects the distinct venues of many draws. If six venues were equally likely, the chance of
    // missing a given one in 300 draws would be about 2 in 10 to the power of 24.
    static std::set<int> VenuesOf(void (GameManager::*pick)()) {
        std::set<int> venues;
        for (int draw = 0; draw < 300; ++draw) {
            (Game().*pick)();
            venues.insert(Game().venue);
        }
        return venues;
    }
};

TEST_F(GameManagerTest, ACopyThatASceneBringsGivesWayToTheFirst) {
    Game().aPoints = 9;
    Ref<SceneObject> copy = CreateObject("GameManager");
    Build([&] { copy->Add<GameManager>(); });
    // The Ref turns false once its object is destroyed, which shows that the newcomer removed
    // itself.
    EXPECT_FALSE(copy);
    EXPECT_EQ(Game().aPoints, 9);
}

TEST_F(GameManagerTest, EachCupDrawsFromItsOwnVenues) {
    Game().oppTeams = Rows(4);
    Game().xCup = 2;
    EXPECT_THAT(VenuesOf(&GameManager::RuleAll), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(VenuesOf(&GameManager::WPool), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(VenuesOf(&GameManager::APLPool), ElementsAre(0, 1, 2, 3, 6));
    // xCup is an index from 0 while teams count from 1, so index 2 is TEAM 3.
    EXPECT_EQ(Game().opposition, 3);

    Unlocks().StadiumDNight = Unlocks().stadiumE = true;
    EXPECT_THAT(VenuesOf(&GameManager::RuleAll), ElementsAre(0, 1, 2, 3, 5, 6));
    EXPECT_THAT(VenuesOf(&GameManager::WPool), ElementsAre(0, 1, 2, 3, 6));
}

TEST_F(GameManagerTest, AFixtureAlwaysHasAWinnerAndFavoursTheStrongerSide) {
    Game().simTeams = Rows(2);
    Game().yTeam = 1;
    for (const auto& [advantage, share] : {std::pair{0, 0.5}, {20, 0.78}, {50, 1.0}, {-60, 0.0}}) {
        Game().simTeams[1]->winChance = advantage;
        int secondWins = 0;
        for (int fixture = 0; fixture < 2000; ++fixture) {
            // Cleared each time, or a fixture without a winner would pass on the previous result.
            Game().simWinner = 0;
            Game().Simulation();
            ASSERT_NE(Game().simWinner, 0);
            secondWins += Game().simWinner == 2;
        }
        // At a share of 0.5 the standard deviation over 2000 fixtures is about 0.011, so 0.04
        // leaves more than three of them.
        EXPECT_NEAR(secondWins / 2000.0, share, 0.04) << advantage;
    }
}

TEST_F(GameManagerTest, StandingsGoByPointsExceptOnTheLadder) {
    const TeamList rows = Rows(3);
    rows[2]->pts = 3;
    rows[1]->teamRank = 9;
    // Rows that tie keep their order in the list: rows 0 and 1 have equal points, and the better
    // teamRank of row 1 does not count here.
    EXPECT_THAT(Standings(rows), ElementsAre(rows[2], rows[0], rows[1]));
    Game().cupMode = CupMode::RuleThemAll;
    EXPECT_THAT(Standings(rows), ElementsAre(rows[1], rows[0], rows[2]));
}

using FrameRateTest = test::EngineTest;

TEST_F(FrameRateTest, ShowsZeroWhilePausedAndSettlesOnTheFrameRate) {
    const frameRate& overlay = CreateObject("Overlay").Add<frameRate>();
    EXPECT_EQ(overlay.Label(), "0.0 ms (0 fps)");
    RunFor(2);
    EXPECT_EQ(overlay.Label(), "16.7 ms (60 fps)");
    SetTimeScale(0);
    // RunFor goes by unscaled time, so it still ends while the game is paused.
    RunFor(2);
    EXPECT_EQ(overlay.Label(), "0.0 ms (0 fps)");
}

} // namespace
} // namespace dm
