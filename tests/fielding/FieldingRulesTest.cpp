/*
 * Checks the fielding tables and formulas as plain functions, without a match or a scene. The
 * field plan tests compare sample positions, angles and edge slots with known values, and go
 * through the whole set of plans for the sides of the pitch. The rules tests feed heights, rises
 * and distances to the take bands and the throw formula, with values on both sides of the limits.
 */
#include "fielding/FieldingRules.h"

#include "fielding/FieldPlans.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

// Compares by the length of the difference, so small errors on several axes add up towards the one
// limit.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3F) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(FieldPlans, DeepFieldersMoveOutWithTheRope) {
    // The steps include their lower bound: 69.99 still gives 0, while exactly 70 gives 3.
    EXPECT_EQ(DeepFieldOffset(69.99F), 0);
    EXPECT_EQ(DeepFieldOffset(70), 3);
    EXPECT_EQ(DeepFieldOffset(75), 6);
    const FieldPlan& plan = FieldPlanAt(0);
    ExpectNear(plan.Position(0, 6), {20.69F, 0, 70.2F});
    ExpectNear(plan.Position(7, 6), {-35.4F, 0, -60.1F});
    ExpectNear(plan.Position(8, 6), {-18.3F, 0, -8.8F});
}

TEST(FieldPlans, ALeftHandersFieldIsTheMirrorButForAFewMarks) {
    const FieldPlan& offSpin = FieldPlanAt(7);
    ExpectNear(offSpin.Position(2, 3), {-36.2F, 0, -7.9F});
    ExpectNear(offSpin.Position(kKeeperSlot), {0.22F, 0, -18.65F});
    EXPECT_FLOAT_EQ(offSpin.spots[2].yaw, 91.5F);
    EXPECT_FLOAT_EQ(offSpin.gaps[1].x, 11.3F);
    EXPECT_EQ(offSpin.edgeRight, (SlotPair{7, 9}));

    ExpectNear(FieldPlanAt(4).Position(kKeeperSlot), {-0.22F, 0, -20.5F});
    EXPECT_EQ(FieldPlanAt(4).gaps[1].radius, 5);
    ExpectNear(FieldPlanAt(5).Position(0), {-12.9F, 0, 56.25F});
    EXPECT_EQ(FieldPlanAt(5).top, 1);
    EXPECT_EQ(FieldPlanAt(12).top, 9);
}

TEST(FieldPlans, EachSideOfThePitchIsCoveredFromThatSide) {
    for (int number = 0; number < kFieldPlanCount; ++number) {
        const FieldPlan& plan = FieldPlanAt(number);
        // A margin of 1 keeps a man standing almost in line with the stumps from counting for
        // either side.
        for (const int slot : plan.edgeRight) EXPECT_GT(plan.Position(slot).x, 1) << number;
        for (const int slot : plan.edgeLeft) EXPECT_LT(plan.Position(slot).x, -1) << number;
    }
}

TEST(FieldingRules, TheTakeFollowsTheBallsHeightAndRise) {
    // The first four cases pin the edges: 0.7 already belongs to the band above the knee, while
    // 1.45 and 2.46 still belong to the band below. Only the outfielder jumps. He does so for a
    // ball at 2.0 that rises at 2.1, but not at a rise of 2, and for one at 2.6 unless it falls at
    // 6 or faster.
    constexpr TakeBands outfielder{.knee = 0.7F, .chest = 1.45F, .overhead = 2.46F, .jumps = true};
    constexpr TakeBands keeper{.knee = 0.7F, .chest = 1.45F, .overhead = 2.5F};
    const struct {
        float height, rise;
        Take byOutfielder, byKeeper;
    } cases[] = {
        {0.69F, 0, Take::CollectedBall, Take::CollectedBall},
        {0.7F, 0, Take::CollectedHighBall, Take::CollectedHighBall},
        {1.45F, 9, Take::CollectedHighBall, Take::CollectedHighBall},
        {2.46F, 2, Take::CollectedChestBall, Take::CollectedChestBall},
        {2.0F, 2.1F, Take::CollectedJumpHighBall, Take::CollectedChestBall},
        {2.6F, -5.9F, Take::CollectedJumpHighBall, Take::CollectedHighBall},
        {2.6F, -6, Take::CollectedHighBall, Take::CollectedHighBall},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outfielder.For(c.height, c.rise), c.byOutfielder) << c.height << " " << c.rise;
        EXPECT_EQ(keeper.For(c.height, c.rise), c.byKeeper) << c.height << " " << c.rise;
    }
}

TEST(FieldingRules, AThrowComesDownOnItsTargetUnlessItIsTooLong) {
    // Flight time is distance over speed, 20 / 20 = 1 s, so the upward speed is (-1.52 + 9.81 / 2)
    // / 1 = 3.385. Over 80 the flight takes 4 s and would need 19.24, which the last argument cuts
    // to 17.
    ExpectNear(ThrowVelocity({0, -1.52F, 20}, 20, 20, 9.81F, 17), {0, 3.385F, 20});
    ExpectNear(ThrowVelocity({80, -1.52F, 0}, 80, 20, 9.81F, 17), {20, 17, 0});
}

TEST(FieldingRules, AThrowFromOnTopOfItsTargetGoesDownwards) {
    // Here distance over speed gives a flight time of zero or less, which must neither divide by
    // zero nor turn the throw upwards.
    for (const float distance : {0.0F, -0.8F}) {
        const Vec3 velocity = ThrowVelocity({0, -1.5F, 0}, distance, 15, 9.81F, 8);
        EXPECT_TRUE(std::isfinite(Length(velocity)));
        EXPECT_LT(velocity.y, 0);
    }
}

} // namespace
} // namespace dm
