#include "bowling/BatsminAI.h"

#include "batting/Batsmin.h"
#include "bowling/AiBatsminAnimationScript.h"
#include "bowling/TouchBowlingScript.h"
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

        Mind().weights = weights;
        Mind().ballPitchPos = {0.2F, 0, -6.5F};
        Mind().AiPickingIt();
    }
};

TEST_F(BatsminAITest, AMissAtAStraightBallBowlsHimAndTheNextManLooksRoundFirst) {
    BowlFor({.missAmount = kCertain});
    EXPECT_EQ(FinishDelivery().dismissal, Dismissal::Bowled);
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
    EXPECT_FALSE(Referee().shotMade);
    EXPECT_FALSE(IsBowlersWicket(FinishDelivery().dismissal));
}

TEST_F(BatsminAITest, ABallThatTurnsPastHisBlockIsLegBefore) {
    for (PlayerAtt& batsman : FindByTag<Teams>("TeamsTag")->Batters) batsman.batType = false;
    FindByTag<Batsmin>("BatsminTag")->SetBatsmin();
    BowlFor(
        {.blockAmount = kCertain},
        {.x = 0.15F, .z = -6.8F, .speed = 22, .variation = DeliveryVariation::LegBreak, .strength = 0.9F});
    EXPECT_EQ(FinishDelivery().dismissal, Dismissal::Lbw);
}

TEST_F(BatsminAITest, AHitReplacesTheDelivery) {
    BowlFor({.fourAmount = kCertain});
    Await([] { return Referee().shotMade; }, "the shot", 1);
    const Vec3 velocity = FindByTag<Body>("BallHitTag")->velocity;
    EXPECT_GT(Length(Flat(velocity)), 18);
    EXPECT_NEAR(Degrees(std::atan2(velocity.x, velocity.z)), Referee().shotAngle, 0.1F);
    Tick(2);
    EXPECT_FALSE(FindByTag("BallTag"));
    EXPECT_EQ(FinishDelivery().stroke, Stroke::Timed);
}

TEST_F(BatsminAITest, ALookRoundThatIsCutShortDoesNotStopPlay) {
    Await([] { return Figure().headsup->Content() == "WAIT"; }, "the look round", 3);
    KillAllScheduled();
    EventManager::NextDelivery.Raise();
    EXPECT_EQ(Figure().headsup->Content(), "");
    EXPECT_TRUE(AwaitRelease());
}

} // namespace
} // namespace dm::test
