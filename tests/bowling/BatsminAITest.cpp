/*
 * Puts the computer batsman in a running bowling match and checks how his chosen outcome plays out
 * in contact, dismissal, pose and the pause before a new man bats. BowlFor makes one outcome
 * nearly certain by overwriting his weights and having him choose again, after which the physics
 * of the staged ball settles the rest. Other tests skip the choice and drive the figure directly
 * through predictedBallPos and Play.
 */
#include "bowling/BatsminAI.h"

#include "batting/Batsmin.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "bowling/TouchBowlingScript.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "state/Teams.h"
#include "support/MatchTest.h"

namespace dm::test {
namespace {

constexpr int kCertain = 1000000;

class BatsminAITest : public MatchTest {
protected:
    void SetUp() override { StartMatch({.kind = MatchKind::Bowling}); }

    static BatsminAI& Mind() { return *FindByTag<BatsminAI>("BatAI"); }
    static AiBatsminAnimationScript& Figure() { return *FindByTag<AiBatsminAnimationScript>("StrikeAniTag"); }

    /// Bowls, and has him think again with one outcome all but certain.
    void BowlFor(OutcomeWeights weights, const StagedBall& ball = kAtTheStumps) {
        Bowl(ball);
        // These come after Bowl, so that they replace whatever he worked out for the staged ball,
        // and before AiPickingIt, which chooses from them. The pitch position is fixed too,
        // whatever ball was staged.
        Mind().weights = weights;
        Mind().ballPitchPos = {0.2F, 0, -6.5F};
        Mind().AiPickingIt();
    }
};

TEST_F(BatsminAITest, AMissAtAStraightBallBowlsHimAndTheNextManLooksRoundFirst) {
    BowlFor({.missAmount = kCertain});
    EXPECT_EQ(FinishDelivery().dismissal, Dismissal::Bowled);
    // The pause is timed from the moment WAIT is seen: bowling is still held back after 4 seconds
    // and free again by 5.
    Await([] { return Figure().headsup->Content() == "WAIT"; }, "the look round", 2);
    const TouchBowlingScript& input = *FindByTag<TouchBowlingScript>("MainCamera");
    RunFor(4);
    EXPECT_FALSE(input.proceed);
    RunFor(1);
    EXPECT_TRUE(input.proceed);
    EXPECT_EQ(Figure().headsup->Content(), "");
}

TEST_F(BatsminAITest, ABlockPutsTheBatInTheWay) {
    BowlFor({.blockAmount = kCertain});
    Await([] { return Referee().batHit; }, "the block", 1);
    // A block touches the ball without counting as a shot, so batHit is set and shotMade is not.
    EXPECT_FALSE(Referee().shotMade);
    EXPECT_FALSE((Mind().islefty ? Mind().lHandle : Mind().rHandle)->IsEnabled()) << "one contact a delivery";
    EXPECT_FALSE(IsBowlersWicket(FinishDelivery().dismissal));
}

TEST_F(BatsminAITest, HisBlockCannotReachAWideBall) {
    for (const float x : {-0.7F, 0.7F}) {
        Restart();
        StartMatch({.kind = MatchKind::Bowling});
        // The staged ball goes 0.7 to either side, and the block is played towards it once the
        // ball is past -6, so its reach is the only thing tested.
        const Ref<Body> ball = Bowl({.x = x, .z = -8});
        Await([&] { return ball->Object().Position().z < -6; }, "the ball", 1);
        // In place of the stroke that he is about to choose.
        KillAllScheduled();
        Figure().predictedBallPos = {x, 0.3F, -8};
        Figure().Play(x > 0 ? AiStroke::Block : AiStroke::BlockLefty);
        RunFor(0.2);
        EXPECT_FALSE(Referee().batHit) << x;
    }
}

TEST_F(BatsminAITest, ABallThatTurnsPastHisBlockIsLegBefore) {
    // Fixes the batsman's hand, since which way a leg break turns relative to his bat depends on
    // it.
    for (PlayerAtt& batsman : FindByTag<Teams>("TeamsTag")->Batters) batsman.batType = false;
    FindByTag<Batsmin>("BatsminTag")->SetBatsmin();
    BowlFor(
        {.blockAmount = kCertain},
        {.x = 0.15F, .z = -6.8F, .speed = 22, .variation = DeliveryVariation::LegBreak, .strength = 0.9F});
    // The block is as good as certain here, so the dismissal shows that it guards a line and is
    // not a guarantee of contact.
    EXPECT_EQ(FinishDelivery().dismissal, Dismissal::Lbw);
}

TEST_F(BatsminAITest, HisPoseSuitsTheStrokeAndTheBall) {
    using enum AiStroke;
    using enum AiBatsminAnimationScript::SBATSMINSTATE;
    const struct {
        AiStroke stroke;
        float x, height;
        bool six;
        AiBatsminAnimationScript::SBATSMINSTATE pose;
    } cases[] = {
        {Drive, 0, 1.2F, false, DRIVE},
        {Drive, 0, 1.21F, false, PULL},
        {Cut, 0.5F, 0.49F, false, STEPBACKCROUCH},
        {Cut, 1.1F, 0.5F, false, SHOULDERGUIDE},
        {LegGlance, 0, 0.8F, true, SCOOP},
        {LegGlance, 0, 0.9F, true, LEGGLANCE},
        {Block, -0.2F, 0.3F, false, BLOCKLEG},
        {Block, -0.28F, 0.3F, false, LEGGLANCE},
        {BlockLefty, -0.2F, 0.3F, false, BLOCK},
        {BlockLefty, 0, 0.65F, false, HIGHBLOCK},
        {Block, 0, 1.4F, false, STRIKEDUCK},
    };
    // No tick separates Play from the check below, so Play must set the pose at once. Rows next to
    // each other bracket the limits: a drive holds at a height of 1.2 and becomes a pull at 1.21.
    Tick(2);
    for (const auto& each : cases) {
        Figure().predictedBallPos = {each.x, each.height, -8};
        Figure().six = each.six;
        Figure().Play(each.stroke);
        EXPECT_EQ(Figure().AiBatState(), each.pose) << "at x " << each.x << ", height " << each.height;
    }
}

TEST_F(BatsminAITest, AHitReplacesTheDelivery) {
    BowlFor({.fourAmount = kCertain});
    Await([] { return Referee().shotMade; }, "the shot", 1);
    const Vec3 velocity = FindByTag<Body>("BallHitTag")->velocity;
    EXPECT_GT(Length(Flat(velocity)), 18);
    // The referee's angle is measured from +z towards +x, so it can be compared with the struck
    // ball's real direction.
    EXPECT_NEAR(Degrees(std::atan2(velocity.x, velocity.z)), Referee().shotAngle, 0.1F);
    // The struck ball is a separate body, and the bowled one must be gone within two ticks so that
    // only one stays in play.
    Tick(2);
    EXPECT_FALSE(FindByTag("BallTag"));
    EXPECT_EQ(FinishDelivery().stroke, Stroke::Timed);
}

TEST_F(BatsminAITest, ALookRoundThatIsCutShortDoesNotStopPlay) {
    Await([] { return Figure().headsup->Content() == "WAIT"; }, "the look round", 3);
    // This drops the scheduled steps that would have ended the look round, so NextDelivery alone
    // has to clear the text and let the next ball be bowled.
    KillAllScheduled();
    EventManager::NextDelivery.Raise();
    EXPECT_EQ(Figure().headsup->Content(), "");
    EXPECT_TRUE(AwaitRelease());
}

} // namespace
} // namespace dm::test
