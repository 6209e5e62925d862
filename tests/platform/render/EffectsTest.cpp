/*
 * Checks effects that change with time, and the measurements of lettering, without drawing a
 * picture of a scene. Markers, trails and emitters are put in a scene, run for a while and then
 * asked for their alpha, mesh or live count. Lettering needs no engine: its promised sizes are
 * compared with the bitmap it makes.
 */
#include "platform/render/DrawList.h"
#include "platform/render/Lettering.h"
#include "platform/render/Marker.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Trail.h"
#include "support/EngineTest.h"

namespace dm::test {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, OnlyARealTimeFadeRunsOnWhilePaused) {
    auto& inGameTime = CreateObject("Marker").Add<Marker>();
    auto& inRealTime = CreateObject("Marker").Add<Marker>();
    inGameTime.FadeTo(0, 1);
    inRealTime.FadeTo(0, 1, true);
    // A quarter of a one second fade leaves 0.75, where the pause then holds the first marker.
    RunFor(0.25);
    SetTimeScale(0);
    RunFor(2);
    EXPECT_NEAR(inGameTime.Alpha(), 0.75F, 0.02F);
    EXPECT_EQ(inRealTime.Alpha(), 0);
}

TEST_F(EffectsTest, ATrailWearsItsTintAndIsGoneOnceItsObjectRests) {
    SceneObject& ball = CreateObject("Ball");
    auto& trail = ball.Add<Trail>();
    trail.material->tint = kGreen;
    for (int step = 0; step < 5; ++step) {
        ball.SetPosition({step, 0, 5});
        Tick();
    }
    DrawList moving;
    trail.Draw(moving);
    ASSERT_EQ(moving.loose.size(), 1U);
    // Alpha is set aside, as the comparison is about the tint alone.
    EXPECT_EQ(moving.loose[0].mesh.vertices.back().color.WithAlpha(1), kGreen);

    RunFor(1);
    DrawList resting;
    trail.Draw(resting);
    EXPECT_TRUE(resting.loose.empty());
}

TEST_F(EffectsTest, ParticlesComeAtTheirRateAndDieWithoutBeingDrawn) {
    auto& emitter = CreateObject("Confetti").Add<ParticleEmitter>();
    emitter.lifetime = 1;
    emitter.Emit(15);
    EXPECT_EQ(emitter.LiveCount(), 15);
    emitter.rate = 10;
    RunFor(5);
    // Particles living 1 second at 10 a second settle at about 10. The burst of 15 must be gone
    // although nothing was drawn.
    EXPECT_NEAR(emitter.LiveCount(), 10, 1);
}

TEST(LetteringTest, CapitalsAreCentredWhereTheMeasurementsSay) {
    for (const Typeface typeface : {Typeface::Display, Typeface::Body}) {
        const Lettering lettering{.typeface = typeface, .size = 60, .outline = 4, .drop = 5};
        const Bitmap picture = lettering.Rasterise("I");
        EXPECT_EQ(lettering.Measure("I"), Vec2(picture.Width(), picture.Height()));

        std::vector<int> whiteRows;
        // Pure white in the middle column marks the stem of the I.
        for (int y = 0; y < picture.Height(); ++y)
            if (picture.At(picture.Width() / 2, y) == kWhite) whiteRows.push_back(y);
        ASSERT_FALSE(whiteRows.empty());
        // The 1 counts the last row's full height: rows 10 to 49 have their middle at 30.
        EXPECT_NEAR(lettering.CapitalsMiddle(), float(whiteRows.front() + whiteRows.back() + 1) / 2, 1);
    }
}

} // namespace
} // namespace dm::test
