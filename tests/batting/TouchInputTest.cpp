/*
 * Feeds swipes and taps into a started match and checks what the batting input makes of them: the
 * struck ball, the feedback text, the referee's flags and the camera. A test stages a ball with
 * Bowl, then SwipeAt puts the finger down, tells the input where the ball is and moves the finger.
 * A struck ball is found under BallHitTag, so an empty HitBall means no contact. The finger stays
 * down until Lift, which has to come between two swipes.
 */
#include "batting/TouchInput.h"

#include "batting/Batsmin.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Inspect.h"
#include "state/Teams.h"
#include "support/MatchTest.h"

#include <gmock/gmock.h>

namespace dm::test {
namespace {

constexpr Vec2 kThumb{540, 700};
constexpr float kPerfectZ = TimingWindows::timingWindow;

class TouchInputTest : public MatchTest {
protected:
    void SetUp() override {
        StartMatch();
        // Puts all batters on the same hand, since the shot chosen for an angle depends on it.
        // SetBatsmin follows the change so that it works from the new flags.
        for (PlayerAtt& batsman : FindByTag<Teams>("TeamsTag")->Batters) batsman.batType = false;
        FindByTag<Batsmin>("BatsminTag")->SetBatsmin();
    }

    static TouchInput& Batting() { return *FindByTag<TouchInput>("MainCamera"); }
    static Ref<Body> HitBall() { return FindByTag<Body>("BallHitTag"); }

    /// Swipes at `angle` degrees while the input believes the ball to be at `ballPos`.
    void SwipeAt(float angle, Vec3 ballPos) {
        Finger(TouchEvent::Kind::Down, kThumb);
        Tick();
        Batting().ballPos = ballPos;
        // Angle 0 points up the y axis and 90 along x, the same sense as atan2(x, z) on the hit
        // ball. At 30 degrees the finger ends at about (615, 830).
        const Vec2 end = kThumb + 150.0F * Vec2{std::sin(Radians(angle)), std::cos(Radians(angle))};
        Finger(TouchEvent::Kind::Move, end);
        Tick();
    }
    void Lift(TouchEvent::Kind kind = TouchEvent::Kind::Up) {
        Finger(kind, kThumb);
        Tick();
    }
};

TEST_F(TouchInputTest, AGreatShotGoesWhereItWasSwipedAndLeavesTheSixToTheRope) {
    Bowl();
    SwipeAt(30, {0.2F, 0.4F, kPerfectZ});
    const Vec3 velocity = HitBall()->velocity;
    EXPECT_NEAR(Degrees(std::atan2(velocity.x, velocity.z)), 30, 0.1F);
    EXPECT_GE(velocity.y, 10);
    EXPECT_EQ(Referee().feedBack, "  Great ");
    EXPECT_FALSE(Referee().six);
    EXPECT_EQ(FinishDelivery().stroke, Stroke::Timed);
}

TEST_F(TouchInputTest, NothingIsHitBeforeTheBallIsBowled) {
    SwipeAt(0, {0.1F, 0.4F, kPerfectZ});
    EXPECT_FALSE(HitBall());
}

TEST_F(TouchInputTest, NothingIsHitWhileTheGameIsPaused) {
    Bowl();
    SetTimeScale(0);
    SwipeAt(0, {0.1F, 0.4F, kPerfectZ});
    EXPECT_FALSE(HitBall());
}

// The swipe itself is perfectly timed and in line, so only padsHit can account for the lack of a
// hit.
TEST_F(TouchInputTest, ABallThatHasHitThePadsCannotBeHit) {
    Bowl({.x = -0.02F, .z = -7.5F});
    Await([] { return Referee().padsHit; }, "the pads");
    SwipeAt(0, {0.1F, 0.4F, kPerfectZ});
    EXPECT_FALSE(HitBall());
}

TEST_F(TouchInputTest, ACancelledTouchLeavesTheNextFreeToSwipe) {
    Bowl();
    SwipeAt(0, {0.1F, 0.4F, 5});
    ASSERT_TRUE(Referee().miss);
    Lift(TouchEvent::Kind::Cancel);
    SwipeAt(0, {0.1F, 0.4F, kPerfectZ});
    EXPECT_TRUE(HitBall());
}

TEST_F(TouchInputTest, AGlanceAtSpinIsAtBestGoodButOnlyForThatDelivery) {
    const auto glanceAtSpin = [this](float ballX) {
        Bowl();
        Referee().isSpin = true;
        SwipeAt(150, {ballX, 0.4F, kPerfectZ});
        Lift();
    };
    // The first glance is there for what it might leave behind: the next delivery must still reach
    // Great. The last one has the same perfect z and gets only Good.
    glanceAtSpin(-1);
    FinishDelivery();
    Bowl();
    SwipeAt(0, {0.1F, 0.4F, kPerfectZ});
    Lift();
    EXPECT_EQ(Referee().feedBack, "  Great ");
    FinishDelivery();
    glanceAtSpin(0.2F);
    EXPECT_EQ(Referee().feedBack, " Good ");
}

TEST_F(TouchInputTest, PowerModeReverseSweepsAndEndsWithTheAggression) {
    Bowl();
    Referee().currentAgg = 6;
    Referee().powerMode = true;
    Batting().PowerBatting();
    Referee().feedBack = "stale";
    SwipeAt(180, {0.1F, 0.3F, kPerfectZ});
    EXPECT_LT(HitBall()->velocity.z, 0);
    EXPECT_FALSE(Referee().four);
    EXPECT_THAT(ui::VisibleTexts(), testing::Not(testing::Contains("stale")));

    // An aggression of 6 kept the mode alive for the sweep above; at 5 PowerBatting has to switch
    // it off.
    Referee().currentAgg = 5;
    Batting().PowerBatting();
    EXPECT_FALSE(Referee().powerMode);
    EXPECT_FALSE(Batting().PowerActive());
}

TEST_F(TouchInputTest, ATapOnTheBallsLineBlocksOneThatWouldHaveBowledHim) {
    const Ref<Body> ball = Bowl(kAtTheStumps);
    Await([&] { return ball->Object().Position().z < -2; }, "the ball");
    TapAt(Vec2(Batting().cam->WorldToScreen({0, 0.7F, -9.45F})));
    EXPECT_EQ(FinishDelivery().stroke, Stroke::Block);

    // Left alone, a staged ball bowls him, which shows that the block does not outlast its own
    // delivery.
    Bowl({.x = 0.16F, .z = -6.5F});
    EXPECT_EQ(FinishDelivery().dismissal, Dismissal::Bowled);
}

TEST_F(TouchInputTest, TheCameraFollowsAShotAndIsBackForTheNextBall) {
    Bowl();
    const SceneObject& camera = Batting().Object();
    const Vec3 stance = camera.Position();
    SwipeAt(90, {0.3F, 0.4F, -6.6F});
    Lift();
    RunFor(1.5);
    EXPECT_GT(AngleDifference(0, camera.Euler().y), 30);
    FinishDelivery();
    AwaitRelease();
    EXPECT_EQ(camera.Position(), stance);
}

} // namespace
} // namespace dm::test
