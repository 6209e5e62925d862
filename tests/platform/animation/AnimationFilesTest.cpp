/*
 * Checks the text formats behind the animations, first on small made-up files and then on the
 * game's own assets. The made-up ones go through Library or StateMachine::Parse, and faulty ones
 * through ExpectRefusal, which looks at the error's wording. The assets are loaded through the
 * shared ClipLibrary, then sampled in small time steps to find poses that cannot be solved and
 * feet that slip.
 */
#include "platform/animation/ClipLibrary.h"
#include "platform/animation/Rig.h"
#include "platform/animation/StateMachine.h"
#include "platform/device/Assets.h"

#include <gtest/gtest.h>

#include <functional>

namespace dm {
namespace {

// The file exists only in memory; its name matters because ExpectRefusal looks for it at the start
// of the message.
ClipLibrary Library(const std::string& text) {
    return ClipLibrary({{"test.toml", text}});
}

// Passes only if the load throws an AssetError that begins with the file's name and contains the
// given fault. An accepted file is a non-fatal failure, so the remaining cases still run; another
// type of exception is not caught here.
void ExpectRefusal(const std::function<void()>& load, const std::string& fault) {
    try {
        load();
        ADD_FAILURE() << "accepted in spite of: " << fault;
    } catch (const AssetError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("test.toml: ")) << message;
        EXPECT_NE(message.find(fault), std::string::npos) << message;
    }
}

TEST(AnimationFiles, BadClipsAreRefusedWithFileAndName) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"keys = ", "line 2"},
        {"keys = ''", "clip \"a\": it has no keys"},
        {"keys = '0 nobody'", "clip \"a\": key at 0: unknown pose \"nobody\""},
        {"keys = '0 hipz 0 1 0'", "unknown channel \"hipz\""},
        {"keys = '0 hips 0 1'", "\"hips\" cannot take 2 numbers"},
        {"keys = '0 hips 0 1,0 0'", "\"1,0\" is not a number"},
        {"keys = '0 hips 0 nan 0'", "\"nan\" is not a number"},
        {"keys = '1 hold | .5 hold'", "out of order"},
        {"keys = '0 bat 0 1 0  0 -1 0  0 1 0'", "two different directions"},
        {"keys = '0 a@0'", "refers to itself"},
        {"keys = '0 hold | 1 hold'\nloop = 1", "not inside the loop"},
        {"keys = '0 hold'\nloop = true", "\"loop\" has the wrong kind of value"},
        {"keys = '0 hold'\nlooop = 1", "unknown option \"looop\""},
        {"keys = '0 hold | 1 hold'\nevents = { Late = 2 }", "event \"Late\" comes after the end"},
    };
    for (const auto& bad : cases) ExpectRefusal([&] { Library("[clips.a]\n" + bad.first); }, bad.second);
}

TEST(AnimationFiles, BadMachinesAreRefusedWithFileAndName) {
    // Only clip "a" exists, so a state that names "b" must fail. The library itself has to be
    // valid, or the refusal would come from the wrong place.
    const ClipLibrary clips = Library("[clips.a]\nkeys = '0 hold | 1 hold'");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"A = { value = 0, clip = 'b' }", "state \"A\": unknown clip \"b\""},
        {"A = { value = 0, then = 'B' }", "unknown state \"B\""},
        {"A = { value = 0, outlasts = ['B'] }", "unknown state \"B\""},
        {"A = { value = 0, fade = -1 }", "\"fade\" cannot be -1"},
        {"A = { value = 0 }\nB = { value = 0 }", "another state has the value 0"},
        {"A = { value = 1 }", "no state has the value 0"},
    };
    for (const auto& bad : cases) {
        // The heading is valid by itself, so the fault lies in the states of each case. Together
        // the cases require unique values, one of them 0, and references to known names.
        const std::string text = "[base]\nparameter = 'P'\n[base.states]\n" + bad.first;
        ExpectRefusal([&] { StateMachine::Parse("test.toml", text, clips); }, bad.second);
    }
}

TEST(AnimationFiles, EachChannelEasesThroughItsOwnKeysWithoutOvershoot) {
    const ClipLibrary clips = Library(R"(
        [poses]
        wave = "handR .4 1.8 0"
        [clips.a]
        keys = "0 hips 0 1 0 | look 0 0 0 | .1 look 40 0 0 | .5 ~wave | 1 hips 0 .5 0 | look 40 0 0")");
    const Clip& clip = clips.Find("a");
    // Halfway between the hips' own keys, 1 at the start and 0.5 at the end. The keys at .1 and .5
    // do not mention the hips and must not bend their path.
    EXPECT_FLOAT_EQ(clip.Sample(0.5F).hips.y, 0.75F);
    // The look rises to 40 by .1 and has 40 again at 1, so it must stay flat between them; a curve
    // that carried its speed through the key would swing past 40.
    EXPECT_FLOAT_EQ(clip.Sample(0.3F).look.x, 40);
    // The ~ mirrors the pose: the right hand at .4 becomes the left hand at -.4.
    EXPECT_FLOAT_EQ(clip.Sample(0.5F).hands[kLeftSide].wrist.x, -0.4F);
    // Past its end, a clip that does not loop holds its last key.
    EXPECT_FLOAT_EQ(clip.Sample(9).hips.y, 0.5F);
}

TEST(AnimationAssets, EveryMachineLoadsAndEveryClipSolves) {
    const std::vector<std::string> machines = ListAssets("animation/machines");
    // Without this, an empty folder would let the loop below pass with nothing checked.
    EXPECT_FALSE(machines.empty());
    for (const std::string& file : machines)
        StateMachine::Parse(file, ReadAsset(file), ClipLibrary::Shared());
    // Adding the lengths lets one check cover every component, since a single NaN or infinity
    // makes the sum non-finite.
    for (const auto& [name, clip] : ClipLibrary::Shared().Clips())
        for (float time = 0; time <= clip.length; time += 0.05F)
            for (const auto& [position, rotation] : Solve(clip.Sample(time)).joints)
                ASSERT_TRUE(std::isfinite(Length(position) + glm::length(rotation)))
                    << name << " at " << time;
}

// The clips move the feet relative to the body, so a planted foot must travel backwards as fast as
// the body goes forwards, or it would slide over the ground.
TEST(AnimationAssets, PlantedFeetMoveAtTheSpeedOfTheGround) {
    constexpr float kStep = 0.01F;
    for (const char* name : {"walk", "jog", "run"}) {
        const Clip& clip = ClipLibrary::Shared().Find(name);
        float travel = 0;
        float planted = 0;
        for (float time = 0; time < clip.length; time += kStep) {
            const Vec3 from = clip.Sample(time).feet[kRightSide].position;
            const Vec3 to = clip.Sample(time + kStep).feet[kRightSide].position;
            // Counts a step only if the foot is down at both ends of it, which leaves out the
            // swing and the moments of lift and landing.
            if (from.y > 0 || to.y > 0) continue;
            travel += from.z - to.z;
            planted += kStep;
        }
        // This is the mean speed while planted, allowed to be 5% off: at a ground speed of 4, from
        // 3.8 to 4.2. A foot that never touches down gives 0 / 0, which fails too.
        EXPECT_NEAR(travel / planted, clip.groundSpeed, clip.groundSpeed * 0.05F) << name;
    }
}

} // namespace
} // namespace dm
