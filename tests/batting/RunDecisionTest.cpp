/*
 * Checks the rules for running between the wickets, mostly by views just on either side of the
 * point where the answer changes.
 */
#include "batting/RunDecision.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

TEST(RunDecision, TheFirstRunNeedsLessTimeTheFurtherTheBallIs) {
    // At a first value of 10, a third value of 2.2 is too little and 2.4 enough; at 20 and 10, 1.3
    // is already enough.
    const struct {
        RunView view;
        bool runs;
    } cases[] = {
        {{0.5F, 1, 9}, false},    {{10, 5, 2.2F}, false},  {{10, 5, 2.4F}, true},   {{10, 20, 9}, false},
        {{20, 10, 1.1F}, false},  {{20, 10, 1.3F}, true},  {{20, 20, 1.3F}, false}, {{20, 20, 1.5F}, true},
        {{35, 10, 0.45F}, false}, {{39, 10, 0.45F}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TakesFirstRun(c.view, kNormalRunning), c.runs) << "case " << &c - cases;
}

TEST(RunDecision, AnotherRunAndTurningBack) {
    EXPECT_TRUE(TakesAnotherRun({35, 0, 0.25F}, kSlogRunning));
    EXPECT_FALSE(TakesAnotherRun({42, 0, 0.25F}, kSlogRunning));
    EXPECT_TRUE(TurnsBack({18, 0, 1.5F}, 16));
    EXPECT_FALSE(TurnsBack({18, 0, 1.5F}, 14));
    EXPECT_FALSE(TurnsBack({25, 0, 1.5F}, 16));
}

} // namespace
} // namespace dm
