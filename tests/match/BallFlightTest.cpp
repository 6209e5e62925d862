/*
 * Holds the flight of the ball to reference figures for deliveries, shots and throws. The tests
 * bowl, hit or throw in a real match, then use Follow to find the point and time at which the ball
 * crosses a plane: the ground, the stumps or the target. Follow can be called again on the same
 * ball to find its next crossing. Tolerances are a few centimetres and hundredths of a second for
 * deliveries and wider for long shots.
 */
#include "fielding/FieldingRules.h"
#include "platform/physics/Physics.h"
#include "support/MatchTest.h"

namespace dm::test {
namespace {

using enum DeliveryVariation;

// Measured from the centre of a resting ball, so it reaches zero at the moment of contact.
float HeightOverGround(Vec3 centre) {
    constexpr float kRestingHeight = 0.021F;
    return centre.y - kRestingHeight;
}

class BallFlightTest : public MatchTest {
protected:
    struct Crossing {
        Vec3 point;
        double time;
    };

    // The pieces share one name, so they are removed until the search finds none. The loop relies
    // on a destroyed piece dropping out of the search at once.
    static void RemoveOuterWall() {
        while (const Ref<SceneObject> piece = FindByName("OuterWall")) piece->Destroy();
    }

    /// Where and when the ball reaches the plane at which `distanceLeft` is zero.
    Crossing Follow(Ref<Body> ball, const std::function<float(Vec3)>& distanceLeft) {
        const auto here = [&] { return ball->Object().Position(); };
        // Predicts the coming frame: gravity changes the velocity first, and the new velocity
        // moves the ball.
        const auto step = [&] { return (ball->velocity + Gravity() * FrameTime()) * FrameTime(); };
        // Stops in the frame before the crossing, while a bounce has not yet changed the velocity.
        Await([&] { return distanceLeft(here() + step()) <= 0; }, "the ball");
        // The part of the coming frame that passes before the crossing. With 0.3 left now and -0.1
        // after the step it is 0.3 / 0.4 = 0.75. This finds the crossing between two frames, so
        // the result hardly depends on the frame rate.
        const float share = distanceLeft(here()) / (distanceLeft(here()) - distanceLeft(here() + step()));
        return {here() + step() * share, GameTime() + share * FrameTime()};
    }
};

TEST_F(BallFlightTest, ReferenceDeliveriesArriveAsMeasured) {
    const struct {
        const char* name;
        StagedBall ball;
        Vec2 pitched;  // x and z
        Vec2 atStumps; // x and height
        double seconds;
    } cases[] = {
        {"short", {0.2F, -3.5F, 39}, {0.2F, -3.39F}, {0.05F, 1.24F}, 0.540},
        {"good", {0.2F, -5.5F, 37}, {0.2F, -5.38F}, {0.11F, 0.76F}, 0.555},
        {"full", {0.2F, -8.5F, 37}, {0.2F, -8.36F}, {0.18F, 0.24F}, 0.540},
        {"out-swinger", {0.2F, -5.5F, 37, OutSwing, 2}, {0.2F, -5.38F}, {0.23F, 0.76F}, 0.555},
        {"in-swinger", {0.2F, -5.5F, 33, InSwing, 2}, {0.2F, -5.38F}, {-0.03F, 0.77F}, 0.622},
        {"leg break", {0.5F, -6.6F, 22, LegBreak, 1.2F, 3.5F}, {0.49F, -6.58F}, {0.1F, 0.69F}, 0.925},
        {"off break", {-0.1F, -6.6F, 22, OffBreak, 1.2F, 3.5F}, {-0.09F, -6.58F}, {0.18F, 0.69F}, 0.926},
        {"player's good",
         {0.29F, -6, 40, Straight, 0, 6.5F, 0.8F, 0.01F},
         {0.29F, -5.98F},
         {0.24F, 0.63F},
         0.510},
        {"player's short",
         {0.37F, -1, 42, Straight, 0, 6.5F, 0.83F, 0.01F},
         {0.37F, -0.98F},
         {0.26F, 1.92F},
         0.525},
        {"player's leg break",
         {0.45F, -6.75F, 26, LegBreak, 0.8F, 6.5F, 0.8F, 0.01F},
         {0.44F, -6.82F},
         {0.21F, 0.62F},
         0.781},
    };
    StartMatch();
    // Done once for the whole table, so no bat or body stands between the ball and the plane of
    // the stumps.
    RemoveStriker();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Body> ball = Bowl(c.ball);
        const double released = GameTime();
        const Vec3 pitched = Follow(ball, HeightOverGround).point;
        // Goes on from just before the bounce. The ball travels towards negative z, so z + 10
        // shrinks to zero at the stumps.
        const Crossing crossing = Follow(ball, [](Vec3 position) { return position.z + 10; });
        EXPECT_NEAR(pitched.x, c.pitched.x, 0.03);
        EXPECT_NEAR(pitched.z, c.pitched.y, 0.03);
        EXPECT_NEAR(crossing.point.x, c.atStumps.x, 0.03);
        EXPECT_NEAR(crossing.point.y, c.atStumps.y, 0.03);
        // Timed from the release to the stumps, bounce included.
        EXPECT_NEAR(crossing.time - released, c.seconds, 0.02);
        FinishDelivery();
    }
}

TEST_F(BallFlightTest, ReferenceShotsCarryAsMeasured) {
    const struct {
        Vec2 speeds; // along the ground and upwards
        float firstBounce;
        double seconds;
        float stopsAt; // 0 for a ball that reaches the rope
        Boundary boundary;
    } cases[] = {
        {{38, 12}, 94.6F, 2.49, 0, Boundary::Six},      {{37, 10}, 77.2F, 2.09, 0, Boundary::Six},
        {{33, 1}, 14.2F, 0.43, 0, Boundary::Four},      {{27.5F, -1.5F}, 5.4F, 0.19, 66.3F, Boundary::None},
        {{13, 10}, 27.1F, 2.09, 39.1F, Boundary::None}, {{13, 3.5F}, 10.8F, 0.83, 20.9F, Boundary::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstBounce);
        Restart();
        StartMatch();
        Bowl();
        RemoveOutfielders();
        // The longest shot first lands 94.6 out, so nothing solid may stand in its way before
        // that.
        RemoveOuterWall();
        // The two speeds become x and y, so the shot runs along +x and its distance can be read
        // from x alone.
        const Ref<Body> ball = Hit({c.speeds, 0});
        const double struck = GameTime();
        const Crossing bounce = Follow(ball, HeightOverGround);
        EXPECT_NEAR(bounce.point.x, c.firstBounce, 0.5);
        EXPECT_NEAR(bounce.time - struck, c.seconds, 0.05);
        if (c.boundary != Boundary::None) {
            EXPECT_EQ(FinishDelivery().boundary, c.boundary);
        } else {
            // Without a boundary the ball is left to roll out, as the place where it stops is the
            // figure wanted.
            Await([&] { return Length(ball->velocity) < 0.01F; }, "the ball to stop");
            EXPECT_NEAR(ball->Object().Position().x, c.stopsAt, 0.5);
        }
    }
}

TEST_F(BallFlightTest, ReferenceThrowsPassTheirTargetAsMeasured) {
    constexpr float kSpeed = 28;
    constexpr float kTargetHeight = 0.05F;
    // A thrower aims from where he stands, and lets go an arm's length nearer.
    constexpr Vec3 kHand{-1.1F, 1.57F, 0};
    const struct {
        float distance;
        float heightAtTarget;
        double seconds;
    } cases[] = {{20, 0.26F, 0.67}, {60, 0.48F, 2.10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        Restart();
        StartMatch();
        Bowl();
        RemoveOutfielders();
        Hit({0, 12, 0});
        // Brings the match into the state of a throw; the place and velocity of that ball are
        // replaced below.
        ThrowAtStumps(-10);
        const Ref<Body> ball = FindByTag<Body>("BallHitTag");
        ball->Object().SetPosition(kRight * c.distance + kHand);
        // Aimed over the full distance but released 1.1 nearer. Over 20 it therefore passes the
        // target after 18.9 / 28 = 0.67 s, still above the ground, and lands a little more than
        // 1.1 beyond, which the last check allows for.
        ball->velocity = ThrowVelocity({-c.distance, kTargetHeight - kHand.y, 0}, c.distance, kSpeed,
                                       Length(Gravity()), 17);
        const double thrown = GameTime();
        const Crossing target = Follow(ball, [](Vec3 position) { return position.x; });
        EXPECT_NEAR(target.point.y, c.heightAtTarget, 0.03);
        EXPECT_NEAR(target.time - thrown, c.seconds, 0.05);
        EXPECT_NEAR(Follow(ball, HeightOverGround).point.x, -1.2, 0.5);
    }
}

} // namespace
} // namespace dm::test
