/*
 * Puts matches into chosen states and checks what the player then sees: the text of named
 * controls, whether they are showing, which camera draws, and the time scale, where 0 is paused
 * and 1 is running. A typical test starts a match, writes straight into the fields of the referee
 * or the game, lets a tick pass and reads the screen. The tick matters, because the display takes
 * up new values only as the match runs. Tests of timed displays and of the side menu call the
 * display script directly and then run for about a second, so that the effect is well under way
 * when it is checked.
 */
#include "bowling/TouchBowlingScript.h"
#include "match/LenghtColorScript.h"
#include "match/ResultScript.h"
#include "match/UIScript.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Inspect.h"
#include "state/UnlockScript.h"
#include "support/MatchTest.h"

namespace dm::test {
namespace {

using ui::IsShowing;
using ui::ReadText;

class DisplayTest : public MatchTest {
protected:
    // Looked up through the referee at each call, so a match must be loaded first and no reference
    // is kept across a scene change.
    static UIScript& Display() { return *Referee().uiControl->Get<UIScript>(); }

    // Hiding the panel first makes showing it a real change even if an earlier case left it up.
    // The tick gives it time to fill before its text is read.
    void ShowResultAfresh() {
        Referee().resultPanel->SetActive(false);
        Referee().resultPanel->SetActive(true);
        Tick();
    }
};

TEST_F(DisplayTest, ThePreMatchCardDescribesTheMatchAndHoldsItUntilPlay) {
    // The match terms are set before the scene loads, because the card is expected to describe
    // them as soon as it appears.
    Game().gameType = 5;
    Game().myTeam = 1;
    Game().opposition = 2;
    Game().playerIsBatting = Game().final = Game().easyBatting = true;
    Game().friendly = false;
    Game().venue = 5;
    Game().oppositionLevel = 3;
    UnlockScript::Instance().tmL[1] = 1;
    engine->LoadScene("Cricket");
    // Straight after the load there is no point at which Play or Menu can be tapped, so the match
    // can be neither started nor left from under the card.
    EXPECT_FALSE(ui::TapPoint("Play"));
    EXPECT_FALSE(ui::TapPoint("Menu"));
    EXPECT_EQ(ReadText("Kind"), "FINAL");
    EXPECT_EQ(ReadText("Venue"), "ARENA");
    EXPECT_EQ(ReadText("Difficulty"), "Rookie");
    EXPECT_EQ(ReadText("Opposition/Level"), "3");

    // Three seconds without input must leave the match paused: the tap on Play starts it, not a
    // timer.
    RunFor(3);
    EXPECT_EQ(TimeScale(), 0);
    TapPlay();
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(IsShowing("PreMatch"));
}

TEST_F(DisplayTest, AChaseShowsTheRateThenTheRunsNeededAndFollowsTheTarget) {
    StartMatch();
    // The required rate is rounded to one decimal, so 7.46 reads 7.5.
    Referee().runsRequired = 7.46F;
    Referee().newTarget = 12;
    Referee().remainingBalls = 7;
    Tick();
    EXPECT_EQ(ReadText("Rate"), "RRR 7.5");
    // Six balls left is where the line changes from the rate to the runs needed. It shows the 12
    // of newTarget, while the separate Target text follows targetTotal to 14.
    Referee().remainingBalls = 6;
    Game().targetTotal = 14;
    Tick();
    EXPECT_EQ(ReadText("Rate"), "RR 12");
    EXPECT_EQ(ReadText("Target"), "14");
}

TEST_F(DisplayTest, AFirstInningsShowsTheTrueRunRateAndNoTarget) {
    StartMatch({.bothSidesBat = true});
    Referee().runRate = 5.8F;
    Tick();
    EXPECT_EQ(ReadText("Rate"), "RR 5.8");
    EXPECT_FALSE(IsShowing("Target"));
    // 6.25 is exact in binary and so a true tie at one decimal. It must go up to 6.3, where
    // printf's usual rounding to even would give 6.2.
    Referee().runRate = 6.25F;
    Tick();
    EXPECT_EQ(ReadText("Rate"), "RR 6.3");
}

TEST_F(DisplayTest, TheBottlesShowHowManyStandAndNoneOfABatsmansControls) {
    Game().targetTotal = 7;
    StartMatch({.kind = MatchKind::Bottles, .overs = 1});
    // The whole display is asked for first, so Radar and Mood are absent because of the kind of
    // match and not because the display is hidden.
    Display().ShowUI();
    Tick();
    EXPECT_EQ(ReadText("Rate"), "RR 7");
    EXPECT_EQ(ReadText("Batsman"), "Bottles");
    EXPECT_FALSE(IsShowing("Radar") || IsShowing("Mood"));
}

TEST_F(DisplayTest, HoweverQuicklyTheSideMenuIsToggledTheMatchIsPausedOnlyBehindIt) {
    StartMatch();
    for (const int ticksApart : {0, 1, 2, 29, 30, 31}) {
        // The order of the press counts matters, since the menu's state carries over. From closed,
        // two presses leave it closed, three leave it open, and one closes it again, ready for the
        // next gap.
        for (const int presses : {2, 3, 1}) {
            for (int press = 0; press < presses; ++press) {
                Display().OpenSideMenu();
                Tick(ticksApart);
            }
            // The outcome is checked only after a second, when a pause or a slide still under way
            // from the last press has had time to land.
            RunFor(1);
            const bool open = presses == 3;
            EXPECT_EQ(TimeScale() == 0, open) << presses << " presses, " << ticksApart << " ticks apart";
            EXPECT_EQ(IsShowing("Resume"), open) << presses << " presses, " << ticksApart << " ticks apart";
        }
    }
}

TEST_F(DisplayTest, ASideMenuOpenedAsTheInningsEndsDoesNotPauseBehindTheResult) {
    StartMatch();
    Tap("Menu");
    // The pause lands some ticks after the tap on Menu, so the result arrives in between. A pause
    // landing then would freeze the match behind the result panel.
    Referee().CheckResult();
    RunFor(1);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(DisplayTest, LeavingJustAsTheSideMenuPausesTheMatchLeavesTheMenuRunning) {
    StartMatch();
    int ticksToPause = 0;
    // Measures the delay instead of assuming it: the menu is opened once, then ticks are counted
    // until the time scale reaches 0.
    for (Display().OpenSideMenu(); TimeScale() > 0; ++ticksToPause) Tick();
    Display().OpenSideMenu();
    RunFor(1);

    Display().OpenSideMenu();
    // Stops one tick short of the pause. With a measured delay of 10, nine ticks pass here, and
    // the scene change and the pause meet in the tenth.
    Tick(ticksToPause - 1);
    Game().LoadMainMenu(); // as the exit dialog's Leave does, in the tick in which the pause lands
    Tick();
    ASSERT_EQ(CurrentSceneName(), "Menu");
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(DisplayTest, TheZoomedRadarPausesAndTheSideMenuStillOpensOverIt) {
    StartMatch();
    Tap("Radar");
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(ui::Find("Radar")->size, Vec2{800});
    // The zoomed radar has already paused the match when the menu opens, yet a single Resume must
    // set it running again.
    Tap("Menu");
    Tap("Resume");
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(DisplayTest, ThereIsNoPowerShotForABowler) {
    StartMatch({.kind = MatchKind::Bowling});
    // Calls the handler directly, so the refusal must come from the handler itself and not from a
    // hidden button.
    Display().ActivatePowerShot();
    EXPECT_FALSE(Referee().powerMode);
}

TEST_F(DisplayTest, TheDuckShowsWithOneDismissalGoesWithItAndADotBallShowsOnlyItsRules) {
    StartMatch();
    // Set once, outside the loop: the first dismissal uses the flag up, so the second must show no
    // duck.
    Display().duck = true;
    for (const bool duck : {true, false}) {
        Display().StartDisplayOut();
        RunFor(1);
        EXPECT_TRUE(IsShowing("Outcome"));
        EXPECT_EQ(IsShowing("Duck"), duck);
        // Lets the display run out, so that the next pass sees only what its own call puts up.
        RunFor(1.1);
    }
    Display().duck = true;
    Display().StartDisplayOut();
    RunFor(1);
    // Hiding the display halfway through must take down both pictures at once, without waiting for
    // their time to end.
    Display().HideUI();
    EXPECT_FALSE(IsShowing("Outcome") || IsShowing("Duck"));
    RunFor(1.1);

    Display().ruleDisplay = true;
    Display().StartDisplayDot();
    RunFor(1);
    EXPECT_FALSE(IsShowing("Outcome"));
    EXPECT_TRUE(IsShowing("RuleA"));
}

TEST_F(DisplayTest, TheResultPanelIsFilledEachTimeItIsShown) {
    StartMatch();
    // A gain carries a plus sign, a zero in a counted match has none and a loss has its minus.
    // Practice shows +0 for both, although the referee still holds 320 and 18.
    const struct {
        bool practice;
        int rank;
        const char* points;
        const char* ranking;
    } cases[] = {{false, 18, "+320 Awesome points", "+18 Ranking points"},
                 {false, 0, "+320 Awesome points", "0 Ranking points"},
                 {false, -5, "+320 Awesome points", "-5 Ranking points"},
                 {true, 18, "+0 Awesome points", "+0 Ranking points"}};
    for (const auto& [practice, rank, points, ranking] : cases) {
        Game().practice = practice;
        Referee().aPoints = 320;
        Referee().rPoints = rank;
        ShowResultAfresh();
        EXPECT_EQ(ReadText("PointsWon"), points);
        EXPECT_EQ(ReadText("RankingWon"), ranking);
    }
}

TEST_F(DisplayTest, AChallengesResultShowsItsIconAndStarsInPlaceOfTheScorecard) {
    StartMatch();
    // The level 2 flag alone must light icon 3 and no other. Two stars light the first two of the
    // three images.
    Game().miniGame = UnlockScript::Instance().superOverL2 = true;
    Referee().noStars = 2;
    ShowResultAfresh();
    const ResultScript& panel = *Referee().resultPanel->Get<ResultScript>();
    for (int icon = 0; icon < 6; ++icon) EXPECT_EQ(panel.miniIconImage.at(icon)->IsEnabled(), icon == 3);
    for (int star = 0; star < 3; ++star) EXPECT_EQ(panel.resultStars.at(star)->IsEnabled(), star < 2);
    EXPECT_FALSE(panel.scorecardPanel->IsActive());
}

TEST_F(DisplayTest, TheInningsBreakIsHeadedByTheSideThatBatted) {
    StartMatch({.kind = MatchKind::Bowling, .bothSidesBat = true});
    // The player bowled first, so the side that batted is the opposition. Index 2 of the scores is
    // the third batsman, shown in Row3.
    Game().currentTotal = Referee().batsminScores[2] = 41;
    Referee().CheckBothInnings();
    Tick();
    EXPECT_EQ(ReadText("InningsBreak/Headline"), Game().oppTeam);
    EXPECT_EQ(ReadText("InningsBreak/Total"), "41");
    EXPECT_EQ(ReadText("InningsBreak/Row3/Value"), "41");
}

TEST_F(DisplayTest, TheClosingPanelsStandOverTheGroundSeenFromTheBattingEnd) {
    StartMatch({.kind = MatchKind::Bowling, .bothSidesBat = true});
    // The name is copied before any panel opens, so it can be compared after each one closes.
    const std::string bowlersView = Camera::Drawn()->Object().Name();
    for (const Ref<SceneObject>& panel : {Referee().InningsBreakPanel, Referee().resultPanel}) {
        panel->SetActive(true);
        Tick();
        EXPECT_EQ(Camera::Drawn()->Object().Name(), "BackdropCam") << panel->Name();
        panel->SetActive(false);
        Tick();
        EXPECT_EQ(Camera::Drawn()->Object().Name(), bowlersView) << panel->Name();
    }
}

TEST_F(DisplayTest, EachBouncerTakesAnIconAndTheSecondForbidsAThird) {
    StartMatch({.kind = MatchKind::Bowling});
    const char* const notices[] = {"", "1 bouncer used!", "Overs bouncers depleted!"};
    for (int bowled = 0; bowled <= 2; ++bowled) {
        // The state is set afresh for each count, with the notice cleared so that the empty one
        // expected at 0 is a real result. With 0, 1 and 2 bowled, the icons left are 2, 1 and 0,
        // and the short ball stays chosen only for the first two.
        Referee().noOfBouncers = bowled;
        Referee().ShortBall = true;
        Referee().feedBack.clear();
        FindByTag<LenghtColorScript>("LenghtTag")->NumberOfBouncesLeft();
        EXPECT_EQ(IsShowing("BouncerA") + IsShowing("BouncerB"), 2 - bowled);
        EXPECT_EQ(FindByTag<TouchBowlingScript>("MainCamera")->shortBall, bowled < 2);
        EXPECT_EQ(Referee().feedBack, notices[bowled]);
    }
}

} // namespace
} // namespace dm::test
