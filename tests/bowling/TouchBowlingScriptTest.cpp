/*
 * Checks how a finger's path becomes a delivery: first the bend of a bare list of points, then
 * whole swipes in a running match. The fixture draws swipes between two heights of the screen, and
 * pace, length and curve are read back from the input script and the bowler. Swipes that must not
 * bowl matter as much here, so Bowls reports only whether a ball is in the scene afterwards.
 */
#include "bowling/TouchBowlingScript.h"

#include "bowling/SwipeBend.h"
#include "bowling/SwipeBowling.h"
#include "platform/device/Device.h"
#include "platform/ui/Slider.h"
#include "support/MatchTest.h"

namespace dm::test {
namespace {

// The bend is the sideways distance from the line between the ends, at 100 pixels to the unit: 40
// pixels give 0.4, and 150 are cut off at 1. Only the last bulge counts, 9 pixels are too few, and
// a path that ends where it began gives 0.
TEST(SwipeBend, IsThatOfTheLastCurve) {
    const std::pair<std::vector<Vec2>, float> cases[] = {
        {{{0, 0}, {9, 200}, {0, 400}}, 0},     {{{0, 0}, {20, 100}, {40, 200}, {25, 300}, {0, 400}}, 0.4F},
        {{{0, 0}, {-150, 200}, {0, 400}}, -1}, {{{0, 0}, {90, 100}, {-30, 300}, {0, 400}}, -0.3F},
        {{{0, 400}, {40, 200}, {0, 0}}, 0.4F}, {{{0, 0}, {90, 100}, {0, 0}}, 0},
    };
    for (const auto& [points, bend] : cases) EXPECT_NEAR(SwipeBend(points), bend, 1e-5F);
}

class TouchBowlingTest : public MatchTest {
protected:
    static TouchBowlingScript& Bowling() { return *FindByTag<TouchBowlingScript>("MainCamera"); }
    static SwipeBowling& Controller() { return *FindByTag<SwipeBowling>("BowlerTag"); }
    static Vec2 AtHeight(float share, float across = 0) {
        return ScreenSize() * Vec2{0.5F, share} + Vec2{across, 0};
    }

    void StartBowling(MatchKind kind = MatchKind::Bowling) {
        StartMatch({.kind = kind});
        RunFor(2.1); // the batsman looks over the field first
        AwaitReady();
    }
    void AwaitReady() {
        Await([] { return Bowling().proceed && !Bowling().ballBowled; }, "bowler and batsman");
    }
    /// Swipes between two heights, as shares of the screen's, and says whether that bowled a ball.
    bool Bowls(float from, float to, float bulge = 0) {
        constexpr int kTicks = 12;
        Finger(TouchEvent::Kind::Down, AtHeight(from));
        for (int tick = 1; tick <= kTicks; ++tick) {
            Tick();
            const float share = float(tick) / kTicks;
            Finger(tick < kTicks ? TouchEvent::Kind::Move : TouchEvent::Kind::Up,
                   AtHeight(Lerp(from, to, share), bulge * std::sin(share * kPi)));
        }
        Tick(4);
        // A ball left from an earlier swipe would count too, so finish that delivery before
        // calling this again.
        return bool(FindByTag("BallTag"));
    }
};

TEST_F(TouchBowlingTest, ASwipeGivesPaceLengthAndBend) {
    StartBowling();
    ASSERT_TRUE(Bowls(0.3F, 0.53F, 60));
    // Twelve ticks last 0.2 s, so 0.23 of the screen makes 1.15 heights a second, or about 3.1
    // times the factor.
    EXPECT_NEAR(Bowling().speedSlider->Value(), 2.695F * 0.23F / 0.2F * Bowling().factor, 0.1F);
    EXPECT_NEAR(Controller().ballPitchTarget->Position().z, -6, 0.3F);
    EXPECT_NEAR(Controller().curve, 0.55F, 0.05F);
}

TEST_F(TouchBowlingTest, ADownwardSwipeIsABouncerOnlyInItsZone) {
    // The upper limit for a fast bowler lies between 0.40 and 0.42. The lower one depends on the
    // bowler: 0.25 is a ball from the fast bowler but none from the spinner.
    const struct {
        BowlerType bowler;
        float endHeight;
        bool allowed, bowls;
    } cases[] = {{BowlerType::Fast, 0.40F, true, true},    {BowlerType::Fast, 0.42F, true, false},
                 {BowlerType::Fast, 0.25F, true, true},    {BowlerType::Fast, 0.30F, false, false},
                 {BowlerType::OffSpin, 0.27F, true, true}, {BowlerType::OffSpin, 0.25F, true, false}};
    for (const auto& each : cases) {
        Restart();
        StartBowling();
        Controller().bowlerType = each.bowler;
        Bowling().shortBall = each.allowed;
        EXPECT_EQ(Bowls(each.endHeight + 0.25F, each.endHeight), each.bowls) << each.endHeight;
        // The message appears just for the forbidden bouncer; a swipe that misses the zone fails
        // without it.
        EXPECT_EQ(Referee().feedBack == "Overs bouncers depleted!", !each.allowed);
    }
}

TEST_F(TouchBowlingTest, NoSwipeIsReadBeforeTheFirstBallIsReadyOrWhilePaused) {
    StartMatch({.kind = MatchKind::Bowling});
    EXPECT_FALSE(Bowls(0.3F, 0.53F));
    RunFor(2.1);
    AwaitReady();
    SetTimeScale(0);
    EXPECT_FALSE(Bowls(0.3F, 0.53F));
    SetTimeScale(1);
    Tick(4);
    // A swipe made during the pause must be dropped, not kept and bowled once time runs again.
    EXPECT_FALSE(FindByTag("BallTag"));
    EXPECT_TRUE(Bowls(0.3F, 0.53F));
}

TEST_F(TouchBowlingTest, EverySwipeAtTheBottlesStartsClean) {
    StartBowling(MatchKind::Bottles);
    // This ends where a fast bowler's bouncer would in a match, yet at the bottles it bowls
    // nothing.
    EXPECT_FALSE(Bowls(0.6F, 0.3F));
    EXPECT_FALSE(Bowls(0.45F, 0.5F, 80));
    ASSERT_TRUE(Bowls(0.3F, 0.53F, -80));
    FinishDelivery();
    AwaitReady();
    ASSERT_TRUE(Bowls(0.3F, 0.53F));
    // Exactly zero, so neither the failed swipes nor the bulge of -80 before may leave points or
    // curve behind.
    EXPECT_EQ(Controller().curve, 0);
}

} // namespace
} // namespace dm::test
