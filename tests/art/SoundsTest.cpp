/*
 * Makes every sound that the library names and checks its samples: finite, loud enough but short
 * of full scale, silent at both ends and centred on zero.
 */
#include "art/Art.h"
#include "platform/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>

namespace dm::test {
namespace {

TEST(Sounds, EachIsItsOwnAudibleAndFreeOfClippingAndClicks) {
    art::RegisterArt();
    std::set<Samples> distinct;
    for (const std::string& name : SoundNames()) {
        SCOPED_TRACE(name);
        const Samples sound = MakeSound(name);
        float peak = 0;
        for (const float sample : sound) {
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 0.3);
        EXPECT_LT(peak, 0.99);
        EXPECT_NEAR(sound.front(), 0, 1e-4);
        EXPECT_NEAR(sound.back(), 0, 1e-4);
        EXPECT_NEAR(std::accumulate(sound.begin(), sound.end(), 0.0) / double(sound.size()), 0, 0.005);
        distinct.insert(sound);
    }
    // The set keeps equal sounds only once, so a copy among 28 names would leave 27.
    EXPECT_EQ(distinct.size(), 28U);
}

} // namespace
} // namespace dm::test
