/*
 * Checks what the Teams component works out when a match scene starts: names, kits, line-ups,
 * levels and targets. Play writes the choice of sides into GameManager and then builds a new
 * Teams, whose start calls do the work, so a test sets any other field of the managers before
 * calling it. The levelling test instead calls levelStatsCheck on one Teams again and again. The
 * last test reads the rosters directly and needs no engine.
 */
#include "state/Teams.h"

#include "platform/render/Material.h"
#include "state/Roster.h"
#include "state/StateTest.h"

#include <set>

namespace dm {
namespace {

class TeamsTest : public test::StateTest {
protected:
    Teams& Play(int myTeam, int opposition, bool playerIsBowling) {
        Game().myTeam = myTeam;
        Game().opposition = opposition;
        Game().playerIsBowling = playerIsBowling;
        Teams* teams = nullptr;
        // The materials are assigned inside the builder because Build makes the start calls as
        // soon as it returns, and these dress the kits.
        Build([&] {
            teams = &CreateObject("Teams").Add<Teams>();
            teams->fieldKit = MakeMaterial();
            teams->batKit = MakeMaterial();
        });
        return *teams;
    }
};

TEST_F(TeamsTest, NamesAndDressesEachSideWhicheverBats) {
    const Teams& batting = Play(2, 9, false);
    EXPECT_EQ(Game().team + " v " + Game().oppTeam, "AUSTRALIA v BANGLADESH");
    EXPECT_EQ(batting.batKit->texture.Path(), "Textures/KitAus");
    EXPECT_EQ(batting.fieldKit->texture.Path(), "Textures/KitBAN");

    // 0 and 30 lie outside the team numbers and end up as the first and the last team, 1 and 23.
    const Teams& bowling = Play(0, 30, true);
    EXPECT_EQ(Game().team + " v " + Game().oppTeam, "SOUTH AFRICA v DAYBREAK SUPERBAD");
    EXPECT_EQ(bowling.fieldKit->texture.Path(), "Textures/KitSA");
    EXPECT_EQ(bowling.Fielders[0].name, RosterOfTeam(1).batters[0].name);
    EXPECT_EQ(bowling.Batters[0].name, RosterOfTeam(23).batters[0].name);
}

TEST_F(TeamsTest, ACupLendsLevelsToAComputerSideThatHasBoughtTooFew) {
    // Rows are level-ups used and columns the cup's level. The side's own levels are all 5.
    const std::array batting{"5 1 1 1 2 3 ", "5 5 1 1 2 3 ", "5 5 5 1 2 3 ",
                             "5 5 5 5 2 3 ", "5 5 5 5 5 3 ", "5 5 5 5 5 5 "};
    const std::array inTheField{"00 10 10 11 21 21 ", "55 10 11 11 21 21 ", "55 55 55 11 21 21 ",
                                "55 55 55 55 21 21 ", "55 55 55 55 55 21 ", "55 55 55 55 55 55 "};
    // Index 1 is team 2, the computer's side below.
    Unlocks().tm[1] = Unlocks().tmb[1] = Unlocks().tmf[1] = 5;
    // A side keeps its own level 5 while its used level-ups reach the cup's level. With 2 used,
    // cup levels 0 to 2 give 5 and cup level 3 lends a batting level of 1. In the field the digits
    // are bowling and fielding, and there none used at cup level 0 gives 0 for both.
    for (int used = 0; used <= 5; ++used) {
        Unlocks().tmL[1] = used;
        std::string bats;
        std::string fields;
        for (Game().oppositionLevel = 0; Game().oppositionLevel <= 5; ++Game().oppositionLevel) {
            // The player has to bowl for the computer's batting level to be worked out, and to bat
            // for its bowling and fielding levels, hence two matches for each cell.
            bats += fmt::format("{} ", Play(1, 2, true).teamBatLevel);
            const Teams& teams = Play(1, 2, false);
            fields += fmt::format("{}{} ", teams.teamBowlLevel, teams.teamFieldLevel);
            EXPECT_EQ(teams.teamBatLevel, 0) << "the player is lent nothing";
        }
        EXPECT_EQ(bats, batting.at(used));
        EXPECT_EQ(fields, inTheField.at(used));
    }
    // The loop counted with this very field and left it at 6.
    Game().oppositionLevel = 4;
    EXPECT_EQ(Play(1, 5, false).bwlLevel, 86);
    EXPECT_EQ(Play(1, 4, false).bwlLevel, 80) << "New Zealand need a bowling level-up of their own";
}

TEST_F(TeamsTest, TheTargetCoversTheBowlingSidesRangeWithBonusAndBackyardRules) {
    Game().gameType = 20;
    Game().hardTarget = true;
    Game().oppositionLevel = 5;
    Game().gRulesExtras = 10;
    std::set<int> targets;
    // The range holds 35 totals, so 2000 draws can be expected to reach both of its ends, which
    // the exact limits below rely on.
    for (int match = 0; match < 2000; ++match) {
        Play(1, 16, false);
        targets.insert(Game().targetTotal);
    }
    EXPECT_EQ(*targets.begin(), 166);
    EXPECT_EQ(*targets.rbegin(), 200);
}

TEST_F(TeamsTest, APresetTargetStandsButASuperOverIsAlwaysDrawn) {
    Game().gameType = 5;
    Game().targetTotal = 30;
    Game().miniGame = true;
    Play(1, 16, false);
    EXPECT_EQ(Game().targetTotal, 30);

    Game().miniGame = false;
    Game().willBatAndBowl = Game().playerIsBatting = true;
    // Innings 1 comes first because it must still find the 30; innings 0 then clears the target.
    for (const auto& [innings, target] : {std::pair{1, 30}, {0, 0}}) {
        Game().innings = innings;
        // Cleared so that a total within the limits must have been drawn by this match.
        Game().superOverTotal = 0;
        Play(1, 16, false);
        EXPECT_EQ(Game().targetTotal, target);
        EXPECT_THAT(Game().superOverTotal, testing::AllOf(testing::Ge(10), testing::Le(17)));
    }
}

TEST_F(TeamsTest, TheLevellingScreenShowsEachSidesNumbers) {
    struct Case {
        int team, batting, fielding, bowling;
        const char* numbers;
    };
    // In the first five rows a bowling level adds 2 to bwlLevel and 0.2 to bwlUpGLevel: team 13 at
    // level 3 goes from 58 to 64 and shows 0.6. Teams 14 and 15 depart from this: 14 stands 2
    // below its base at level 0, and 15 has a moreSlog of 5 without any batting level.
    const Case cases[]{
        {1, 2, 3, 5, "88 0.6 2 | 90 0.09 0.27 | 84 94 1"},
        {6, 0, 0, 2, "76 0.26 0 | 74 0.074 0.148 | 74 78 0.4"},
        {6, 4, 5, 0, "84 0.68 4 | 84 0.084 0.252 | 74 74 0"},
        {11, 0, 4, 0, "64 0.24 0 | 74 0.074 0.252 | 62 62 0"},
        {13, 0, 0, 3, "58 0.18 0 | 56 0.066 0.112 | 58 64 0.6"},
        {14, 0, 1, 0, "54 0.14 0 | 62 0.062 0.124 | 56 54 0"},
        {15, 0, 9, 5, "94 0.94 5 | 92 0.092 0.276 | 96 96 1"},
    };
    Teams& teams = Play(1, 2, false);
    for (const Case& side : cases) {
        // t is an index from 0, as in the level arrays.
        teams.t = side.team - 1;
        Unlocks().tm.at(teams.t) = side.batting;
        Unlocks().tmf.at(teams.t) = side.fielding;
        Unlocks().tmb.at(teams.t) = side.bowling;
        teams.levelStatsCheck();
        const GameManager& game = Game();
        EXPECT_EQ(fmt::format("{} {} {} | {} {} {} | {} {} {}", game.batTeamLvl, game.batGlanceHeight,
                              game.moreSlog, game.fieldLevel, game.fieldAcc, game.fieldStopping,
                              teams.bwlLevelBase, teams.bwlLevel, teams.bwlUpGLevel),
                  side.numbers);
    }
}

TEST(Rosters, EverySideCanTakeTheField) {
    std::set<std::string> names;
    std::set<BowlerType> leftArmers;
    for (int team = 1; team <= kTeamCount; ++team) {
        const Roster& roster = RosterOfTeam(team);
        for (const PlayerAtt& batter : roster.batters) names.insert(batter.name);
        for (const PlayerAtt& bowler : roster.bowlers) {
            EXPECT_TRUE(bowler.bowlType != BowlerType::None && bowler.bowlLevel > 0) << bowler.name;
            if (bowler.batType) leftArmers.insert(bowler.bowlType);
        }
        // Just the first seven fielders count, and exactly one of them must be the keeper.
        const auto keepers = std::count_if(roster.fielders.begin(), roster.fielders.begin() + 7,
                                           [](const PlayerAtt& fielder) { return fielder.isWicky; });
        EXPECT_EQ(keepers, 1) << team;
    }
    EXPECT_EQ(names.size(), 254U);
    EXPECT_EQ(leftArmers.size(), 4U) << "each kind has its own left-arm run-up";
}

} // namespace
} // namespace dm
