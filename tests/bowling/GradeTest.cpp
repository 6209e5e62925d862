/*
 * Checks how a delivery bowled by the player is graded and what the grade does to the batsman's
 * outcome weights. The bend gives a variation, the speed a movement factor and the pitch point a
 * placement; WeighOutcomes then combines these with a bias drawn from the overs and the target.
 * VariationRun looks at the order of deliveries instead, and rewards a change after a run of the
 * same kind. The weights and grades are exact, but the size of that reward is only held to a
 * range.
 */
#include "bowling/DeliveryWeights.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace dm::test {
namespace {

using enum DeliveryVariation;

constexpr AreaRadii kRadii{0.11F, 0.14F, 0.14F, 0.11F, 0.27F, 0.37F, 0.14F};

TEST(GradeTest, TheBendAndTheBowlerDecideTheVariation) {
    // A bend counts from 0.15 on, the limit included; 0.149 is still straight. The sign is read by
    // bowler: positive is a leg break from a leg spinner but a doosra from an off spinner.
    const std::tuple<float, BowlerType, DeliveryVariation> cases[] = {
        {0.149F, BowlerType::Fast, Straight},   {0.15F, BowlerType::Fast, InSwing},
        {-0.15F, BowlerType::Medium, OutSwing}, {-0.5F, BowlerType::LegSpin, Googly},
        {0.5F, BowlerType::LegSpin, LegBreak},  {-1, BowlerType::OffSpin, OffBreak},
        {1, BowlerType::OffSpin, Doosra},       {0, BowlerType::OffSpin, Straight},
    };
    for (const auto& [curve, type, variation] : cases)
        EXPECT_EQ(VariationOf(curve, type), variation) << curve;
}

TEST(GradeTest, SpeedBandsIncludeTheRightEnds) {
    constexpr SpeedBands kMedium{22, 28, {36}, {29, 33}};
    constexpr SpeedBands kSpin{16, 19, {24, 29}};
    constexpr float kPitchSpeed = 1;
    // The two kinds treat their lowest limit differently: 22 already lifts a medium bowler from
    // 0.3 to 0.4, while 16 still leaves a spinner at 0.4 and 16.1 gives 0.5. The spinner's best
    // band holds both its ends, 24 and 29.
    const std::pair<float, float> medium[] = {{21.9F, 0.3F}, {22, 0.4F},    {28, 0.7F}, {29, 0.5F},
                                              {33, 0.5F},    {36.9F, 0.7F}, {37, 1}};
    const std::pair<float, float> spin[] = {{16, 0.4F}, {16.1F, 0.5F}, {19, 0.6F},
                                            {24, 1},    {29, 1},       {29.1F, 0.6F}};
    for (const auto& [speed, factor] : medium) {
        EXPECT_EQ(GradeSpeed(speed, BowlerType::Medium, kMedium, kPitchSpeed).movementFactor, factor)
            << speed;
    }
    for (const auto& [speed, factor] : spin) {
        EXPECT_EQ(GradeSpeed(speed, BowlerType::OffSpin, kSpin, kPitchSpeed).movementFactor, factor) << speed;
    }
}

TEST(GradeTest, APitchPointTakesTheBestGradeThatHoldsIt) {
    using enum Placement;
    const TargetAreas areas = LayOutAreas({.variation = InSwing}, kRadii, 0.08F);
    // Moving outwards in x the grade falls from Good at 0.29 through OkGood and NearGood to Loose
    // at 0.9. The full toss limit is passed in as -9.8 and is itself still Loose; -9.81 is past
    // it.
    const std::pair<Vec3, Placement> cases[] = {
        {{0.29F, 0, -6.25F}, Good},  {{0.6F, 0, -6}, OkGood},     {{0.8F, 0, -6}, NearGood},
        {{0.9F, 0, -6}, Loose},      {{0.1F, 0, -9.1F}, FullA},   {{1, 0, -9}, FullB},
        {{0.4F, 0, -8.1F}, OkOther}, {{0, 0, -9.8F}, Loose},      {{0, 0, -9.81F}, FullToss},
        {{0.37F, 0, -0.9F}, Short},  {{0.9F, 0, -1.1F}, OkShort},
    };
    for (const auto& [target, placement] : cases) {
        EXPECT_EQ(GradePlacement(target, areas, {-9.8F, false}), placement) << target.x << ", " << target.z;
    }
    // The second member of the last argument turns a short ball into ShortSpin; the areas stay the
    // same.
    EXPECT_EQ(GradePlacement({0.37F, 0, -1}, areas, {-9.8F, true}), ShortSpin);
}

TEST(GradeTest, TheAreasFollowTheStanceTheHandAndASpinnersTurn) {
    const TargetAreas closed = LayOutAreas({.variation = OutSwing, .stanceXAdd = 0.1F}, kRadii, 0);
    // The centres are sums of floats, so they are compared within rounding and not exactly.
    EXPECT_FLOAT_EQ(closed.goodAreaGood.centre.x, 0.39F);
    EXPECT_FLOAT_EQ(closed.goodAreaFullRightA.centre.x, 0.01F);

    const TargetAreas round = LayOutAreas({OutSwing, false, AreaLayout::RoundTheWicket, -1}, kRadii, 0);
    EXPECT_FLOAT_EQ(round.goodAreaGood.centre.x, -0.25F);

    const TargetAreas legBreak = LayOutAreas({LegBreak, true, AreaLayout::LeftHander, 0.6F}, kRadii, 0);
    EXPECT_FLOAT_EQ(legBreak.goodAreaGood.centre.x, 0.45F);
    EXPECT_FLOAT_EQ(legBreak.goodAreaShortRightA.centre.x, 0.65F);
}

/// Six, four, runs, poor, block, crap, miss.
std::array<int, 7> Listed(const OutcomeWeights& w) {
    return {w.sixAmount, w.fourAmount, w.runsAmount, w.poorAmount, w.blockAmount, w.crapAmount, w.missAmount};
}

TEST(WeightsTest, EveryTermReachesTheWeightsThatItShould) {
    using enum Placement;
    const std::pair<Placement, std::array<int, 7>> cases[] = {
        {FullToss, {79, 56, 27, 5, 2, 2, 1}},  {Good, {6, 9, 42, 18, 12, 26, 36}},
        {FullB, {9, 9, 42, 18, 12, 21, 31}},   {OkGood, {17, 21, 52, 16, 9, 9, 23}},
        {OkShort, {19, 31, 52, 16, 9, 7, 21}}, {OkOther, {29, 21, 52, 16, 9, 6, 14}},
        {NearGood, {36, 31, 52, 14, 7, 4, 6}}, {Loose, {46, 43, 55, 12, 5, 1, 2}},
    };
    for (const auto& [placement, weights] : cases) {
        // Only the placement changes from row to row, so the differences between rows are its
        // doing: a full toss weighs six at 79 and a miss at 1, a good ball 6 and 36. A target of
        // 180 in 20 overs gives the boldest bias in the table further down.
        const GradedDelivery delivery{placement, InSwing, {.poorSwypeSpeed = 4}, 0.3F, -8, 1};
        EXPECT_EQ(Listed(WeighOutcomes(delivery, BiasFor(20, 180, 0))), weights) << LogWord(placement);
    }
}

TEST(WeightsTest, AWeaknessToTheSlowerBallNeedsASlowerBall) {
    GradedDelivery delivery{.placement = Placement::Good, .batweaknessPace = 4};
    // The weakness is present in both calls, and only the difference is checked, so the test does
    // not depend on the base weight.
    const int ordinary = WeighOutcomes(delivery, {}).missAmount;
    delivery.speed.slowBall = true;
    EXPECT_EQ(WeighOutcomes(delivery, {}).missAmount, ordinary + 7);
}

TEST(WeightsTest, ABiggerTargetMakesTheBatsmanBolder) {
    // The first step comes just above 7 an over in five overs (35 to 36) and at 8.2 in ten (81 to
    // 82), so the limits belong to each length and are not one shared rate. A single over gets no
    // boost even for a target of 99.
    const std::array<int, 3> cases[] = {{5, 35, 0},   {5, 36, 4},   {5, 46, 6},   {10, 81, 0},
                                        {10, 82, 4},  {10, 94, 6},  {20, 133, 1}, {20, 134, 2},
                                        {20, 154, 5}, {20, 180, 7}, {1, 99, 0}};
    for (const auto& [overs, target, sixBase] : cases)
        EXPECT_EQ(BiasFor(overs, target, 0).sixBase, sixBase) << target;
}

using VariationRunTest = EngineTest;

TEST_F(VariationRunTest, OnlyAMovingBallAfterThreeAlikeSurprises) {
    // Only the result of the last ball in each list is checked. Three alike and then a moving ball
    // of another kind give -10 to -7, and four alike give -15 to -10. A straight ball earns
    // nothing and breaks the run, so the in-swinger after it gets 0 as well.
    const std::pair<std::vector<DeliveryVariation>, Span> cases[] = {
        {{InSwing, InSwing, OutSwing}, {0, 0}},
        {{Straight, Straight, Straight, InSwing}, {-10, -7}},
        {{LegBreak, LegBreak, LegBreak, LegBreak, Googly}, {-15, -10}},
        {{OutSwing, OutSwing, OutSwing, OutSwing}, {0, 0}},
        {{OutSwing, OutSwing, OutSwing, Straight}, {0, 0}},
        {{OutSwing, OutSwing, OutSwing, Straight, InSwing}, {0, 0}},
        // The surprise ball does not count towards the next run.
        {{InSwing, InSwing, InSwing, OutSwing, OutSwing, OutSwing, InSwing}, {0, 0}},
    };
    for (const auto& [balls, expected] : cases) {
        // Each list needs its own VariationRun, as the run is carried from one Add to the next.
        VariationRun run;
        int setupAttempt = 0;
        for (const DeliveryVariation ball : balls) setupAttempt = run.Add(ball);
        EXPECT_TRUE(expected.Contains(static_cast<float>(setupAttempt)))
            << balls.size() << " balls: " << setupAttempt;
    }
}

} // namespace
} // namespace dm::test
