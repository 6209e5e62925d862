/*
 * Checks the computer's bowling decisions one at a time, without a match: who bowls an over, which
 * field is set, how a ball is launched at its target and which delivery is chosen. Over plans,
 * fields and launch angles are compared with fixed answers. Deliveries are drawn at random, so
 * those tests measure shares and means over thousands of balls, or limits that must hold on each
 * ball. The over plan also depends on the shared UnlockScript, whose flags a test raises and
 * lowers again.
 */
#include "bowler/DeliveryChooser.h"
#include "bowler/FieldChoice.h"
#include "bowler/Launch.h"
#include "bowler/OverPlan.h"
#include "state/UnlockScript.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <map>

namespace dm::test {
namespace {

using enum BowlerType;
using testing::ElementsAre;

class OverPlanTest : public EngineTest {
protected:
    static std::vector<int> Bowlers(int overs, int venue = 0) {
        std::vector<int> rows;
        for (int over = 0; over < overs; ++over) {
            // An over without a bowler is recorded as -1, so it shows up as a wrong entry in the
            // list instead of stopping the test.
            rows.push_back(PlanOver(overs, over, venue, UnlockScript::Instance()).bowlerNo.value_or(-1));
        }
        return rows;
    }
};

TEST_F(OverPlanTest, NobodyBowlsTwoOversRunningOrMoreThanAFifthOfTheInnings) {
    for (const int overs : {5, 10, 20}) {
        for (int venue = 0; venue < 7; ++venue) {
            const std::vector<int> rows = Bowlers(overs, venue);
            EXPECT_EQ(std::ranges::adjacent_find(rows), rows.end()) << overs << " overs at " << venue;
            // Rows 0 to 5 are the six bowlers, and the limit is 1, 2 or 4 overs for innings of 5,
            // 10 and 20.
            for (int row = 0; row < 6; ++row) EXPECT_LE(std::ranges::count(rows, row), overs / 5);
        }
    }
}

TEST_F(OverPlanTest, TheSixthBowlerIsUsedOnlyWhereThePitchTurns) {
    EXPECT_THAT(Bowlers(5, 2), ElementsAre(0, 1, 2, 4, 3));
    // Venue 4 differs from venue 0 only in that row 5 takes both overs of row 3, the fourth and
    // the seventh. In five overs row 5 is not used even at venue 2, though he gets two overs there
    // in a twenty-over innings.
    EXPECT_THAT(Bowlers(10, 0), ElementsAre(0, 1, 2, 3, 2, 4, 3, 4, 1, 0));
    EXPECT_THAT(Bowlers(10, 4), ElementsAre(0, 1, 2, 5, 2, 4, 5, 4, 1, 0));
    EXPECT_EQ(std::ranges::count(Bowlers(20, 2), 5), 2);
}

TEST_F(OverPlanTest, EachChallengeHasItsOwnBowlers) {
    const struct {
        bool UnlockScript::*flag;
        std::vector<int> bowlers;
        bool mayHide;
    } cases[] = {
        {&UnlockScript::superOverL1, {1}, false},     {&UnlockScript::superOverL2, {0}, false},
        {&UnlockScript::superSixesL1, {1}, false},    {&UnlockScript::superSixesL2, {0, 1}, false},
        {&UnlockScript::superboundrysL1, {1}, false}, {&UnlockScript::superboundrysL2, {0, 1}, false},
        {&UnlockScript::superBlockL1, {0}, false},    {&UnlockScript::superBlockL2, {0, 1}, true},
        {&UnlockScript::survivalL1, {0, 1, 2}, true},
    };
    UnlockScript& challenge = UnlockScript::Instance();
    for (const auto& [flag, bowlers, mayHide] : cases) {
        // Bowlers reads the same UnlockScript instance, so the flag has to be up before the call.
        // The checks are EXPECT, not ASSERT, so a failed case still reaches the line that lowers
        // the flag before the next one.
        challenge.*flag = true;
        const int overs = static_cast<int>(bowlers.size());
        EXPECT_EQ(Bowlers(overs), bowlers);
        EXPECT_EQ(PlanOver(overs, 0, 0, challenge).mayHideDelivery, mayHide);
        challenge.*flag = false;
    }
}

// Pairs of rows show the switches. In ten overs, over 2 gets plan 0 even at a rate of 12, while
// over 3 goes by the rate, where 5 gives plan 1 and 5.01 gives plan 8. The last two rows differ
// only in the new striker, who brings plan 1 back at a rate of 6.
TEST(FieldChoiceTest, TheFieldFollowsThePhaseTheBowlerTheHandAndTheRate) {
    const std::pair<FieldSituation, int> cases[] = {
        // Overs, over, bowler, left-hander, new striker, rate, the over's draw.
        {{10, 2, Fast, false, false, 12}, 0},      {{10, 3, Fast, false, false, 5}, 1},
        {{10, 3, Medium, false, false, 5.01F}, 8}, {{10, 3, Medium, true, false, 9, 1}, 13},
        {{20, 6, LegSpin, true, false, 9}, 14},    {{20, 7, LegSpin, true, false, 9}, 15},
        {{5, 4, OffSpin, false, false, 4}, 2},     {{5, 4, OffSpin, true, true, 5.5F}, 7},
        {{1, 0, Fast, false, true, 6}, 1},         {{1, 0, Fast, false, false, 6}, 8},
    };
    for (const auto& [situation, plan] : cases) EXPECT_EQ(ChooseFieldPlan(situation), plan);
}

TEST(LaunchTest, AnAimedBallComesDownNearItsTarget) {
    const struct {
        ReleaseSide side;
        Vec3 target;
        float speed, gravity;
    } cases[] = {
        {ReleaseSide::RightArm, {0.2F, 0, -5.5F}, 37, 1.5F},
        {ReleaseSide::LeftArm, {0.5F, 0, -6.6F}, 22, 3.5F},
        {ReleaseSide::LeftArmRound, {-0.4F, 0, -9.1F}, 40, 6.5F},
    };
    for (const auto& [side, target, speed, gravity] : cases) {
        const Vec3 from = ReleasePoint(side);
        const Vec3 velocity = AimAt(from, target, speed, gravity).Forward() * speed;
        // This is the later root of height + vy * t - gravity * t * t / 2 = 0, the moment the ball
        // comes down to the ground. Dropped from a height of 2 with gravity 4 and no upward speed,
        // it gives sqrt(16) / 4 = 1 second.
        const float seconds =
            (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * gravity * from.y)) / gravity;
        EXPECT_LT(Distance(Flat(from + velocity * seconds), target), 0.2F);
    }
}

TEST(LaunchTest, ATargetOutOfReachHasNoAngleButStillAnAim) {
    // The angle satisfies sin(2 * angle) = gravity * distance / speed squared: 6.5 * 20 / 900 =
    // 0.144, which gives 4.15 degrees. At speed 13 with gravity 9.81 the quotient is 1.16, above
    // 1, so no angle exists. AimAt then falls back on 45 degrees, the longest carry over level
    // ground.
    EXPECT_NEAR(*LaunchAngle(20, 30, 6.5F), 4.15F, 0.01F);
    EXPECT_FALSE(LaunchAngle(20, 13, 9.81F));
    EXPECT_FALSE(LaunchAngle(20, 0, 9.81F));
    EXPECT_NEAR(AimAt({0, 0, 10}, {0, 0, -10}, 13, 9.81F).tilt, -45, 0.01F);
}

class DeliveryChooserTest : public EngineTest {
protected:
    static constexpr int kBalls = 4000;

    /// The share of each variation over many innings of one ball.
    static std::map<DeliveryVariation, double> Shares(BowlerType type) {
        std::map<DeliveryVariation, double> shares;
        // A new chooser for each ball keeps limits that build up over an innings from bending the
        // shares.
        for (int ball = 0; ball < kBalls; ++ball)
            shares[DeliveryChooser{}.Choose({type}, 3).variation] += 1.0 / kBalls;
        return shares;
    }
};

TEST_F(DeliveryChooserTest, EachKindOfBowlerHasHisOwnRepertoire) {
    using enum DeliveryVariation;
    const auto share = [](DeliveryVariation variation, double expected) {
        // With 4000 balls the standard error of a share is at most about 0.008, so 0.025 allows
        // for roughly three of them. A smaller kBalls would need a wider tolerance.
        return testing::Pair(variation, testing::DoubleNear(expected, 0.025));
    };
    // The map is sorted by enumerator, so the expected pairs must follow the enum's order.
    // ElementsAre also fails if a variation outside the list turns up even once.
    EXPECT_THAT(Shares(Fast), ElementsAre(share(InSwing, 0.33), share(OutSwing, 0.33), share(Straight, 0.16),
                                          share(SlowBall, 0.18)));
    EXPECT_THAT(Shares(Medium), ElementsAre(share(InSwing, 0.29), share(OutSwing, 0.3), share(Straight, 0.16),
                                            share(SlowBall, 0.26)));
    EXPECT_THAT(Shares(LegSpin),
                ElementsAre(share(LegBreak, 0.59), share(Googly, 0.21), share(Straight, 0.2)));
    EXPECT_THAT(Shares(OffSpin),
                ElementsAre(share(OffBreak, 0.59), share(Doosra, 0.21), share(Straight, 0.2)));
}

TEST_F(DeliveryChooserTest, AFastBowlerStopsBowlingShortOnceTwoHaveCounted) {
    DeliveryChooser chooser;
    int counted = 0;
    for (int ball = 0; ball < 200; ++ball) {
        const ChosenDelivery delivery = chooser.Choose({Fast}, 4);
        if (delivery.length != DeliveryLength::Short) continue;
        ASSERT_LT(counted, 2);
        // Only short balls aimed beyond -3.5 use up the allowance; those pitched shorter still are
        // free. Once two have counted, though, the assertion above allows no short ball of either
        // kind.
        counted += delivery.target.z < -3.5F;
    }
    EXPECT_EQ(counted, 2);
}

TEST_F(DeliveryChooserTest, OnlyTheBestBowlersHideABallAndOnlyOneAnOver) {
    const auto hidden = [](int level, bool allowed) {
        DeliveryChooser chooser;
        chooser.StartOver(allowed);
        int count = 0;
        // StartOver is called once, so these 60 balls count as a single over and may hold one
        // hidden ball between them.
        for (int ball = 0; ball < 60; ++ball) count += chooser.Choose({LegSpin}, level).hidden;
        return count;
    };
    EXPECT_EQ(hidden(5, true), 1);
    EXPECT_EQ(hidden(5, false), 0);
    EXPECT_EQ(hidden(4, true), 0);
}

TEST_F(DeliveryChooserTest, TheSpeedSettingChangesEveryBowlersPace) {
    const auto meanSpeed = [](BowlerType type, SpeedSetting setting) {
        float total = 0;
        for (int ball = 0; ball < kBalls; ++ball)
            total += DeliveryChooser{{setting}}.Choose({type}, 3).finalDeliverySpeed;
        return total / kBalls;
    };
    for (const BowlerType type : {Fast, Medium, LegSpin}) {
        // The margin of 0.5 makes the settings differ by a real step in pace and not by the noise
        // of the draw.
        EXPECT_LT(meanSpeed(type, SpeedSetting::Slow) + 0.5F, meanSpeed(type, SpeedSetting::Normal));
        EXPECT_LT(meanSpeed(type, SpeedSetting::Normal) + 0.5F, meanSpeed(type, SpeedSetting::Fast));
    }
}

} // namespace
} // namespace dm::test
