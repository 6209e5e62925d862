/*
 * Works the team level-up screen by touch and checks what it charges, what it refuses and what it
 * saves. A test sets points and unlocks, opens the scene, and buys through Change, which waits out
 * the running level-up before the next step. Where the open panel blocks touch, the screen's
 * script is called directly. Reopen shows whether the result outlasts a restart.
 */
#include "menus/ShopTest.h"

#include "menus/TeamLevelUpScript.h"

namespace dm::test {
namespace {

using ui::ReadText;

class TeamLevelTest : public ShopTest {
protected:
    static TeamLevelUpScript& Script() { return *FindByName("TeamLevelUp")->Get<TeamLevelUpScript>(); }

    /// Presses the skill's button, confirms, and waits until the change has been shown and saved.
    void Change(const std::string& skill) {
        // With Redo switched on, the same two presses take a level back instead. Nothing here
        // checks that a change took place, so a refused one shows only in the caller's
        // expectations.
        Tap(skill + "/LevelUp");
        Tap("Confirm");
        RunFor(4);
    }
};

TEST_F(TeamLevelTest, LevelUpsCostMoreEachTimeAndOutlastARestart) {
    // Exactly the sum of the five prices below, 500 + 750 + 1100 + 1500 + 2000, so the last
    // purchase leaves 0.
    Open("TeamLevel", 5850);
    Tap("Next");
    EXPECT_EQ(ReadText("TeamName"), "AUSTRALIA");
    // The price follows the number of level-ups the side has had, not the skill: Batting costs 500
    // as the first and 1500 as the fourth.
    for (const auto& [skill, price] : {std::pair{"Batting", "500"},
                                       {"Bowling", "750"},
                                       {"Fielding", "1100"},
                                       {"Batting", "1500"},
                                       {"Batting", "2000"}}) {
        EXPECT_EQ(ReadText("Price"), price + std::string(" Points to levelup"));
        Change(skill);
    }

    Reopen("TeamLevel");
    Tap("Next");
    EXPECT_EQ(ReadText("Points"), "000000");
    EXPECT_EQ(ReadText("LevelUps"), "5");
    EXPECT_EQ(ReadText("Batting/Level"), "88");
    EXPECT_EQ(ReadText("Bowling/Level"), "84");
    EXPECT_EQ(ReadText("Fielding/Level"), "86");
    EXPECT_EQ(ReadText("Price"), "No more levelup's available for this team");
    Tap("Back");
    EXPECT_TRUE(RunUntil([] { return CurrentSceneName() == "Menu"; }, 2));
}

TEST_F(TeamLevelTest, ACancelCostsNothingAndOneLevelUpRunsAtATime) {
    // One point less than the first two prices together, 500 + 750, so one purchase leaves 749.
    Open("TeamLevel", 1249);
    Tap("Bowling/LevelUp");
    Tap("Cancel");
    EXPECT_EQ(Points(), 1249);

    Tap("Bowling/LevelUp");
    Tap("Confirm");
    EXPECT_EQ(Script().StandInState(), TeamLevelUpScript::STANDINSTATE::BOWLLVL);
    // The next side's first level-up costs 500, which 749 would cover, so only the running
    // level-up can keep its button out of reach.
    Tap("Next");
    EXPECT_FALSE(CanTap("Batting/LevelUp"));
    RunFor(4);
    EXPECT_TRUE(CanTap("Batting/LevelUp"));
    Tap("Previous");
    EXPECT_FALSE(CanTap("Batting/LevelUp")) << "a point short of the second level-up";
}

TEST_F(TeamLevelTest, ARedoRefundsTheLatestPriceAndEndsWithTheLastToken) {
    Unlocks().redos = 1;
    Open("TeamLevel", 2350);
    for (const char* skill : {"Batting", "Batting", "Bowling"}) Change(skill);
    Tap("Redo");
    Change("Fielding");
    EXPECT_EQ(ReadText("Redos"), "1") << "there was nothing to take back";
    // The refund is the price of the side's latest level-up, 1100 for Bowling, although the level
    // taken back is a Batting one that cost 750.
    Change("Batting");
    EXPECT_FALSE(ui::Find("Redo"));
    Tap("Batting/LevelUp");
    EXPECT_TRUE(ui::Find("LevelUpPanel"));

    Reopen("TeamLevel");
    EXPECT_EQ(Points(), 1100);
    EXPECT_EQ(Unlocks().redos, 0);
    EXPECT_EQ(std::tuple(Unlocks().tm[0], Unlocks().tmb[0], Unlocks().tmL[0]), std::tuple(1, 1, 2));
}

TEST_F(TeamLevelTest, ConfirmingChecksSidePriceAndTokenAgain) {
    Unlocks().tm[1] = Unlocks().tmL[1] = 1;
    Open("TeamLevel", 500);
    // To a side that costs more, and to the all-stars.
    for (const auto browse : {&TeamLevelUpScript::Next, &TeamLevelUpScript::Back}) {
        Tap("International");
        Tap("Batting/LevelUp");
        EXPECT_FALSE(CanTap("Next"));
        (Script().*browse)();
        // The panel was opened for the first side, where 500 is enough. Confirm must judge the
        // side now shown: one that has had a level-up and asks 750, then the all-stars.
        Tap("Confirm");
        EXPECT_EQ(Points(), 500);
    }
    // From the all-stars the list wraps to the first side and goes on to the second, which has a
    // level to lose but no token to pay for it.
    Tap("Next", 2);
    Script().LevelDown();
    EXPECT_EQ(Points(), 500);
    EXPECT_EQ(Unlocks().redos, 0);
    EXPECT_EQ(Unlocks().tmL, (TeamLevels{0, 1}));
}

TEST_F(TeamLevelTest, TheListsWrapAndTheAllStarsTakeNoLevelUps) {
    Unlocks().redos = 1;
    Open("TeamLevel", 9000);
    Tap("Previous");
    EXPECT_EQ(ReadText("Price"), "Complete Rule Them All challenge to unlock");
    EXPECT_EQ(ReadText("Batting/Level"), "?");
    Tap("Redo");
    EXPECT_FALSE(CanTap("Batting/LevelUp")) << "nor are any taken back";
    Tap("Redo");

    Unlocks().allStars = true;
    Tap("Next");
    Tap("Previous");
    EXPECT_EQ(ReadText("Price"), "No leveling up");
    EXPECT_EQ(ReadText("Batting/Level"), "94");
    EXPECT_FALSE(CanTap("Batting/LevelUp"));

    Tap("APL");
    Tap("Previous");
    EXPECT_EQ(ReadText("TeamName"), "DAYBREAK SUPERBAD");
}

TEST_F(TeamLevelTest, LevellingTheLastTeamEarnsTheAchievement) {
    Unlocks().tmL.fill(1);
    // Only the first side is levelled below. The other slot stays at 0, so the achievement must
    // come without it.
    Unlocks().tmL[0] = Unlocks().tmL[kAllStarsTeam - 1] = 0;
    Open("TeamLevel", 500);
    EXPECT_FALSE(Unlocks().allTeamsAch);
    Change("Fielding");
    EXPECT_TRUE(Unlocks().allTeamsAch);
}

} // namespace
} // namespace dm::test
