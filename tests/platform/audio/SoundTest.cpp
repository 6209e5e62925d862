/*
 * Plays a known tone through a loopback speaker and measures what comes out. SetUp registers the
 * tone and routes the engine's one-shot sounds to the speaker; Listen then renders the mix and
 * reduces it to peak, length and pitch. The test compares later shots with a plain first one.
 */
#include "platform/audio/SoundSource.h"
#include "platform/audio/Speaker.h"
#include "support/EngineTest.h"

namespace dm::test {
namespace {

struct Heard {
    float peak = 0;
    float seconds = 0;
    float hertz = 0;
};

class SoundTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterSound("tone", [] {
            Samples tone(kSampleRate * 3 / 10);
            for (std::size_t i = 0; i < tone.size(); ++i)
                tone[i] = 0.25F * std::sin(2 * kPi * 440 * float(i) / kSampleRate);
            return tone;
        });
        ASSERT_TRUE(speaker);
        engine->Service<SoundOutput>().play = [this](const OneShot& shot) { speaker->Play(shot); };
    }

    Heard Listen() {
        // One second outlasts the 0.3 second tone, so no shot runs on into the next Listen.
        const Samples mix = speaker->Render(kSampleRate);
        Heard heard;
        int rises = 0;
        for (std::size_t i = 1; i < mix.size(); ++i) {
            heard.peak = std::max(heard.peak, mix[i]);
            if (std::abs(mix[i]) > 0.01F) heard.seconds = float(i) / kSampleRate;
            // Each upward crossing of 0.02 counts as one cycle of the wave.
            rises += mix[i - 1] < 0.02F && mix[i] >= 0.02F;
        }
        heard.hertz = float(rises) / heard.seconds;
        return heard;
    }

    std::unique_ptr<Speaker> speaker = Speaker::OpenLoopback();
    SoundSource& source = CreateObject("source").Add<SoundSource>();
};

TEST_F(SoundTest, VolumeAndPitchReachTheDeviceAndShotsOverlap) {
    source.PlayOnce({"tone"});
    const Heard plain = Listen();
    EXPECT_NEAR(plain.hertz, 440, 5);

    source.PlayOnce({"tone"});
    source.PlayOnce({"tone"});
    EXPECT_NEAR(Listen().peak / plain.peak, 2, 0.02);

    source.volume = 0.8F;
    source.pitch = 1.5F;
    source.PlayOnce({"tone"}, 0.5F);
    const Heard changed = Listen();
    // Volumes multiply: 0.8 * 0.5 = 0.4. Pitch 1.5 raises 440 to 660 hertz and shortens 0.3
    // seconds to 0.2.
    EXPECT_NEAR(changed.peak / plain.peak, 0.4, 0.01);
    EXPECT_NEAR(changed.hertz, 660, 8);
    EXPECT_NEAR(changed.seconds, 0.2, 0.01);
}

} // namespace
} // namespace dm::test
