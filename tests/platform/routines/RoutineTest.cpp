/*
 * Checks when routines take their steps and what ends them. The fixture's coroutines write into
 * steps: Count adds the current tick each time it resumes, while Do adds -1 after its action and
 * -2 a frame later. Tests start them through the owner, with Schedule or StartRoutine, move time
 * on and compare the whole list, so both order and timing count.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace dm::test {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
public:
    struct Owner : Component {};

    /// Notes the tick of each of its steps, a wait apart.
    template <class Waiting>
    Routine Count(Waiting waiting) {
        // The loop has no end of its own; a routine made here runs until something outside stops
        // it.
        while (true) {
            steps.push_back(TickCount());
            co_await waiting;
        }
    }

    Routine Do(std::function<void()> action) {
        co_await NextFrame{};
        action();
        steps.push_back(-1);
        co_await NextFrame{};
        steps.push_back(-2);
    }

    Routine Nest() {
        co_await Do([] {});
        steps.push_back(TickCount());
    }

    std::vector<std::int64_t> steps;
    Ref<Owner> owner = CreateObject("owner").Add<Owner>();
};

TEST_F(RoutineTest, WaitsCountGameTimeAndTheFirstStepIsAtOnce) {
    owner->Schedule(Count(Seconds{0.5}));
    Tick(40);
    SetTimeScale(0);
    Tick(100);
    SetTimeScale(1);
    Tick(20);
    // Half a second is 30 ticks. The second wait has used 10 of them at tick 40, stands still for
    // the 100 paused ticks, and needs 20 more: 140 + 20 = 160.
    EXPECT_THAT(steps, ElementsAre(0, 30, 160));
}

TEST_F(RoutineTest, ThePhysicsSegmentStandsStillInAPauseAndTheFrameSegmentGoesOn) {
    SetTimeScale(0);
    owner->Schedule(Count(NextFrame{}), {.segment = Segment::Physics});
    owner->StartRoutine(Count(NextPhysicsStep{}));
    owner->StartRoutine(Count(NextFrame{}));
    Tick(2);
    // Each routine takes its first step at once, even in the pause. After that just the last one
    // moves on.
    EXPECT_THAT(steps, ElementsAre(0, 0, 0, 1, 2));
}

TEST_F(RoutineTest, OneThatKillsAllFinishesItsStepAndSparesComponentRoutines) {
    owner->Schedule(Do(KillAllScheduled));
    owner->Schedule(Count(NextFrame{}));
    owner->StartRoutine(Count(Seconds{0.05}));
    Tick(3);
    // The killer still writes -1 after its own action, but its -2 never comes. The component's
    // routine lives on and steps at tick 3, after 0.05 seconds.
    EXPECT_THAT(steps, ElementsAre(0, 0, -1, 3));
}

TEST_F(RoutineTest, PoliciesApplyByTagAndByLayer) {
    const auto start = [&](ScheduleOptions options) { owner->Schedule(Count(NextFrame{}), options); };
    const auto running = [&] {
        // Clearing drops the steps taken on starting, so one tick then adds one entry for each
        // routine still alive.
        steps.clear();
        Tick();
        return steps.size();
    };
    start({.tag = "run"});
    start({.tag = "run"});
    start({.tag = "run", .policy = Policy::Abort});
    EXPECT_EQ(running(), 2U);
    // Overwrite replaces both routines with this tag, not just one.
    start({.tag = "run", .policy = Policy::Overwrite});
    EXPECT_EQ(running(), 1U);
    start({.layer = 4, .policy = Policy::Abort});
    start({.layer = 4, .policy = Policy::Abort});
    start({.layer = 5, .policy = Policy::Abort});
    EXPECT_EQ(running(), 3U);
    KillScheduled("run");
    KillScheduledOnLayer(4);
    EXPECT_EQ(running(), 1U);
}

TEST_F(RoutineTest, DeactivationEndsOnlyTheComponentsOwnAndDestructionEndsBoth) {
    owner->StartRoutine(Count(NextFrame{}));
    owner->Schedule(Count(NextFrame{}));
    owner->Object().SetActive(false);
    // Switching the object on again does not revive the routine that ended, so the next tick
    // brings a single step.
    owner->Object().SetActive(true);
    Tick();
    owner->Object().Destroy();
    Tick();
    EXPECT_THAT(steps, ElementsAre(0, 0, 1));
}

TEST_F(RoutineTest, OneMayLoadASceneOrAwaitAnother) {
    sceneList = {{"next", {}}};
    Restart();
    CreateObject("leaver").Add<Owner>().StartRoutine(Do([] { RequestScene("next"); }));
    Tick(3);
    EXPECT_EQ(CurrentSceneName(), "next");

    CreateObject("nester").Add<Owner>().StartRoutine(Nest());
    Tick(3);
    // The first -1 is the leaver's, whose -2 is lost with its scene. The nester starts at tick 3,
    // and its inner routine writes -1 at tick 4 and -2 at tick 5; the outer one goes on in that
    // same tick.
    EXPECT_THAT(steps, ElementsAre(-1, -1, -2, 5));
}

} // namespace
} // namespace dm::test
