/*
 * Drives the scene runtime through EngineTest: lifecycle order, destroyed references, events,
 * scene loads, transforms and camera projection. Many tests attach a Probe whose callbacks append
 * lines to one shared journal, and then compare that journal with an exact sequence. Work done
 * between Build or Make and the next Tick therefore decides which lines appear and in what order.
 */
#include "platform/scene/Camera.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

namespace dm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneTest : public EngineTest {
protected:
    // The journal and the event belong to this class and die before the base class does. The
    // engine has to go first, because its probes hold a reference to the journal and may still
    // write to it or unsubscribe while they are torn down.
    ~SceneTest() override { engine.reset(); }
    Probe& Make(const std::string& name) { return CreateObject(name, name).Add<Probe>(journal); }

    Journal journal;
    Event event;
};

TEST_F(SceneTest, EveryWakePrecedesEveryStartAndStartOrderHolds) {
    Build([&] {
        Make("a");
        Make("b").SetStartOrder(-1);
        // Switched off inside Build, so it leaves no wake line at all: objects wake only once the
        // whole build function has returned.
        Make("asleep").Object().SetActive(false);
    });
    EXPECT_THAT(journal, ElementsAre("a wake", "a enable", "b wake", "b enable", "b start", "a start"));
    EXPECT_FALSE(FindByTag("asleep"));
}

TEST_F(SceneTest, ACopyIsStartedAndUpdatedBeforeItsFirstPhysicsStep) {
    const ObjectTemplate ball{"ball",
                              [&](SceneObject& object) { object.Add<Probe>(journal).notesUpdates = true; }};
    Probe& bowler = Make("bowler");
    bowler.on["physics"] = [&] {
        // The guard keeps it to one copy, however many physics steps the tick runs.
        if (!FindByName("ball")) ball.Copy();
    };
    Tick();
    // Skips the bowler's own wake, enable and start. The bowler notes no updates, so the rest
    // comes from the ball.
    EXPECT_THAT(Journal(journal.begin() + 3, journal.end()),
                ElementsAre("ball wake", "ball enable", "ball start", "ball frame", "ball late"));
}

TEST_F(SceneTest, ARefToADestroyedBallIsEmptyAndNamesItsType) {
    const Ref<Probe> ball = Make("ball");
    const Ref<SceneObject> trail = ball->Object().AddChild("trail");
    ball->Object().Destroy();
    // The references empty at once, before the next Tick, and the child goes with its parent.
    EXPECT_FALSE(ball || trail || FindByTag("ball"));
    Tick();
    EXPECT_THAT([&] { ball->SetEnabled(false); }, testing::ThrowsMessage<EmptyRefError>(HasSubstr("Probe")));
    // There is no start line, since the ball was destroyed before its first tick.
    EXPECT_THAT(journal, ElementsAre("ball wake", "ball enable", "ball disable"));
}

TEST_F(SceneTest, HandlersMayRemoveThemselvesAndDestroyObjectsDuringAnEvent) {
    Probe& quitter = Make("quitter");
    Probe& destroyer = Make("destroyer");
    Probe& victim = Make("victim");
    Probe& last = Make("last");
    Journal heard;
    quitter.Listen(event, [&] {
        quitter.StopListening(event);
        heard.push_back("quitter");
    });
    destroyer.Listen(event, [&] {
        destroyer.Object().Destroy();
        victim.Object().Destroy();
        // The name is read after Destroy on purpose: the object must stay usable until its handler
        // returns.
        heard.push_back(destroyer.Object().Name());
    });
    victim.Listen(event, [&] { heard.push_back("victim"); });
    last.Listen(event, [&] { heard.push_back("last"); });

    event.Raise();
    Tick();
    event.Raise();
    // The first Raise skips the victim, destroyed earlier in that same Raise. The second reaches
    // only the last listener.
    EXPECT_THAT(heard, ElementsAre("quitter", "destroyer", "last", "last"));

    // The event outlives the engine, so the remaining subscription must end with its object.
    Restart();
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(SceneTest, ALoadFromAHandlerWaitsForTheEndOfTheTickAndSparesPersistentObjects) {
    sceneList = {{"first", [&] { Make("button").on["frame"] = [] { RequestScene("second"); }; }},
                 {"second", [&] { Make("next"); }}};
    Restart();
    Make("manager").Object().MakePersistent();
    engine->LoadScene(0);
    // Drops the lines from setting up the button and the manager, leaving only those of the tick
    // that changes scene. A manager line among them would mean it had not been spared.
    journal.clear();
    Tick();
    EXPECT_THAT(journal, ElementsAre("button disable", "next wake", "next enable", "next start"));
    EXPECT_TRUE(FindByTag("manager"));
    EXPECT_EQ(CurrentBuildPosition(), 1);
    EXPECT_THROW(RequestScene(2), std::out_of_range);
}

TEST_F(SceneTest, AScenePausedInTheTickThatLeavesItDoesNotPauseTheNext) {
    sceneList = {{"first",
                  [&] {
                      Make("leaver").on["frame"] = [] {
                          RequestScene("second");
                          SetTimeScale(0);
                      };
                  }},
                 {"second", [] {}}};
    Restart();
    engine->LoadScene(0);
    Tick();
    EXPECT_EQ(CurrentBuildPosition(), 1);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(SceneTest, ChildrenFollowTheirParentsInALeftHandedWorld) {
    SceneObject& parent = CreateObject("parent");
    SceneObject& child = parent.AddChild("child").SetLocalPosition({0, 0, 2});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 2));
    parent.SetPosition({1, 0, 0}).SetEuler({0, 90, 0});
    // A yaw of 90 turns the child's local +z into world +x, so its offset of 2 lands at 1 + 2 = 3.
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5);

    child.SetEuler({30, -40, 10});
    // Angles come back in the range from 0 to 360: -40 reads as 320.
    EXPECT_LT(Distance(child.Euler(), {30, 320, 10}), 1e-3);
    EXPECT_LT(child.Forward().y, 0);
    // A zero direction has no heading, so the fallback rotation is returned.
    EXPECT_EQ(Facing(Vec3{0}, FromYaw(7)), FromYaw(7));
}

TEST_F(SceneTest, TheBowlingCameraResolvesPointsATenthOfAMetreAway) {
    auto& camera =
        CreateObject("camera").SetPosition({0.32F, 6.5F, 16.6F}).SetEuler({16.48F, 180, 0}).Add<Camera>();
    camera.fieldOfView = 16;
    // The two screen heights, about 793 and 505 pixels, differ by only 0.0012 in world z. The
    // tolerance of 1e-5 is a few steps of a float near 16.5, so lost precision would show here.
    EXPECT_NEAR(camera.ScreenToWorldPrecise({540, 1920 * 0.413, 0.1}).z, 16.5048, 1e-5);
    EXPECT_NEAR(camera.ScreenToWorldPrecise({540, 1920 * 0.263, 0.1}).z, 16.506, 1e-5);

    const Vec3 onScreen = camera.WorldToScreen({1, 0, -6});
    EXPECT_LT(onScreen.x, 540) << "+x is on the left when looking along -z";
    // Projects a ground point and casts a ray back through the pixel, which must meet height 0
    // where it started.
    EXPECT_LT(Distance(*camera.ScreenRay(onScreen).AtHeight(0), {1, 0, -6}), 1e-3);
}

} // namespace
} // namespace dm::test
