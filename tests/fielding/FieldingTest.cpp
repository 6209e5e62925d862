/*
 * Plays single deliveries in a running match and checks what the fielders, the keeper, the bowler
 * and the calling non-striker do with the ball. A test usually bowls, strikes the ball out of
 * reach, then puts it at a chosen place and speed relative to one man and lets the simulation run.
 * The outcome is read from the referee's flags, the fielder's animation state and the record that
 * FinishDelivery returns. Match state carries over between deliveries of one test, so loops finish
 * one before they strike the next.
 */
#include "fielding/Fielding.h"

#include "batting/BatsminCall.h"
#include "batting/NonStrikeAnimScript.h"
#include "batting/RunBetweenWickets.h"
#include "bowler/BowlerRunUpScript.h"
#include "fielding/FieldPlacings.h"
#include "fielding/PlacedFielder.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "support/MatchTest.h"

#include <fmt/format.h>

namespace dm::test {
namespace {

// Slots of the first field plan.
constexpr int kLongOff = 0;
constexpr int kCover = 2;
constexpr int kPoint = 3;
constexpr int kFineLeg = 7;

// Height of the ball's centre when it lies on the ground.
constexpr float kOnTheGrass = 0.021F;

class FieldingTest : public MatchTest {
protected:
    void SetUp() override { StartMatch(); }
    // Holds for the whole fixture: a play that ends only because the referee had to rescue it
    // fails the test, even if its result was right.
    void TearDown() override { EXPECT_EQ(Referee().rescues, 0); }

    static FieldPlacings& Field() { return *FindByTag<FieldPlacings>("TeamsTag"); }
    static FieldRunner& Fielder(int slot) { return *Field().fielders.at(std::size_t(slot)); }
    static FieldRunner& Bowler() { return *FindByTag<BowlerRunUpScript>("RunUpTag"); }
    static void StartRun() { FindByTag<RunBetweenWickets>("OtherBatsmin")->StartRun(); }

    // The name of the animation state stands for what the man is doing, such as RUN, JUMP or
    // DODGE.
    static std::string Clip(const FieldRunner& fielder) {
        return fielder.fieldingScript->Object().Get<Animator>()->StateName();
    }

    /// Bowls to that field and gives the struck ball, hanging out of everyone's reach, once the bowler has
    /// finished his follow-through.
    Ref<Body> Strike(int plan = 0) {
        // The plan is applied after Bowl and before the stroke, so it is the field that meets the
        // ball. At 12 upwards the ball is still climbing when the 0.8 s are over, which leaves the
        // caller free to move it.
        Bowl();
        Field().ApplyPlan(plan);
        const Ref<Body> ball = Hit({0, 12, 0});
        RunFor(0.8);
        return ball;
    }

    /// Strikes a ball that then comes from a place with a velocity, both in the fielder's own frame.
    Ref<Body> HitAt(const FieldRunner& fielder, Vec3 from, Vec3 velocity, int plan = 0) {
        const Ref<Body> ball = Strike(plan);
        // The place goes through the man's full transform, the velocity through his rotation
        // alone, as it has no origin. His +z points ahead: from {0, 1.4, 5} at {0, 0, -18} the
        // ball reaches him chest high after about 5 / 18 = 0.28 s.
        ball->Object().SetPosition(fielder.Object().LocalToWorld(from));
        ball->velocity = fielder.Object().Rotation() * velocity;
        return ball;
    }

    Ref<Body> RollTo(const FieldRunner& fielder) { return HitAt(fielder, {0, 0.3F, 5}, {0, -2, -8}); }

    // Waits for both signs, because the referee's flag alone does not tell which man has the ball.
    void AwaitTakeBy(const FieldRunner& fielder) {
        Await([&] { return Referee().fielded && fielder.fieldingScript->HoldsBall(); }, "the take", 20);
    }

    // A take empties the Ref to the struck ball, so the thrown one has to be looked up afresh by
    // its tag. The flag and the object are awaited together, as either alone could be seen too
    // early.
    Ref<Body> AwaitThrow() {
        Await([] { return Referee().returnBall && FindByTag("BallHitTag"); }, "the throw", 10);
        return FindByTag<Body>("BallHitTag");
    }
};

TEST_F(FieldingTest, ANewPlanClearsTheRolesOfTheLast) {
    Field().ApplyPlan(2);
    EXPECT_TRUE(Field().fielders[1]->isCrazy);
    Field().ApplyPlan(3);
    // Plan 2 made the man in slot 1 a close catcher. Under plan 3 the keeper alone may still count
    // as one, so a role left over from the earlier plan shows up here.
    for (int slot = 0; slot < kFielderSlots; ++slot) {
        const PlacedFielder& fielder = *Field().fielders[std::size_t(slot)];
        EXPECT_EQ(fielder.IsCatchingPosition(), slot == kKeeperSlot) << slot;
        EXPECT_EQ(fielder.Object().Position(), FieldPlanAt(3).Position(slot)) << slot;
    }
}

TEST_F(FieldingTest, OutfielderKeeperAndBowlerHoldCatches) {
    const std::pair<FieldRunner*, Dismissal> cases[] = {{&Fielder(kPoint), Dismissal::Caught},
                                                        {&Fielder(kKeeperSlot), Dismissal::CaughtBehind},
                                                        {&Bowler(), Dismissal::Caught}};
    for (const auto& [fielder, dismissal] : cases) {
        const Ref<Body> ball = HitAt(*fielder, {0, 1.4F, 5}, {0, 0, -18});
        AwaitTakeBy(*fielder);
        // The ball object goes with the take, which empties the Ref.
        EXPECT_FALSE(ball);
        EXPECT_EQ(FinishDelivery().dismissal, dismissal);
    }
}

TEST_F(FieldingTest, ABallThatNoBatTouchedIsNoCatch) {
    for (const int slot : {kPoint, kKeeperSlot}) {
        HitAt(Fielder(slot), {0, 1.4F, 5}, {0, 0, -18});
        // Cleared while the ball is still in the air, about a quarter of a second before the take,
        // so the referee judges the take without a shot.
        Referee().shotMade = false;
        AwaitTakeBy(Fielder(slot));
        EXPECT_FALSE(Referee().caught);
        EXPECT_EQ(FinishDelivery().dismissal, Dismissal::None);
    }
}

TEST_F(FieldingTest, ABowledBatsmanIsNotAlsoCaughtBehind) {
    // With nobody at the crease the ball goes through to the stumps.
    RemoveStriker();
    const Ref<Body> ball = Bowl(kAtTheStumps);
    Await([] { return Referee().wicketDown; }, "the stumps to be hit");
    // Claims a touch of the bat after the wicket has fallen, so that the fallen wicket is what has
    // to rule out the catch.
    Referee().batHit = true;
    ball->Object().SetPosition(Fielder(kKeeperSlot).Object().LocalToWorld({0, 1, 5}));
    AwaitTakeBy(Fielder(kKeeperSlot));
    EXPECT_FALSE(Referee().caught);
    EXPECT_EQ(FinishDelivery().dismissal, Dismissal::Bowled);
}

TEST_F(FieldingTest, ADroppedCatchLeavesTheBallFreeForAnyone) {
    const FieldRunner& fielder = Fielder(kPoint);
    // Whether he holds it is left to chance, so a held catch is finished off and tried again, up
    // to nine times.
    for (int attempt = 0; attempt < 9; ++attempt) {
        HitAt(fielder, {0, 2.6F, 2}, {0, 1, -12});
        Await([&] { return Clip(fielder) == "JUMP"; }, "the leap", 2);
        if (Referee().caught) {
            FinishDelivery();
            continue;
        }
        // These three marks would tie the ball to the man who dropped it; while one stayed set,
        // the wait below for another fielder could not be relied on.
        EXPECT_FALSE(Referee().fielderAllocated || Referee().ballCollected || fielder.inCollectRange);
        Await([] { return Referee().fielded; }, "somebody to fetch it");
        EXPECT_EQ(FinishDelivery().dismissal, Dismissal::None);
        return;
    }
    FAIL() << "He held every one.";
}

TEST_F(FieldingTest, TheCloseCatcherDucksAFierceShot) {
    // Plan 2 has its close catcher in slot 1. From 9 away at 33 the ball reaches him after 0.27 s,
    // so at 0.4 s it is past him and must still exist.
    const Ref<Body> ball = HitAt(Fielder(1), {0, 1.4F, 9}, {0, 0, -33}, 2);
    RunFor(0.4);
    EXPECT_EQ(Clip(Fielder(1)), "DODGE");
    EXPECT_TRUE(ball && !Referee().ballCollected);
}

TEST_F(FieldingTest, ADiveStopsTheBallOrIsFollowedByAChase) {
    const FieldRunner& fielder = Fielder(kCover);
    for (const bool stops : {true, false}) {
        // Settles the outcome of the dive beforehand: with 1 he stops the ball, with -1 he misses,
        // so no retries are needed.
        Game().fieldStopping = stops ? 1 : -1;
        // Passes 2.2 to his side, level with him after 6.5 / 22 = 0.3 s: too wide to take
        // standing.
        const Ref<Body> ball = HitAt(fielder, {2.2F, 0.1F, 6.5F}, {0, 0, -22});
        Await([&] { return fielder.sideDiving; }, "the dive", 1);
        RunFor(2.5);
        // After 2.5 s the dive is over either way, and he has the ball or is up and running after
        // it.
        EXPECT_EQ(fielder.fieldingScript->HoldsBall(), stops);
        EXPECT_EQ(Clip(fielder) == "RUN", !stops);
        EXPECT_FALSE(fielder.sideDiving);
        FinishDelivery();
    }
}

TEST_F(FieldingTest, ADeliveryThatEndsInMidDiveLeavesNobodyDiving) {
    HitAt(Fielder(kCover), {2.2F, 0.1F, 6.5F}, {0, 0, -22});
    Await([] { return Fielder(kCover).sideDiving; }, "the dive", 1);
    // Ends the play by hand at this very moment, before the dive can finish by itself.
    Referee().playComplete = true;
    Referee().CheckScore();
    EXPECT_FALSE(Fielder(kCover).sideDiving);
}

TEST_F(FieldingTest, TheBowlerGetsUpFromADiveThatHeHoldsAndEndsThePlay) {
    for (int attempt = 0; attempt < 9; ++attempt) {
        HitAt(Bowler(), {1.7F, 0.1F, 8}, {0, 0, -22});
        Await([] { return Bowler().sideDiving; }, "the dive", 1);
        RunFor(1);
        // Read before FinishDelivery, which clears up the play. That call is a check too: the play
        // has to come to its end after a dive, held or not, and the loop goes on until one was
        // held.
        const bool held = Bowler().fieldingScript->HoldsBall();
        FinishDelivery();
        if (held) return;
    }
    FAIL() << "He missed every one.";
}

TEST_F(FieldingTest, ABallAtRestOutsideHisReachIsStillCollected) {
    const FieldRunner& fielder = Fielder(kFineLeg);
    // Lies still, 0.68 behind him. He must leave it for the first 0.8 s after it is placed there
    // and have it in hand by 1.3 s.
    HitAt(fielder, {0, kOnTheGrass, -0.68F}, Vec3{0});
    RunFor(0.8);
    EXPECT_FALSE(Referee().ballCollected);
    RunFor(0.5);
    EXPECT_TRUE(fielder.fieldingScript->HoldsBall());
    EXPECT_EQ(FinishDelivery().runs, 0);
}

TEST_F(FieldingTest, AThrowToTheNearerEndRunsOutAGreedyPair) {
    // Used as the condition of a wait, so it asks for another run at each check. The pair thus
    // keeps running until a wicket falls or the ball is dead.
    const auto keepRunning = [] {
        StartRun();
        return Referee().wicketDown || !Referee().ballInPlay;
    };
    // In the first plan fine leg stands far out on the negative z side and long off on the
    // positive one, so their nearer stumps are those at z = -10 and z = 10.
    for (const auto& [slot, runOut] : {std::pair{kFineLeg, Dismissal::RunOutStrikersEnd},
                                       std::pair{kLongOff, Dismissal::RunOutBowlersEnd}}) {
        Dismissal dismissal = Dismissal::None;
        // Some throws miss both the stumps and the man.
        for (int attempt = 0; attempt < 6 && dismissal == Dismissal::None; ++attempt) {
            RollTo(Fielder(slot));
            RunFor(0.8);
            Await(keepRunning, "the end of the play");
            dismissal = FinishDelivery().dismissal;
        }
        EXPECT_EQ(dismissal, runOut);
    }
}

TEST_F(FieldingTest, TheKeeperTakesAThrowAtTheStumpsAndIsHimselfAgainForTheNextBall) {
    const FieldRunner& keeper = Fielder(kKeeperSlot);
    // Noted before the play, because the take at the stumps must leave no lasting change to his
    // capsule.
    const float radius = keeper.fieldingScript->Capsule().radius;
    HitAt(Fielder(kFineLeg), {0, 0.3F, 3}, {0, -2, -8});
    StartRun();
    const Ref<Body> ball = AwaitThrow();
    // The ball is redirected once he stands at the stumps; its new place and speed are in his own
    // frame and would miss him if he were still moving.
    Await([&] { return keeper.inplace; }, "the keeper to come up");
    ball->Object().SetPosition(keeper.Object().LocalToWorld({0, 1.2F, 2}));
    ball->velocity = keeper.Object().Forward() * -15.0F;
    RunFor(0.3);
    EXPECT_TRUE(Clip(keeper).starts_with("STUMP")) << Clip(keeper);
    FinishDelivery();
    EXPECT_EQ(keeper.fieldingScript->Capsule().radius, radius);
}

TEST_F(FieldingTest, AThrowThatStopsShortEndsThePlay) {
    RollTo(Fielder(kFineLeg));
    StartRun();
    // Stops the throw dead in the air, so it reaches neither the stumps nor its receiver. The run
    // under way still has to count.
    AwaitThrow()->velocity = Vec3{0};
    EXPECT_EQ(FinishDelivery().runs, 1);
}

TEST_F(FieldingTest, AThrowThatAnotherFielderCutsOffEndsThePlay) {
    RollTo(Fielder(kFineLeg));
    StartRun();
    const Ref<Body> ball = AwaitThrow();
    // Sends a man after the throw who was not meant to receive it. His take has to clear the
    // pending throw, or the play would go on waiting for its arrival.
    Fielder(kPoint).fieldingScript->Collect(*ball);
    Await([&] { return !ball; }, "the take", 1);
    EXPECT_FALSE(Referee().throwReturn);
    Await([] { return !Referee().returnBall && !Referee().ballInPlay; }, "the ball to be dead", 4);
    EXPECT_EQ(FinishDelivery().runs, 1);
}

TEST_F(FieldingTest, ADiverLeavesABallThatAnotherManIsGathering) {
    const FieldRunner& diver = Fielder(kCover);
    // Makes the dive one that would succeed, so that the other man's claim is what keeps the diver
    // from the ball.
    Game().fieldStopping = 1;
    const Ref<Body> ball = HitAt(diver, {2.2F, 0.1F, 6.5F}, {0, 0, -22});
    Await([&] { return diver.sideDiving; }, "the dive", 1);
    ball->velocity = Vec3{0};
    // Marks the ball as grounded, so the coming take is no catch.
    Referee().groundHit = true;
    Fielder(kPoint).fieldingScript->Collect(*ball);
    // Moved within the diver's reach after the other man has started to collect it.
    ball->Object().SetPosition(diver.Object().LocalToWorld({0.3F, 0.1F, 0.35F}));
    AwaitTakeBy(Fielder(kPoint));
    EXPECT_FALSE(diver.fieldingScript->HoldsBall());
    FinishDelivery();
}

TEST_F(FieldingTest, AKeeperOnHisWayToTheStumpsTurnsBackForTheBall) {
    const FieldRunner& keeper = Fielder(kKeeperSlot);
    const Ref<Body> ball = Strike();
    StartRun();
    RunFor(0.2);
    // The run has sent him towards the stumps; without this the rest of the test would prove
    // nothing.
    ASSERT_TRUE(keeper.covering);
    // It comes into his sight, and ends up behind him.
    ball->Object().SetPosition(keeper.Object().LocalToWorld({1.5F, 0.3F, 2.3F}));
    Tick(2);
    ball->Object().SetPosition(keeper.Object().LocalToWorld({0, 10, -4}));
    ball->velocity = Vec3{0};
    const float z = keeper.Object().Position().z;
    RunFor(0.8);
    // The stumps are at z = -10 and he came from further back, so a falling z means that he has
    // turned round.
    EXPECT_LT(keeper.Object().Position().z, z - 2);
    FinishDelivery();
}

TEST_F(FieldingTest, ARunDoesNotMakeTheBowlerForgetTheBallInHisHand) {
    HitAt(Bowler(), {0, 0.1F, 1.5F}, {0, -1, -5});
    AwaitTakeBy(Bowler());
    // The chase is ended by hand, so the later throw has to come from his still holding the ball.
    Bowler().chasing = false;
    RunFor(0.6);
    StartRun();
    AwaitThrow();
    EXPECT_TRUE(Referee().groundHit);
    FinishDelivery();
}

TEST_F(FieldingTest, TheNonStrikerCallsARunOnlyForAQuickBallThatHasGoneWellBehindTheStriker) {
    using State = NonStrikeAnimScript::NSBATSMINSTATE;
    const BatsminCall& call = *FindByTag<BatsminCall>("BatsminCallTag");
    const NonStrikeAnimScript& partner = *FindByTag<NonStrikeAnimScript>("NonStrikeBatTag");
    const Vec3 foot = Flat(FindByName("PitchBack")->Position());
    const struct {
        float entrySpeed;
        float lies; ///< along the ground from the foot of the zone behind the striker, 0.7 s after entry
        State state;
        const Sprite& picture;
    } cases[] = {{12, 8.9F, State::NORUN, call.no},
                 {12, 9.0F, State::YESRUN, call.yes},
                 {9, 9.0F, State::NORUN, call.no}};
    // The cases sit on both sides of two limits: at speed 12, 8.9 away is refused and 9.0
    // accepted; at 9.0 away, speed 9 is refused where 12 is accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("entered at {} m/s, lies {} m away", c.entrySpeed, c.lies));
        // The picture of the last call must be gone, or the wait for the new one would end at once
        // on the old.
        Await([&] { return !call.callImg->IsEnabled(); }, "the last call to go", 3);
        const Ref<Body> ball = Strike();
        ball->Object().SetPosition(foot + kUp * 0.3F);
        ball->velocity = kRight * c.entrySpeed;
        // Two ticks at full speed let the zone register the entry. The ball is then laid down at
        // its final place, so its distance is exact when the call is made.
        Tick(2);
        ball->Object().SetPosition(foot + Vec3{c.lies, kOnTheGrass, 0});
        ball->velocity = Vec3{0};
        Await([&] { return call.callImg->IsEnabled(); }, "the call", 1);
        EXPECT_EQ(partner.NonStrikeState(), c.state);
        EXPECT_EQ(call.callImg->sprite.Name(), c.picture.Name());
        FinishDelivery();
    }
}

TEST_F(FieldingTest, APauseInAChaseChangesNothing) {
    const FieldRunner& fielder = Fielder(kFineLeg);
    HitAt(fielder, {12, 0.1F, 15}, {0, 0, -3});
    RunFor(1);
    SetTimeScale(0);
    // One tick lets the pause take hold before his place is noted.
    Tick();
    const Vec3 place = fielder.Object().Position();
    Tick(30);
    EXPECT_EQ(fielder.Object().Position(), place);
    EXPECT_EQ(Clip(fielder), "RUN");
    SetTimeScale(1);
    // Seeing the chase through to the take shows that the pause did not break it off.
    AwaitTakeBy(fielder);
}

} // namespace
} // namespace dm::test
