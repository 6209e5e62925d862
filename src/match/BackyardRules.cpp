/*
 * Turns one delivery and the current streaks into a change of runs and of deliveries left, with up
 * to two pictures. RuleFor picks a single rule, testing wickets first, then boundaries, blocks and
 * runs, so a blocked ball that took a wicket gets only the wicket's effect.
 */
#include "match/BackyardRules.h"

namespace dm::backyard {
namespace {

using scoring::Delivery;
using scoring::Streaks;
using enum Picture;

constexpr int kCostlyDots = 3;

// Each effect below reads {runs, deliveries fewer, first picture, second picture}. A catch does not always
// cost what its pictures add up to.

Effect BoundaryRule(Streaks streaks) {
    // The third boundary in a row earns 2 runs and an extra delivery, the second only 1 run.
    if (streaks.consecBoundrys >= 3) return {2, -1, OneMore, Plus2};
    return streaks.consecBoundrys == 2 ? Effect{1, 0, Plus1} : Effect{};
}

Effect BlockRule(Streaks streaks) {
    // A block on the third dot gives {-1, -1, OneMore, Minus1}: a run lost and a delivery gained.
    // Before that only the extra delivery remains.
    const Effect dots = DotRule(streaks);
    return {dots.runs, -1, OneMore, dots.first};
}

Effect CatchRule(const Delivery& delivery) {
    const bool byKeeper = delivery.dismissal == Dismissal::CaughtBehind;
    // With the player bowling, a duck costs nothing unless hatTrick is set, and then just 1 run.
    if (delivery.playerBowling && delivery.duck) return delivery.hatTrick ? Effect{-1, 0, Minus1} : Effect{};
    if (delivery.duck) return byKeeper ? Effect{-3, 0, Minus2, Minus1} : Effect{-4, 0, Minus4, Minus1};
    return byKeeper ? Effect{-2, 0, Minus2} : Effect{delivery.playerBowling ? -3 : -4, 0, Minus4};
}

Effect LbwRule(const Delivery& delivery) {
    if (delivery.playerBowling && delivery.duck)
        return delivery.hatTrick ? Effect{-1, 2, Minus1, TwoLess} : Effect{};
    return delivery.duck ? Effect{-1, 2, TwoLess, Minus1} : Effect{0, 2, TwoLess};
}

Effect StumpsRule(const Delivery& delivery) {
    const int fewer = CaseAtStumps(delivery) == scoring::StumpsCase::StrikerAtHisEnd ? 3 : 0;
    return delivery.duck ? Effect{-1, fewer, ThreeLess, Minus1} : Effect{0, fewer, ThreeLess};
}

Effect WicketRule(const Delivery& delivery) {
    if (IsCatch(delivery.dismissal)) return CatchRule(delivery);
    return delivery.dismissal == Dismissal::Lbw ? LbwRule(delivery) : StumpsRule(delivery);
}

} // namespace

Effect RuleFor(const Delivery& delivery, Streaks streaks) {
    if (delivery.IsOut()) return WicketRule(delivery);
    if (delivery.boundary != Boundary::None) return BoundaryRule(streaks);
    if (delivery.stroke == Stroke::Block) return BlockRule(streaks);
    if (delivery.runsRan == 3) return {1, 0, Plus1};
    return delivery.runsRan == 0 ? DotRule(streaks) : Effect{};
}

Effect DotRule(Streaks streaks) {
    return streaks.consecDots >= kCostlyDots ? Effect{-1, 0, Minus1} : Effect{};
}

} // namespace dm::backyard
