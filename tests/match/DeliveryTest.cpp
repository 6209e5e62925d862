/*
 * Plays whole deliveries and checks how the match scores them: extras, boundaries, runs,
 * dismissals, change of ends, milestones and hat-tricks. Tests bowl a staged ball, hit it with a
 * set velocity, tap the run buttons and throw at the stumps at z = -10, the striker's end, or z =
 * 10, the bowler's end. FinishDelivery then returns the ball's record, which is often compared
 * whole, so an unexpected extra or boundary fails as well. Totals, the line-up and the referee's
 * flags are read after it.
 */
#include "batting/Batsmin.h"
#include "batting/RunBetweenWickets.h"
#include "bowler/BowlingController.h"
#include "match/UmpireAnimScript.h"
#include "match/UmpireScript.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "state/UnlockScript.h"
#include "support/MatchTest.h"

namespace dm::test {
namespace {

using enum UmpireAnimScript::UMPIRESTATE;

// The same speeds as two reference shots in BallFlightTest, one that reaches the rope along the
// ground and one that clears it.
constexpr Vec3 kDriveForFour{33, 1, 0};
constexpr Vec3 kLoftForSix{38, 12, 0};
/// Runs out into the deep and stops there.
constexpr Vec3 kPush{20, -1, 0};
constexpr StagedBall kWide{.x = 1.6F};

class DeliveryTest : public MatchTest {
protected:
    static Batsmin& LineUp() { return *FindByTag<Batsmin>("BatsminTag"); }
    static BowlingController& Bowler() { return *FindByTag<BowlingController>("BowlerTag"); }

    void AwaitSignal(UmpireAnimScript::UMPIRESTATE signal) {
        const Ref<UmpireAnimScript> umpire = FindByTag<UmpireAnimScript>("UmpireTag");
        Await([&] { return umpire->UmpireState() == signal; }, "the umpire's signal", 10);
    }

    /// Pushes a ball into an empty outfield and completes that many runs.
    void PushAndRun(int runs) {
        // The field is emptied between the release and the stroke, so nobody can cut the ball off.
        // With zero runs this is the push alone, and the batsmen stay at home.
        Bowl();
        RemoveOutfielders();
        Hit(kPush);
        for (int run = 1; run <= runs; ++run) CompleteRun(run);
    }

    // The number is the total of runs made on this ball, not how many to add: after PushAndRun(1)
    // the next call is CompleteRun(2).
    void CompleteRun(int number) {
        Tap("Run");
        Await([number] { return Referee().runsRan == number; }, "the run");
    }

    /// Puts the pads where a ball at the stumps will meet them.
    static void PadUp() {
        Collider& pads = *FindByTag("PadsTag")->GetInChildren<Collider>();
        // The centre is kept in the collider's own frame, hence the conversion. In the world it
        // lies 0.4 high and 1 in front of the stumps at z = -10. Call it after Bowl, while the
        // ball is on its way.
        pads.center = pads.Object().WorldToLocal({0, 0.4F, -9});
    }
};

TEST_F(DeliveryTest, ABallLeftOutsideOffScoresNothing) {
    StartMatch();
    Bowl();
    // An empty record: no runs, no extra, no stroke and no dismissal.
    EXPECT_EQ(FinishDelivery(), BallRecord{});
    EXPECT_EQ(Bowler().numberOfBalls, 1);
    EXPECT_EQ(Referee().remainingBalls, 29);
}

TEST_F(DeliveryTest, AWideCostsOneRunAndIsBowledAgain) {
    StartMatch();
    // The last is both high and wide.
    for (const StagedBall& ball : {kWide, StagedBall{.z = 2, .speed = 40}, StagedBall{1.2F, 2, 40}}) {
        Bowl(ball);
        AwaitSignal(WIDE);
        EXPECT_EQ(FinishDelivery(), (BallRecord{.runs = 1, .wide = true}));
    }
    EXPECT_EQ(Game().currentTotal, 3);
    // Three wides cost three runs but leave the 30 balls of the innings untouched.
    EXPECT_EQ(Referee().remainingBalls, 30);
}

TEST_F(DeliveryTest, TheRopeDecidesBetweenFourAndSix) {
    StartMatch();
    Bowl();
    RemoveOutfielders();
    Hit(kDriveForFour);
    // Sets the mark of a six on a ball that runs along the ground; the crossing of the rope has to
    // overrule it.
    Referee().six = true;
    AwaitSignal(FOUR);
    EXPECT_EQ(FinishDelivery().runs, 4);

    Bowl();
    Hit(kLoftForSix);
    AwaitSignal(SIX);
    EXPECT_EQ(FinishDelivery().runs, 6);
    EXPECT_EQ(Referee().batsminScores[0], 10);
    EXPECT_EQ(Referee().aPoints, 25);
}

TEST_F(DeliveryTest, AWellTimedShotThatStopsShortScoresOnlyTheRunsRun) {
    StartMatch();
    PushAndRun(1);
    // The mark of a six is set in the middle of the play, yet the ball stops short of the rope, so
    // the two runs made are what counts.
    Referee().six = true;
    CompleteRun(2);
    ThrowAtStumps(10);
    EXPECT_EQ(FinishDelivery(), (BallRecord{.runs = 2, .stroke = Stroke::Timed}));
}

TEST_F(DeliveryTest, AnOverthrowToTheRopeKeepsTheRunsMade) {
    StartMatch();
    PushAndRun(1);
    ThrowAtStumps(0);
    // Turns the throw into one that flies over the rope. The record still holds the single alone
    // and no boundary.
    FindByTag<Body>("BallHitTag")->velocity = {45, 12, 0};
    EXPECT_EQ(FinishDelivery(), (BallRecord{.runs = 1, .stroke = Stroke::Timed}));
}

TEST_F(DeliveryTest, ABallThatLiesUnnoticedInTheDeepIsFetched) {
    StartMatch();
    Bowl();
    const Ref<Body> ball = Hit({0, 5, 0});
    Tick();
    // About 64 from the middle and at rest, far from where it was struck, so no movement draws a
    // fielder to it.
    ball->Object().SetPosition({-45, 0.03F, -45});
    ball->velocity = Vec3{0};
    Await([] { return Referee().fielded; }, "a fielder");
    FinishDelivery();
    // Shows that a fielder fetched the ball and the referee did not have to step in.
    EXPECT_EQ(Referee().rescues, 0);
}

TEST_F(DeliveryTest, AFullTossDrivenIntoThePitchIsGroundedAtOnce) {
    StartMatch();
    Bowl({.z = -9.5F});
    const Ref<Body> ball = Hit({0, -10, 5});
    // An upward velocity after a downward stroke marks the bounce, and the ground flag must be set
    // by then.
    Await([&] { return ball->velocity.y > 0; }, "the bounce");
    EXPECT_TRUE(Referee().groundHit);
}

TEST_F(DeliveryTest, NothingOfOneDeliveryIsLeftForTheNext) {
    StartMatch();
    Bowl();
    // Makes sure that there is a contact point to clear; otherwise the last check would pass on a
    // value that was zero all along.
    Await([] { return UmpireScript::Instance().pitchContact.x > 0; }, "the ball to pitch");
    EventManager& referee = Referee();
    const auto flags = {&referee.blocked, &referee.leave, &referee.keeperCaught, &referee.returnBall,
                        &referee.checkingLBW};
    for (bool* flag : flags) *flag = true;
    FinishDelivery();
    for (const bool* flag : flags) EXPECT_FALSE(*flag);
    EXPECT_EQ(UmpireScript::Instance().pitchContact, Vec3{0});
}

TEST_F(DeliveryTest, BowledBringsInTheNextBatsman) {
    StartMatch();
    RemoveStriker();
    Bowl(kAtTheStumps);
    EXPECT_EQ(FinishDelivery().dismissal, Dismissal::Bowled);
    // Men 0 and 1 open, so the next one in is number 2.
    EXPECT_EQ(LineUp().a, 2);
    EXPECT_EQ(Game().ducks, 1);

    // The camera is checked at the next release, by when the view of the dismissal must have given
    // way to the main one.
    AwaitRelease();
    EXPECT_EQ(Camera::Drawn(), Referee().MainCam);
}

TEST_F(DeliveryTest, LbwIsGivenOnlyForABallThatPitchedInLine) {
    StartMatch();
    // Pitches at x = -0.2 and turns towards positive x, as the reference off break does from -0.09
    // to 0.18. It comes back towards the stumps, but pitched outside their line.
    Bowl({.x = -0.2F, .z = -7, .speed = 22, .variation = DeliveryVariation::OffBreak, .strength = 1.2F});
    PadUp();
    AwaitSignal(NOTOUT);
    EXPECT_EQ(FinishDelivery().dismissal, Dismissal::None);

    Bowl(kAtTheStumps);
    PadUp();
    AwaitSignal(OUT);
    EXPECT_EQ(FinishDelivery().dismissal, Dismissal::Lbw);
    EXPECT_EQ(LineUp().outBatsmen, 1);
    EXPECT_EQ(Referee().rescues, 0);
}

TEST_F(DeliveryTest, RunOutsAtBothEnds) {
    const struct {
        int runsCompleted;
        float end;
        Dismissal dismissal;
        int striker, nonStriker; // afterwards; 2 is the new man
    } cases[] = {
        {0, -10, Dismissal::RunOutStrikersEnd, 2, 1},
        {0, 10, Dismissal::RunOutBowlersEnd, 1, 2},
        {1, 10, Dismissal::RunOutBowlersEnd, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Restart();
        StartMatch();
        PushAndRun(c.runsCompleted);
        Tap("Run");
        // Long enough to leave both batsmen between the wickets when the stumps are hit.
        RunFor(1.5);
        ThrowAtStumps(c.end);
        // The run that was broken off does not count: the record holds the completed ones.
        EXPECT_EQ(FinishDelivery(), (BallRecord{.runs = c.runsCompleted, .dismissal = c.dismissal}));
        EXPECT_EQ(LineUp().a, c.striker);
        EXPECT_EQ(LineUp().b, c.nonStriker);
        EXPECT_EQ(Referee().rescues, 0);
    }
}

TEST_F(DeliveryTest, ARunOutIsADuckByTheScoreOfTheBatsmanWhoLeaves) {
    StartMatch();
    // Gives the man who will leave a score of 12, so that his making nothing on this ball must not
    // pass for a duck.
    Referee().batsminScores[0] = 12;
    PushAndRun(0);
    Tap("Run");
    RunFor(1.5);
    ThrowAtStumps(10);
    FinishDelivery();
    EXPECT_EQ(Game().ducks, 0);
}

TEST_F(DeliveryTest, ASecondRunOfferDoesNotSetTheComputerOffTwice) {
    StartMatch({.kind = MatchKind::Bowling});
    RemoveStriker();
    Bowl();
    RemoveOutfielders();
    Hit(kPush);
    Referee().runDamit = true;
    // The computer is batting here; the offer is made by hand, and once more when the pair is
    // already running.
    Referee().StartRunOption();
    Await([] { return Referee().running; }, "the run");
    Referee().StartRunOption();
    RunFor(1);

    const float before = Referee().runDistance;
    RunFor(0.5);
    // A pair covers about 7 a second, so 3.5 in half a second. Set off twice, they would close the
    // distance about twice as fast.
    EXPECT_NEAR(before - Referee().runDistance, 3.5, 0.5);
}

TEST_F(DeliveryTest, AThrowThatBeatsNobodyLeavesTheSingleAndTheChangeOfEnds) {
    StartMatch();
    PushAndRun(1);
    ThrowAtStumps(-10);
    EXPECT_EQ(FinishDelivery(), (BallRecord{.runs = 1, .stroke = Stroke::Timed}));
    // The single has changed the ends, so man 1 now has the strike.
    EXPECT_EQ(LineUp().a, 1);
}

TEST_F(DeliveryTest, TurningBackKeepsTheRunsMade) {
    StartMatch();
    PushAndRun(1);
    Tap("Run");
    RunFor(1);
    Tap("DontRun");
    // The throw has to wait until both are home again, or it would run one of them out.
    Await([] { return Referee().runComplete; }, "the batsmen to get back");
    ThrowAtStumps(10);
    EXPECT_EQ(FinishDelivery(), (BallRecord{.runs = 1, .stroke = Stroke::Timed}));
}

TEST_F(DeliveryTest, AFifthRunIsRefusedAndALostBallIsRescued) {
    StartMatch();
    PushAndRun(1);
    // With the ball gone no fielder can end the play, which leaves time for the further runs.
    FindByTag("BallHitTag")->Destroy();
    for (int run = 2; run <= 4; ++run) CompleteRun(run);
    // Asks for the run directly rather than through the button, so the refusal has to come from
    // the running code itself.
    FindByTag<RunBetweenWickets>("OtherBatsmin")->StartRun();
    RunFor(1);
    EXPECT_TRUE(Referee().runComplete);

    Tap("DontRun");
    EXPECT_EQ(FinishDelivery().runs, 4);
    // The ball can no longer come back, so the play ends by one rescue.
    EXPECT_EQ(Referee().rescues, 1);
}

TEST_F(DeliveryTest, AFiftyIsCelebratedOnceByTheBatsmanWhoScoredIt) {
    StartMatch();
    Referee().batsminScores[0] = 49;
    PushAndRun(1);
    ThrowAtStumps(10);
    Await([] { return Referee().CamTwo->IsEnabled(); }, "the celebration", 10);
    FinishDelivery();
    EXPECT_TRUE(UnlockScript::Instance().fiftyAch);

    // The single took him to the other end. The swap gives him the strike again, so the six goes
    // to his score, 50 + 6 = 56, and could set off a second celebration.
    LineUp().StartSwapBatsmen();
    Bowl();
    Hit(kLoftForSix);
    EXPECT_FALSE(RunUntil([] { return Referee().CamTwo->IsEnabled(); }, 8));
    EXPECT_EQ(Referee().batsminScores[0], 56);
}

TEST_F(DeliveryTest, OnlyWidesMayComeBetweenTheWicketsOfAHatTrick) {
    StartMatch({.kind = MatchKind::Bowling});
    RemoveStriker();
    // Wicket, plain ball, wicket, wicket, wide. The plain ball breaks the first sequence, so two
    // wickets stand in a row, and the wide neither adds to them nor breaks them.
    for (const StagedBall& ball : {kAtTheStumps, StagedBall{}, kAtTheStumps, kAtTheStumps, kWide}) {
        Bowl(ball);
        FinishDelivery();
    }
    EXPECT_EQ(Game().hatTricks, 0);

    Bowl(kAtTheStumps);
    FinishDelivery();
    EXPECT_EQ(Game().hatTricks, 1);
    EXPECT_TRUE(UnlockScript::Instance().HatAch);
    // The wicket before the break still counts for the bowler: 1 + 2 + 1 = 4.
    EXPECT_EQ(Referee().bowlerWicks[Bowler().bowlerNo], 4);
}

} // namespace
} // namespace dm::test
