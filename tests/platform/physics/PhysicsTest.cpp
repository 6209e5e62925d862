/*
 * Drives balls, a hand and a bottle through small scenes and checks what they meet, in which
 * order, and where they end. Place gives each object a Probe, which writes the events it receives
 * into the shared journal under the object's name. Launch adds a moving ball and empties the
 * journal, so obstacles are laid first and the journal then holds just what follows the launch.
 * Tests read the journal, or hang an action on a probe to act at the moment of contact.
 */
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

namespace dm::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr LayerMask kBall = 1;
constexpr LayerMask kBottle = 2;
constexpr float kRadius = 0.036F;

class PhysicsTest : public EngineTest {
protected:
    // The journal is destroyed before the base class's members, and probes still write to it as
    // they shut down, so the engine has to go first.
    ~PhysicsTest() override { engine.reset(); }

    Collider& Place(const std::string& name, Vec3 position) {
        SceneObject& object = CreateObject(name).SetPosition(position);
        object.Add<Probe>(journal);
        return object.Add<Collider>();
    }
    Body& Launch(Vec3 position, Vec3 velocity, Body::Motion motion = Body::Motion::Swept) {
        Body& ball = Place("ball", position).Sphere(kRadius).OnLayer(kBall).Object().Add<Body>(motion);
        ball.velocity = velocity;
        ball.mass = 0.3F;
        // Starting the new components now puts their opening entries in the journal before it is
        // cleared.
        engine->scene.StartNewComponents(false);
        journal.clear();
        return ball;
    }
    Collider& LayGround() {
        return Place("ground", {0, -0.015F, 0}).Plane().Solid(kBall | kBottle, 0.35F, 0.55F);
    }
    static Probe& ProbeOf(const Component& component) { return *component.Object().Get<Probe>(); }

    Journal journal;
};

TEST_F(PhysicsTest, AFastBallNeverSkipsAStumpThinBoxOrZone) {
    SetGravity(Vec3{0});
    Collider& stumps = Place("stumps", {0, 0.36F, -10}).Box({0.23F, 0.72F, 0.04F});
    RandomStream random(5);
    for (int trial = 0; trial < 400; ++trial) {
        const bool zone = trial % 2 == 0;
        zone ? stumps.Zone(kBall) : stumps.Solid(kBall, 0.9F, 0);
        const Vec3 from{random.Float(-1, 1), random.Float(0, 1), random.Float(-7, -6)};
        // The ball's centre is at z = -9.944 when it first meets the front face: -10 + 0.02 for
        // half the box + 0.036 for the radius. At speed 50 it covers about 0.83 a tick, many times
        // the box's thickness.
        const Vec3 aim{random.Float(-0.1F, 0.1F), random.Float(0.02F, 0.7F), -9.944F};
        Body& ball = Launch(from, Normalized(aim - from) * 50.0F);
        Vec3 metAt{0};
        ProbeOf(stumps).on[zone ? "enter" : "touch"] = [&] { metAt = ball.Object().Position(); };
        Tick(10);

        ASSERT_LT(Distance(metAt, aim), 0.005) << trial;
        if (zone) {
            ASSERT_EQ(std::count(journal.begin(), journal.end(), "stumps enter"), 1);
            ASSERT_EQ(std::count(journal.begin(), journal.end(), "stumps exit"), 1);
        } else {
            // Straight on, 50 * 0.9 leaves 45. The most slanting start, 1.1 across and 0.98 up or
            // down over 2.944, still leaves a little over 40.
            ASSERT_GT(ball.velocity.z, 40);
        }
        ball.Object().Destroy();
    }
}

TEST_F(PhysicsTest, AZoneCrossedInOneStepGivesEntryStayAndExitToTheBallFirst) {
    Place("zone", {0, 0, 0}).Box({4, 4, 0.04F}).Zone(kBall);
    // This zone listens for another layer, so the ball must pass through it without an entry.
    Place("deaf", {0, 0, 0}).Box({4, 4, 0.04F}).Zone(kBottle);
    Launch({0, 0, 0.4F}, {0, 0, -50});
    Tick(2);
    EXPECT_THAT(journal,
                ElementsAre("ball enter", "zone enter", "ball stay", "zone stay", "ball exit", "zone exit"));
}

TEST_F(PhysicsTest, ZonesThatComeToARestingBallReportItAndThoseSwitchedOffSayNothing) {
    LayGround();
    Collider& fielder = Place("fielder", {5, 1, 0}).Capsule(0.5F, 3.6F).Zone(kBall);
    // The ground at -0.015 plus the radius of 0.036 gives 0.021, so the ball starts at rest on it.
    Launch({0, 0.021F, 0}, Vec3{0});
    Tick(3);
    EXPECT_THAT(journal, ElementsAre("ball touch", "ground touch"));

    // The zone grows over the ball, which itself never moves. Switching it off must give no exit,
    // and switching it on again gives a second enter.
    fielder.radius = 6;
    Tick();
    fielder.SetEnabled(false);
    Tick();
    fielder.SetEnabled(true);
    Tick();
    EXPECT_THAT(journal, Contains("fielder enter").Times(2));
    EXPECT_THAT(journal, Not(Contains("fielder exit")));
    // The mask picks colliders by their own layer: ground and fielder meet kBall, but just the
    // ball is on it.
    EXPECT_THAT(CollidersWithin(Vec3{0}, 40, kBall), testing::SizeIs(1));
}

TEST_F(PhysicsTest, ABallDestroyedByAZoneGoesNoFurther) {
    Collider& first = Place("first", {0, 0, 0.2F}).Box({4, 4, 0.04F}).Zone(kBall);
    Place("second", {0, 0, 0}).Box({4, 4, 0.04F}).Zone(kBall);
    Body& ball = Launch({0, 0, 0.4F}, {0, 0, -50});
    ProbeOf(first).on["enter"] = [&] { ball.Object().Destroy(); };
    Tick(2);
    EXPECT_THAT(journal, ElementsAre("ball enter", "first enter", "ball disable"));
}

TEST_F(PhysicsTest, APatchTakesThePlanesPlace) {
    LayGround();
    Place("pitch", {0, -0.015F, 0}).Patch(3.66F, 23).Solid(kBall, 0.9F, 0.4F);
    SetGravity(Vec3{0});
    const Body& ball = Launch({0, 0.1F, 0}, {0, -10, 0});
    Tick(2);
    // The patch's 0.9 turns 10 into 9, where the ground's 0.35 would have left 3.5. Both surfaces
    // lie at the same height.
    EXPECT_NEAR(ball.velocity.y, 9, 0.001);
    EXPECT_THAT(journal, ElementsAre("ball touch", "pitch touch", "ball part", "pitch part"));
}

TEST_F(PhysicsTest, ACarriedHandBreaksTheStumpsOnItsWay) {
    Place("stumps", {0, 0.36F, 10}).Box({0.23F, 0.72F, 0.04F}).Zone(kBall);
    const Body& hand = Launch({0, 0.6F, 11}, Vec3{0}, Body::Motion::Carried);
    Tick();
    // The hand is set down beyond the stumps without ever being placed inside them, so the zone
    // has to be found along the path between the two positions.
    hand.Object().SetPosition({0, 0.6F, 9});
    Tick();
    EXPECT_THAT(journal, Contains("stumps enter").Times(1));
}

TEST_F(PhysicsTest, ShotsLandAndStopWhereTheCalibrationSays) {
    struct Shot {
        Vec2 speed;
        float bounceX;
        float bounceTime;
        float stopX; ///< 0 for one that crosses the rope
    };
    // The flight has no drag. For the first shot, 0.5 + 12t - 4.9t² falls to the resting height
    // 0.021 at t = 2.49, and 38 * 2.49 is about 94.6.
    const Shot shots[] = {{{38, 12}, 94.6F, 2.49F, 0},     {{37, 10}, 77.2F, 2.09F, 0},
                          {{33, 1}, 14.2F, 0.43F, 0},      {{27.5F, -1.5F}, 5.4F, 0.19F, 66.3F},
                          {{13, 10}, 27.1F, 2.09F, 39.1F}, {{13, 3.5F}, 10.8F, 0.83F, 20.9F}};
    LayGround();
    SetGravity({0, -9.8F, 0});
    for (const Shot& shot : shots) {
        Body& ball = Launch({0, 0.5F, -7.2F}, {shot.speed, 0});
        const double struck = GameTime();
        float bounceX = 0;
        ProbeOf(ball).on["touch"] = [&] { bounceX = ball.Object().Position().x; };
        // Zero stands for no bounce yet. Later touches overwrite bounceX, so it is checked before
        // the ball runs on.
        ASSERT_TRUE(RunUntil([&] { return bounceX != 0; }));
        EXPECT_NEAR(bounceX, shot.bounceX, 0.5);
        EXPECT_NEAR(GameTime() - struck, shot.bounceTime, 0.05);

        ASSERT_TRUE(RunUntil(
            [&] { return Length(ball.velocity) < 0.01F || Length(ball.Object().Position()) > 68.5F; }));
        if (shot.stopX != 0) {
            EXPECT_NEAR(ball.Object().Position().x, shot.stopX, 0.5);
        } else if (shot.bounceX < 68) {
            EXPECT_NEAR(GameTime() - struck, 2.55, 0.05);
        }
        ball.Object().Destroy();
    }
}

TEST_F(PhysicsTest, ABottleStandsUntilABallKnocksItOffItsStand) {
    LayGround();
    Place("stand", {0, 0.2F, -10}).Box({1.6F, 0.4F, 0.2F}).Solid(kBall | kBottle, 0.2F, 0.4F);
    // The stand's top is at 0.4 and half the bottle's height is 0.15, so 0.55 stands it exactly on
    // the stand.
    SceneObject& bottle = Place("bottle", {0, 0.55F, -10})
                              .Cylinder(0.04F, 0.3F)
                              .Solid(kBall | kBottle, 0.3F, 0)
                              .OnLayer(kBottle)
                              .Object();
    bottle.Add<Body>(Body::Motion::Tumbling).mass = 0.4F;
    RunFor(20);
    EXPECT_LT(Distance(bottle.Position(), {0, 0.55F, -10}), 0.003);

    Launch({0.01F, 0.62F, -9}, {0, 0, -30});
    RunFor(5);
    EXPECT_THAT(journal, Contains("ground touch"));
    // On the ground the centre is at about 0.135 if the bottle stands and 0.025 if it lies. Below
    // 0 it would have sunk through.
    EXPECT_LT(bottle.Position().y, 0.2);
    EXPECT_GT(bottle.Position().y, 0);
}

} // namespace
} // namespace dm::test
