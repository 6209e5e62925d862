/*
 * Plays real deliveries and checks what a finished innings leaves behind: the result, the points,
 * the career records and the saved files. A delivery is bowled, hit if the test wants runs, and
 * then finished, which is when it is scored. The game and unlock objects outlive a scene, so tests
 * set them before a load to stage a match and read them afterwards to see what was carried over.
 * Scores and totals are often written by hand just before a ball, so that one delivery crosses the
 * limit under test.
 */
#include "batting/Batsmin.h"
#include "platform/ui/Inspect.h"
#include "playtest/Menu.h"
#include "state/DataManager.h"
#include "state/Teams.h"
#include "state/UnlockScript.h"
#include "support/MatchTest.h"
#include "support/SavedFiles.h"
#include "tournaments/ButtonFunctions.h"

#include <tuple>

namespace dm::test {
namespace {

class ResultTest : public MatchTest {
protected:
    // The stroke has to fall between the release and the finish. The tests rely on it being worth
    // exactly six runs.
    void HitASix() {
        Bowl();
        Hit({38, 12, 0});
        FinishDelivery();
    }

    static Batsmin& LineUp() { return *FindByTag<Batsmin>("BatsminTag"); }

    /// The striker, on 95, hits a six with his partner on 50.
    void HitAHundredBesideAFifty() {
        // The scores are set before the ball, so the six takes 95 to 101 and the hundred is passed
        // by a real delivery.
        Referee().batsminScores.at(LineUp().a) = 95;
        Referee().batsminScores.at(LineUp().b) = 50;
        HitASix();
    }

    void BowlTheStrikerOut() {
        RemoveStriker();
        Bowl(kAtTheStumps);
        // A failed assertion here leaves only this helper, and the calling test carries on.
        ASSERT_EQ(FinishDelivery().dismissal, Dismissal::Bowled);
    }

    /// Bowls the rest of the innings, which scores nothing more.
    void PlayOut() {
        while (!Referee().resultChecked) {
            Bowl();
            FinishDelivery();
        }
    }
};

TEST_F(ResultTest, PassingTheTargetIsBookedOnceAndSaved) {
    StartMatch();
    // The first six only draws level with the target and must not end the match. The second makes
    // it 12 and wins.
    Game().targetTotal = 6;
    HitASix();
    EXPECT_FALSE(Referee().resultChecked);
    HitASix();
    EXPECT_EQ(Game().winLose, " WIN");
    EXPECT_TRUE(Referee().resultPanel->IsActive());

    const int points = Game().aPoints;
    // A second check of the same result must add neither another win nor more points.
    Referee().CheckScore();
    EXPECT_EQ(Game().wins, 1);
    EXPECT_EQ(Game().aPoints, points);

    // The restart drops what is in memory, so the points can only come back through the save.
    Restart();
    DataManager::Instance().LoadMG();
    EXPECT_EQ(Game().aPoints, points);
}

TEST_F(ResultTest, TheFirstInningsCarriesItsTotalAndItsPointsToTheResult) {
    // A leftover from an earlier match. The first innings must replace it, leaving the 15 points
    // of its one six and not 515.
    Game().tempPoints = 500;
    StartMatch({.bothSidesBat = true});
    HitASix();
    Bowl();
    FinishDelivery();
    // Six runs off two balls is three a ball, or 18 an over.
    EXPECT_FLOAT_EQ(Referee().runRate, 18);
    Referee().CheckBothInnings();
    EXPECT_EQ(Game().targetTotal, 6);
    EXPECT_EQ(Game().tempPoints, 15);
    EXPECT_TRUE(Referee().resultChecked);

    // The second innings is staged by hand, and the fields must be in place before its scene
    // loads.
    Game().playerIsBowling = true;
    Game().innings = 1;
    engine->LoadScene("CricketBowling");
    // Six wickets for one bowler must count as one five-wicket haul.
    Referee().bowlerWicks[2] = 6;
    Game().hasBowled = true;
    Referee().CheckBothInnings();
    EXPECT_EQ(Game().aPoints, Referee().aPoints + 15);
    EXPECT_EQ(Game().tempPoints, 0);
    EXPECT_EQ(Game().fivers, 1);
}

TEST_F(ResultTest, AChallengeRaisesOnlyItsOwnLevel) {
    UnlockScript& progress = UnlockScript::Instance();
    progress.superSixesL1 = true;
    // The record is already at three stars, so this attempt cannot raise it and must not spill
    // over into level 2.
    progress.sixesStars = 3;
    progress.b = progress.usedBatsmen = 1;
    Game().miniGame = true;
    Game().boundryTarget = Game().diff = 1;
    // Starts as a loss so that the empty text at the end shows it was cleared.
    Game().winLose = " LOST";
    StartMatch({.overs = 2});
    Game().targetTotal = 5;
    HitASix();

    EXPECT_EQ(Referee().noStars, 0) << "only stars that raise the record are shown";
    EXPECT_EQ(progress.sixesStars, 3);
    EXPECT_EQ(progress.sixesStarsL2, 0);
    EXPECT_EQ(Game().aPoints, 125);
    EXPECT_EQ(Game().winLose, "");
}

TEST_F(ResultTest, AChallengePaysButLeavesTheCareerRecordsToTheMatchesAfterIt) {
    // SURVIVAL level 1 from the menu, where the last pair is in.
    enum class Attempt { OutFirstBall, OutAfterAHundred, SeenOut };
    playtest::Bot player{{}};
    engine->LoadScene("Menu");
    playtest::menu::AwaitMain(player);
    // Between them the attempts would set a duck, a fifty, a hundred and a best score if
    // challenges counted towards the career.
    for (const Attempt attempt : {Attempt::OutFirstBall, Attempt::OutAfterAHundred, Attempt::SeenOut}) {
        playtest::menu::StartChallenge(player, "SURVIVAL", 1);
        TapPlay();
        if (attempt != Attempt::OutFirstBall) HitAHundredBesideAFifty();
        if (attempt != Attempt::SeenOut) BowlTheStrikerOut();
        PlayOut();
        playtest::menu::LeaveResult(player);
    }
    // Read from the saved file, so a record that leaked into the save is caught even if memory
    // looks right.
    const SaveData career = Saved(SaveFile::Stats);
    for (const char* record : {"BestTotal", "bestScore", "ducks", "fifties", "Hundreds", "maidens"})
        EXPECT_EQ(career.Get<int>(record), 0) << record;
    EXPECT_EQ(career.Get<std::string>("bestBatsminName"), "");
    EXPECT_GT(career.Get<int>("rankScore"), 0);
    EXPECT_EQ(Saved(SaveFile::MiniGames).Get<int>("survivalStars"), 3);

    // A friendly after it, with the menu's first offer of teams, overs and venue.
    playtest::menu::SetUpFriendly(player);
    player.Tap("Bat only");
    playtest::menu::StartMatch(player);
    TapPlay();
    BowlTheStrikerOut();
    // Read after the wicket, when a new batsman has the strike, and before the rest of the innings
    // can change the ends.
    const int striker = LineUp().a;
    HitAHundredBesideAFifty();
    PlayOut();
    // The scores written by hand do not enter the team's total, so it is just the six. The innings
    // of 101 counts as a hundred and not also as a fifty, which leaves the partner's 50 as the
    // only one.
    EXPECT_EQ(std::tuple(Game().BestTotal, Game().BestTotalText), std::tuple(6, Game().team));
    EXPECT_EQ(Game().bestScore, 101);
    EXPECT_EQ(Game().bestBatsminName, FindByTag<Teams>("TeamsTag")->Batters.at(std::size_t(striker)).name);
    EXPECT_EQ(std::tuple(Game().ducks, Game().fifties, Game().Hundreds), std::tuple(1, 1, 1));
}

TEST_F(ResultTest, ASuperOverStartsCleanAfterTheSideWasBowledOut) {
    StartMatch();
    Game().targetTotal = 6;
    HitASix();
    RemoveStriker();
    Bowl(kAtTheStumps);
    // Set while the ball is on its way, so that this wicket is the one that ends the innings with
    // the scores level at 6.
    FindByTag<Batsmin>("BatsminTag")->noBatsmenUsed = 10;
    FinishDelivery();
    ASSERT_TRUE(Referee().draw);

    Game().gameType = 1;
    Game().currentTotal = 0;
    Game().targetTotal = 5;
    Referee().ResetForSuperOver();
    ButtonFunctions::sOver.Raise();
    HitASix();
    // The first slot must restart from zero, and one ball of a fresh over of six is gone. Six
    // against a target of 5 wins at once.
    EXPECT_EQ(Referee().batsminScores[0], 6);
    EXPECT_EQ(Referee().remainingBalls, 5);
    EXPECT_EQ(Game().winLose, " WIN");
}

TEST_F(ResultTest, EachBottleCountsOnceAndEachBallEndsOnce) {
    StartMatch({.kind = MatchKind::Bottles});
    // Six balls at different widths make up the over, the last far outside the others. The result
    // may come only after the sixth.
    for (const float x : {-0.47F, -0.2F, -0.05F, 0.1F, 0.38F, 3.F}) {
        EXPECT_FALSE(Referee().resultChecked);
        Bowl({.x = x, .z = -6.5F});
        FinishDelivery();
    }
    EXPECT_TRUE(Referee().resultChecked);
    EXPECT_GE(Game().currentTotal, 4);
    // A bottle counted twice could take the total past seven. The lower limit of four is the least
    // that earns a star.
    EXPECT_LE(Game().currentTotal, 7);
    EXPECT_EQ(UnlockScript::Instance().bottleStars, Referee().noStars);
    EXPECT_GE(Referee().noStars, 1);
}

} // namespace
} // namespace dm::test
