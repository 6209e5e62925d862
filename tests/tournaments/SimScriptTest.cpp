/*
 * Runs the simulated rounds of the cups directly, without menus or matches, and reads the results
 * off the points. Teams get strengths in the order of their rows, which makes each outcome
 * predictable, so a missed or repeated meeting shows up as a wrong total.
 */
#include "tournaments/SimScript.h"
#include "state/GameManager.h"
#include "state/TeamTable.h"
#include "support/EngineTest.h"
#include "tournaments/CupTables.h"

namespace dm::test {
namespace {

/// The weaker side never wins, so that a side's points say whom it has met.
TeamList Graded(TeamList rows) {
    // Rows get 100, 200, 300 and so on, so a later row beats every earlier one.
    int strength = 0;
    for (const auto& row : rows) row->winChance = strength += 100;
    return rows;
}

std::vector<int> Points(const TeamList& rows) {
    std::vector<int> points;
    for (const auto& row : rows) points.push_back(row->pts);
    return points;
}

class SimScriptTest : public EngineTest {
protected:
    void Play(void (SimScript::*check)(), int rounds = 1) {
        for (int round = 0; round < rounds; ++round) {
            (sim.*check)();
            // Gives the round three seconds of running before the next check or expectation.
            RunFor(3);
        }
    }

    GameManager& game = GameManager::Instance();
    SimScript& sim = SimScript::Instance();
};

TEST_F(SimScriptTest, EveryPairOfBothPoolsMeetsOnce) {
    sim.playerPool = Graded(cups::WPoolA());
    sim.otherPool = Graded(cups::WPoolB());
    game.oppTeams = cups::Without(sim.playerPool, sim.playerPool[0]->teamNo);
    // Four checks for each pool, after which the round passes from 3 straight to 5.
    for (const int roundAfter : {1, 2, 3, 5}) {
        Play(&SimScript::PlayerWCRoundCheck);
        Play(&SimScript::otherWCRoundCheck);
        EXPECT_EQ(sim.round, roundAfter);
    }
    EXPECT_EQ(Points(game.oppTeams), (std::vector{0, 3, 6, 9}));
    // The strongest of five beats four others, 4 x 3 = 12. The player's opponents meet only three
    // each, so their best is 9.
    EXPECT_EQ(Points(sim.otherPool), (std::vector{0, 3, 6, 9, 12}));
}

TEST_F(SimScriptTest, OpponentsMeetOnceInTheTopEightAndTwiceInTheLeague) {
    game.cupMode = CupMode::TopEight;
    sim.groupA = Graded(cups::T8Teams());
    game.oppTeams = cups::Without(sim.groupA, 1);
    Play(&SimScript::PlayerT8RoundCheck, 7);
    EXPECT_EQ(Points(game.oppTeams), (std::vector{0, 3, 6, 9, 12, 15, 18}));

    sim.SimReset();
    game.cupMode = CupMode::Apl;
    sim.groupA = Graded(cups::APLTeams());
    game.oppTeams = cups::Without(sim.groupA, 23);
    Play(&SimScript::PlayerAPLRoundCheck, 14);
    // Six others met twice at 2 points a win: 6 x 2 x 2 = 24.
    EXPECT_EQ(Points(game.oppTeams), (std::vector{0, 4, 8, 12, 16, 20, 24}));
    EXPECT_EQ(sim.round, 14);
}

TEST_F(SimScriptTest, TheLoserOfASimulatedQualifierStaysJustBehindItsWinner) {
    game.cupMode = CupMode::Apl;
    game.knockout = true;
    sim.round = 14;
    sim.groupA = Graded(cups::APLTeams());
    sim.playerPool = {sim.groupA[0], sim.groupA[1]};
    sim.groupA[0]->pts = 24;
    sim.groupA[1]->pts = 18;
    Play(&SimScript::PlayerAPLRoundCheck);
    // The stronger row climbs from 18 to 38, and the loser, six ahead before, lands one behind on
    // 37.
    EXPECT_EQ(Points(sim.playerPool), (std::vector{37, 38}));
    EXPECT_FALSE(game.knockout);
    EXPECT_EQ(sim.round, 15);
}

TEST(CupTablesTest, LeagueRowsCarryTheNumbersOfTheirTeams) {
    for (const auto& row : cups::APLTeams()) EXPECT_EQ(row->name, TeamByNumber(row->teamNo).name);
}

} // namespace
} // namespace dm::test
