/*
 * Drives an Animator through a small made-up machine and checks when states change, which events
 * fire and how poses blend. The fixture parses the clips, builds the machine on them and starts it
 * with handlers that note event names in one list, which the tests compare in order. Time mostly
 * passes in ticks of a sixtieth of a second, so tick counts stand for exact moments in the clips.
 * A last test does the same for PropAnimator, which runs a single amount instead of a pose.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/ClipLibrary.h"
#include "platform/animation/PropAnimator.h"
#include "platform/animation/StateMachine.h"
#include "platform/device/Assets.h"
#include "support/EngineTest.h"

namespace dm {
namespace {

// The tests depend on these times: "high" lasts 1 s because of its closing hold and releases at
// 0.25 s, or 15 ticks, while "cheer" lasts 0.5 s, or 30 ticks.
constexpr const char* kClips = R"(
[clips.low]
keys = "0 hips 0 .5 0"
[clips.high]
keys = "0 hips .2 1 0 | footL -.4 0 0 0 0 | 1 hold"
events = { Begin = 0, Release = 0.25, End = 1 }
[clips.cheer]
keys = "0 look 0 0 0 | .5 look 0 -20 0"
[clips.stride]
loop = 1
strides = 4
keys = "0 footL -.3 0 0 0 0"
)";

// CHEER and DUCK share a clip but end differently: CHEER holds off a request for STAND until it is
// over, while DUCK goes to STAND unasked. The layer's own STAND has no clip, so the base pose
// shows through it.
constexpr const char* kMachine = R"(
[base]
parameter = "State"
[base.states]
STAND = { value = 0, clip = "low" }
THROW = { value = 1, clip = "high", fade = 0.2 }
CHEER = { value = 2, clip = "cheer", outlasts = ["STAND"] }
DUCK = { value = 3, clip = "cheer", then = "STAND" }
RUN = { value = 4, clip = "stride" }
[layer]
parameter = "Legs"
part = "legs"
[layer.states]
STAND = { value = 0 }
STEP = { value = 1, clip = "stride" }
)";

// Passed to SetInt as numbers, so the order must match the values in kMachine.
enum class State { Stand, Throw, Cheer, Duck, Run };
using Names = std::vector<std::string>;

class AnimatorTest : public test::EngineTest {
protected:
    AnimatorTest() {
        Build([&] {
            animator = CreateObject("Figure").Add<Animator>();
            // Play demands a handler for every event in the machine's clips and refuses spare
            // ones, so all three are given even to tests that ignore events.
            animator->Play(machine, {Recorded("Begin"), Recorded("Release"), Recorded("End")});
        });
    }

    Animator::Handlers::value_type Recorded(const char* name) {
        return {name, [this, name] { fired.push_back(name); }};
    }

    void Set(State state) { animator->SetInt("State", state); }

    // Writes the state again before every tick, so a repeated value must not restart the clip.
    void HoldFor(State state, int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            Set(state);
            Tick();
        }
    }

    const ClipLibrary clips{std::vector<ClipLibrary::File>{{"clips.toml", kClips}}};
    // Must be declared after clips, since members are initialised in order and parsing looks the
    // clips up.
    const StateMachine machine = StateMachine::Parse("machine.toml", kMachine, clips);
    Ref<Animator> animator;
    Names fired;
};

TEST_F(AnimatorTest, EventsFireOnceAndOnTimeThoughTheStateIsRewrittenEveryTick) {
    // 14 ticks are 0.233 s, just short of the release at 0.25 s; the next tick reaches it.
    HoldFor(State::Throw, 14);
    EXPECT_EQ(fired, Names{"Begin"});
    HoldFor(State::Throw, 1);
    EXPECT_EQ(fired, (Names{"Begin", "Release"}));
    HoldFor(State::Throw, 200);
    EXPECT_EQ(fired, (Names{"Begin", "Release", "End"}));
}

TEST_F(AnimatorTest, NeitherALongStepNorAPauseLosesOrRepeatsAnEvent) {
    Set(State::Throw);
    // The zero steps stand for a pause. The long one jumps over both Release and End, which must
    // still fire, once and in order.
    for (const float seconds : {0.0F, 0.0F, 5.0F, 0.0F}) animator->Advance(seconds);
    EXPECT_EQ(fired, (Names{"Begin", "Release", "End"}));
}

TEST_F(AnimatorTest, AStateThatIsFadingOutFiresNothingAndStartsAfreshWhenEnteredAgain) {
    HoldFor(State::Throw, 14);
    // The throw would have reached its release on the first of these ticks, had it not been left.
    // Entered again, it needs the full 15 ticks from its start.
    HoldFor(State::Stand, 3);
    HoldFor(State::Throw, 15);
    EXPECT_EQ(fired, (Names{"Begin", "Begin", "Release"}));
}

TEST_F(AnimatorTest, ASpentStateLeftAndAskedForWithinOneTickPlaysAgain) {
    HoldFor(State::Throw, 70);
    fired.clear();
    // No tick passes while STAND is set, so comparing the state only from tick to tick would miss
    // the change and leave the finished throw standing.
    Set(State::Stand);
    HoldFor(State::Throw, 15);
    EXPECT_EQ(fired, (Names{"Begin", "Release"}));
}

TEST_F(AnimatorTest, AStateOutlastsOnlyTheStatesItNames) {
    Set(State::Cheer);
    // 29 ticks are 0.483 s, inside the cheer's 0.5 s. STAND has been asked for since before the
    // first tick, yet takes over only when the clip ends.
    HoldFor(State::Stand, 29);
    EXPECT_EQ(animator->StateName(), "CHEER");
    Tick(3);
    EXPECT_EQ(animator->StateName(), "STAND");

    HoldFor(State::Cheer, 2);
    // CHEER does not name RUN, so it gives way at once.
    HoldFor(State::Run, 1);
    EXPECT_EQ(animator->StateName(), "RUN");
}

TEST_F(AnimatorTest, AStateThatReturnsByItselfCanBeAskedForAgain) {
    for (int round = 0; round < 2; ++round) {
        // Nothing sets another value between the rounds, so the second writes the same one again.
        // It must count as a new request because the state has already returned to STAND.
        HoldFor(State::Duck, 1);
        EXPECT_EQ(animator->StateName(), "DUCK");
        Tick(40);
        EXPECT_EQ(animator->StateName(), "STAND");
    }
}

TEST_F(AnimatorTest, ThePoseIsCrossFadedLayeredAndMirrored) {
    HoldFor(State::Throw, 6);
    // 6 ticks are 0.1 s, half of the 0.2 s fade, so the hips are midway between 0.5 and 1.
    EXPECT_NEAR(animator->CurrentPose().hips.y, 0.75F, 0.001F);

    animator->SetLayerWeight(1);
    Tick(20);
    EXPECT_FLOAT_EQ(animator->CurrentPose().feet[kLeftSide].position.x, -0.4F);

    animator->SetInt("Legs", 1);
    animator->SetBool("Mirror", true);
    Tick(20);
    // The layer's left foot at -0.3 becomes the right foot at 0.3. Mirroring comes after layering,
    // as the hips from the base clip change sides too.
    EXPECT_FLOAT_EQ(animator->CurrentPose().feet[kRightSide].position.x, 0.3F);
    EXPECT_FLOAT_EQ(animator->CurrentPose().hips.x, -0.2F);
}

TEST_F(AnimatorTest, StridesKeepPaceWithTheGround) {
    Set(State::Run);
    for (int tick = 1; tick <= 60; ++tick) {
        animator->Object().SetPosition({0, 0, 3.0F * float(tick) / 60});
        Tick();
    }
    // One loop of the stride covers 4 m, so 3 m make 0.75 of it, although a whole second has
    // passed.
    EXPECT_NEAR(animator->StateTime(), 0.75F, 0.001F);
}

TEST_F(AnimatorTest, UnknownNamesAreRefused) {
    EXPECT_THROW(animator->SetInt("Stat", 1), std::invalid_argument);
    EXPECT_THROW(animator->SetBool("Mirrored", true), std::invalid_argument);
    EXPECT_THROW(
        animator->Play(machine, {Recorded("Begin"), Recorded("Release"), Recorded("End"), Recorded("Spare")}),
        AssetError);
    try {
        animator->Play(machine, {Recorded("Begin"), Recorded("End")});
        ADD_FAILURE() << "an event with no handler was accepted";
    } catch (const AssetError& error) {
        EXPECT_STREQ(error.what(), R"(machine.toml: state "THROW": unknown event "Release")");
    }
}

using PropAnimatorTest = test::EngineTest;

TEST_F(PropAnimatorTest, RunsAndFiresOnceForEachSwitchingOn) {
    Ref<PropAnimator> wipe;
    float shown = -1;
    int covered = 0;
    Build([&] {
        wipe = CreateObject("Wipe").Add<PropAnimator>();
        wipe->parameter = "On";
        wipe->onSeconds = 1;
        wipe->offSeconds = 0;
        wipe->show = [&](float amount) { shown = amount; };
        // The last event switches the object and its parameter off from inside its own handler, so
        // the animator must cope with being changed while it fires.
        wipe->events = {{0.5F, [&] { ++covered; }}, {1, [&] {
                                                         wipe->Object().SetActive(false);
                                                         wipe->SetBool("On", false);
                                                     }}};
    });
    for (int round = 1; round <= 2; ++round) {
        wipe->Object().SetActive(true);
        wipe->SetBool("On", true);
        Tick(30);
        EXPECT_NEAR(shown, 0.5F, 0.001F);
        EXPECT_EQ(covered, round);
        Tick(30);
        // With offSeconds at 0 the amount drops straight back to 0, and the way back must not fire
        // the halfway event again.
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(covered, round);
    }
}

} // namespace
} // namespace dm
