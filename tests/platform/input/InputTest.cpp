/*
 * Checks that touches, the virtual screen and frame pacing behave the same however real time is
 * cut up. Touch events are posted to the engine and read back after a tick, when they have become
 * phases, movements and tap counts. The replay test feeds one recorded gesture to a fresh engine
 * at several frame lengths and compares where a ball ends.
 */
#include "platform/device/FramePacer.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

namespace dm::test {
namespace {

using Kind = TouchEvent::Kind;
using InputTest = EngineTest;

TEST_F(InputTest, AFlickInsideOneTickStillBeginsAndEndsAndQuickTapsAreCounted) {
    for (const int taps : {1, 2}) {
        Finger(Kind::Down, {10, 10});
        Finger(Kind::Move, {20, 10});
        Finger(Kind::Up, {30, 10});
        Tick();
        EXPECT_EQ(Touches().at(0).phase, TouchPhase::Began);
        EXPECT_EQ(Touches().at(0).tapCount, taps);
        EXPECT_TRUE(PrimaryPointer().pressed);
        Tick();
        // The end is held back for one tick so that the beginning can be seen, and it carries the
        // whole movement from 10 to 30.
        EXPECT_EQ(Touches().at(0).phase, TouchPhase::Ended);
        EXPECT_EQ(Touches().at(0).movement, Vec2(20, 0));
    }
    RunFor(1);
    EXPECT_TRUE(Touches().empty());
    TapAt({10, 10});
    EXPECT_EQ(Touches().at(0).tapCount, 1);
}

TEST_F(InputTest, TheVirtualScreenFollowsTheWindowWhereTheSceneAllows) {
    engine->device.windowSize = {1280, 720};
    EXPECT_EQ(ScreenSize(), Vec2(1080, 1920));
    SetOrientation(Orientation::Free);
    EXPECT_EQ(ScreenSize(), Vec2(1920, 1080));
    // At a width of 1080 this window would need a height of 21600; the height stops at 2520.
    engine->device.windowSize = {100, 2000};
    EXPECT_EQ(ScreenSize(), Vec2(1080, 2520));
}

TEST_F(InputTest, TheSameSeedAndTouchesPlayAlikeAtOneTickAFrameOrSeveral) {
    Journal journal;
    const auto play = [&](int ticksInAFrame) {
        Restart();
        SceneObject& ball = CreateObject("ball");
        ball.Add<Collider>().Sphere(0.036F);
        Body& body = ball.Add<Body>();
        ball.Add<Probe>(journal).on["frame"] = [&body] {
            for (const Touch& touch : Touches()) body.AddImpulse({touch.movement, RandomUnit()});
        };
        for (int i = 0; i <= 40; ++i)
            engine->input.Post(
                {i == 0 ? Kind::Down : (i == 40 ? Kind::Up : Kind::Move), 0, {i * i, i}, 0.031 * i});

        FramePacer pacer(*engine);
        // The frame lengths 1, 3 and 8 all divide 120, so each run ends on the same tick.
        while (TickCount() < 120) {
            pacer.Elapse(ticksInAFrame / 60.0);
            EXPECT_EQ(pacer.CatchUp(), ticksInAFrame);
            // This is drawn once a frame, so 120, 40 or 15 times in a run, and must not disturb
            // the numbers RandomUnit gives.
            CosmeticFloat(0, 1);
        }
        return ball.Position();
    };
    const Vec3 smooth = play(1);
    EXPECT_EQ(play(3), smooth);
    EXPECT_EQ(play(8), smooth);
    // The probes write to the local journal, so the engine has to go before it does.
    engine.reset();
}

TEST_F(InputTest, CatchingUpAfterAStallIsBounded) {
    FramePacer pacer(*engine);
    pacer.Elapse(30);
    EXPECT_EQ(pacer.CatchUp(), 12);
}

} // namespace
} // namespace dm::test
