/*
 * Checks the scoring of single deliveries and the backyard rules built on top of them, as plain
 * functions with no match running. Small builders make a delivery from a stroke, a boundary or a
 * dismissal, and flags are added for who bowls, ducks, power mode and hat-tricks. Tables then pair
 * each delivery with its expected values. The scoring functions look at one delivery alone, while
 * the backyard rules also take the streaks left by the balls before it.
 */
#include "match/ScoringRules.h"
#include "match/BackyardRules.h"

#include <gtest/gtest.h>

namespace dm::scoring {
namespace {

using backyard::Effect;
using enum backyard::Picture;

Delivery Ran(Stroke stroke, int runs) {
    return {.stroke = stroke, .runsRan = runs};
}

// One run is also marked as run, so the tables prove that a boundary replaces it: a six is worth 6
// and not 7, and the batsmen do not change ends.
Delivery Hit(Stroke stroke, Boundary boundary) {
    return {.stroke = stroke, .boundary = boundary, .runsRan = 1};
}

// The runs are those completed before the wicket. Only a run-out keeps them.
Delivery Out(Dismissal dismissal, int runs = 0) {
    return {.dismissal = dismissal, .runsRan = runs};
}

// Takes the delivery by value and sets each flag through its member pointer, so the one passed in
// is unchanged and any number of flags can be combined.
Delivery With(Delivery delivery, std::initializer_list<bool Delivery::*> flags) {
    for (const auto flag : flags) delivery.*flag = true;
    return delivery;
}

constexpr auto kDuck = &Delivery::duck;
constexpr auto kBowling = &Delivery::playerBowling;
constexpr auto kPower = &Delivery::powerMode;
constexpr auto kHatTrick = &Delivery::hatTrick;

TEST(ScoringRules, StrokesGiveRunsPointsAndAggression) {
    const struct {
        const char* name;
        Delivery delivery;
        int runs, points, aggression;
        bool changesEnds;
        int conceded;
    } cases[] = {
        {"six", Hit(Stroke::Timed, Boundary::Six), 6, 15, 12, false, 6},
        {"six conceded", With(Hit(Stroke::Timed, Boundary::Six), {kBowling}), 6, 0, 12, false, 6},
        {"four", Hit(Stroke::Timed, Boundary::Four), 4, 10, 10, false, 4},
        {"power four", With(Hit(Stroke::Timed, Boundary::Four), {kPower}), 4, 0, 10, false, 4},
        {"single", Ran(Stroke::Timed, 1), 1, 5, 2, true, 1},
        {"power two", With(Ran(Stroke::Timed, 2), {kPower}), 2, 0, -8, false, 2},
        {"three conceded", With(Ran(Stroke::Timed, 3), {kBowling}), 3, 9, 6, true, 3},
        {"all-run four", Ran(Stroke::Timed, 4), 4, 0, 8, false, 4},
        {"dot bowled", With(Ran(Stroke::Timed, 0), {kBowling}), 0, 2, 0, false, 0},
        {"edged six", Hit(Stroke::Edge, Boundary::Six), 6, 0, -6, false, 6},
        {"edged power four", With(Hit(Stroke::Edge, Boundary::Four), {kPower}), 4, 0, -8, false, 4},
        {"edged two", Ran(Stroke::Edge, 2), 2, 3, -6, false, 2},
        {"block", Ran(Stroke::Block, 0), 0, 12, 8, false, 0},
        {"single off a block", Ran(Stroke::Block, 1), 1, 12, 8, true, 0},
    };
    // Odd runs change the ends and even ones do not: one and three do, two and four do not. Runs
    // scored and runs conceded are checked apart because they can differ, as in the single off a
    // block, which gives the batsman 1 and charges the bowler 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunsOffTheBat(c.delivery), c.runs);
        EXPECT_EQ(AwesomePoints(c.delivery).amount, c.points);
        EXPECT_EQ(Aggression(c.delivery).amount, c.aggression);
        EXPECT_EQ(ChangesEnds(c.delivery), c.changesEnds);
        EXPECT_EQ(ConcededRuns(c.delivery), c.conceded);
    }
}

TEST(ScoringRules, WicketsKeepOnlyTheRunsCompletedBeforeARunOut) {
    const struct {
        const char* name;
        Delivery delivery;
        int runs, points;
        bool mustSwap, nonStrikerLeaves;
        int conceded;
    } cases[] = {
        {"caught", Out(Dismissal::Caught, 2), 0, -5, false, false, 0},
        {"caught for a duck", With(Out(Dismissal::Caught), {kDuck, kBowling}), 0, 10, false, false, 0},
        {"lbw", With(Out(Dismissal::Lbw, 1), {kBowling}), 0, 12, false, false, 0},
        {"bowled for a duck", With(Out(Dismissal::Bowled), {kDuck, kBowling}), 0, 15, false, false, 0},
        {"own duck", With(Out(Dismissal::Bowled), {kDuck}), 0, -10, false, false, 0},
        {"first run, far end", Out(Dismissal::RunOutBowlersEnd), 0, -5, true, false, 0},
        {"second run, far end", Out(Dismissal::RunOutBowlersEnd, 1), 1, -5, false, true, 1},
        {"second run, near end", Out(Dismissal::RunOutStrikersEnd, 1), 1, -5, false, false, 1},
        {"third run, far end", Out(Dismissal::RunOutBowlersEnd, 2), 2, -5, true, false, 2},
        {"fourth run, near end", Out(Dismissal::RunOutStrikersEnd, 3), 3, -5, false, false, 0},
    };
    // Who is out depends on the end and on the runs completed. On the first and third runs the
    // striker is heading for the far end, so the batsmen must be swapped. On the second it is his
    // partner, who leaves instead. At the near end, after one or three completed runs, it is the
    // striker again and neither flag is set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunsOffTheBat(c.delivery), c.runs);
        EXPECT_EQ(AwesomePoints(c.delivery).amount, c.points);
        EXPECT_EQ(MustSwap(c.delivery), c.mustSwap);
        EXPECT_EQ(NonStrikerLeaves(c.delivery), c.nonStrikerLeaves);
        EXPECT_EQ(ConcededRuns(c.delivery), c.conceded);
    }
}

TEST(BackyardRules, StreaksBuildUpAndBreak) {
    // The rows are one continuous over and cannot be reordered. A timed six earns two runs and an
    // extra ball after two fours, but nothing straight after a three.
    const struct {
        Delivery delivery;
        Effect effect;
    } over[] = {
        {Ran(Stroke::Timed, 0), {}},
        {Out(Dismissal::Lbw), {0, 2, TwoLess}},
        {Ran(Stroke::Edge, 0), {-1, 0, Minus1}},
        {Ran(Stroke::Block, 0), {-1, -1, OneMore, Minus1}},
        {Hit(Stroke::Timed, Boundary::Four), {}},
        {Hit(Stroke::Edge, Boundary::Four), {1, 0, Plus1}},
        {Hit(Stroke::Timed, Boundary::Six), {2, -1, OneMore, Plus2}},
        {Ran(Stroke::Timed, 3), {1, 0, Plus1}},
        {Hit(Stroke::Timed, Boundary::Six), {}},
        {Ran(Stroke::Block, 0), {0, -1, OneMore}},
    };
    Streaks streaks;
    for (const auto& ball : over) {
        // The streaks are extended with the current ball before the rule is asked for, so the ball
        // that completes a streak is itself rewarded or punished.
        streaks = ExtendStreaks(streaks, ball.delivery);
        EXPECT_EQ(backyard::RuleFor(ball.delivery, streaks), ball.effect) << "ball " << &ball - over;
    }
}

TEST(BackyardRules, WicketsCostRunsOrDeliveries) {
    // The first number is the change in runs. The second counts deliveries lost, so TwoLess goes
    // with 2 and OneMore with -1.
    const struct {
        Delivery delivery;
        Effect effect;
    } cases[] = {
        {Out(Dismissal::Caught), {-4, 0, Minus4}},
        {With(Out(Dismissal::Caught), {kBowling}), {-3, 0, Minus4}},
        {Out(Dismissal::CaughtBehind), {-2, 0, Minus2}},
        {With(Out(Dismissal::CaughtBehind), {kDuck}), {-3, 0, Minus2, Minus1}},
        {With(Out(Dismissal::Caught), {kDuck, kBowling}), {}},
        {With(Out(Dismissal::Caught), {kDuck, kBowling, kHatTrick}), {-1, 0, Minus1}},
        {With(Out(Dismissal::Lbw), {kDuck}), {-1, 2, TwoLess, Minus1}},
        {With(Out(Dismissal::Lbw), {kDuck, kBowling, kHatTrick}), {-1, 2, Minus1, TwoLess}},
        {Out(Dismissal::Bowled), {0, 3, ThreeLess}},
        {With(Out(Dismissal::RunOutBowlersEnd, 1), {kDuck}), {-1, 0, ThreeLess, Minus1}},
    };
    for (const auto& c : cases) {
        // Empty streaks keep the effect down to the wicket alone. A catch behind costs 2 runs and
        // the player's own duck one more, making 3. A catch in the field costs 4, or 3 when the
        // player is bowling.
        EXPECT_EQ(backyard::RuleFor(c.delivery, {}), c.effect) << "case " << &c - cases;
    }
}

} // namespace
} // namespace dm::scoring
