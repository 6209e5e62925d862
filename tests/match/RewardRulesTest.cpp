/*
 * Checks the reward arithmetic on tables of terms, with no match or scene loaded. Terms give a
 * base, totals give an outcome, and the two lead to a payout, while challenges have prizes of
 * their own.
 */
#include "match/RewardRules.h"

#include <gtest/gtest.h>

namespace dm::rewards {
namespace {

TEST(RewardRules, BaseFollowsDifficultyPaceAndOpposition) {
    const struct {
        Terms terms;
        Base base;
    } cases[] = {
        {{.opposition = 1}, {65, 70, 15}},
        {{.easyBatting = true, .hardBowling = true, .normalPace = true, .opposition = 9}, {20, 25, 5}},
        {{.playerBowling = true, .hardBatting = true, .hardBowling = true, .opposition = 15}, {70, 70, 0}},
        {{.bothSidesBat = true, .hardBatting = true, .hardBowling = true, .fastPace = true, .opposition = 20},
         {100, 100, 0}},
    };
    // The loop variable must stay a reference: the subtraction gives the row's index only while it
    // is the array's own element.
    for (const auto& c : cases) EXPECT_EQ(BaseFor(c.terms), c.base) << "case " << &c - cases;
}

TEST(RewardRules, TheChasingSideMustPassTheTarget) {
    // The last argument says that the player bowls, which turns the same totals round: 41 against
    // 40 wins for a batting player and loses for a bowling one. Equal totals are a tie.
    EXPECT_EQ(ResultOf(41, 40, false), Outcome::Win);
    EXPECT_EQ(ResultOf(41, 40, true), Outcome::Loss);
    EXPECT_EQ(ResultOf(39, 40, true), Outcome::Win);
    EXPECT_EQ(ResultOf(40, 40, false), Outcome::Tie);
}

TEST(RewardRules, PayoutsForAnInningsOfAHundredPoints) {
    // With no opposition named the base is 45 and 50 less 15 when the player bats, 20 and 30 when he only
    // bowls.
    const struct {
        Outcome result;
        Terms terms;
        Payout payout;
    } cases[] = {
        {Outcome::Win, {}, {200, 65, true, true}},
        {Outcome::Win, {.bothSidesBat = true}, {200, 100, true, true}},
        {Outcome::Win, {.bothSidesBat = true, .friendly = true}, {190, 80, true, true}},
        {Outcome::Loss, {}, {100, 0, true, false}},
        {Outcome::Loss, {.friendly = true}, {25, 0, true, false}},
        {Outcome::Loss, {.playerBowling = true, .friendly = true}, {30, 0, true, false}},
        {Outcome::Loss, {.playerBowling = true, .friendly = true, .practice = true}, {100, 0, false, false}},
        {Outcome::Tie, {}, {100, 45, true, true}},
        {Outcome::Tie, {.friendly = true}, {72, 50, true, true}},
        {Outcome::Tie, {.bothSidesBat = true, .friendly = true}, {72, 50, true, true}},
    };
    // Each innings brings 100 points. A plain loss keeps them, a friendly one leaves 25, or 30
    // when the player bowls, and practice keeps the 100 but clears both flags.
    for (const auto& c : cases) {
        EXPECT_EQ(MatchPayout(c.result, c.terms, 100), c.payout) << "case " << &c - cases;
    }
}

TEST(RewardRules, ChallengeStarsChangeAtTheirThresholds) {
    // With a target of 5 and a step of 2, the stars come at 3, 5 and 7. Each limit is tried
    // together with the count just below it.
    for (const auto& [count, stars] : {std::pair{2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}}) {
        EXPECT_EQ(CountPrize(count, 5, 2).stars, stars) << count;
    }
    // The bottles have limits of their own, at 4, 5 and 7.
    for (const auto& [knocked, stars] : {std::pair{3, 0}, {4, 1}, {5, 2}, {6, 2}, {7, 3}}) {
        EXPECT_EQ(BottlesPrize(knocked).stars, stars) << knocked;
    }
    EXPECT_EQ(SuperOverPrize(Outcome::Tie), (ChallengePrize{1, 80, 15}));
}

} // namespace
} // namespace dm::rewards
