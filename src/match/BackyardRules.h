#pragma once

#include "match/ScoringRules.h"

/// The backyard variant's bonuses and penalties. They change the side's total, never a batsman's score.
namespace dm::backyard {

/// The pictures that announce a rule beside the result pop-up.
enum class Picture { Blank, Minus1, Minus2, Minus4, Plus1, Plus2, OneMore, TwoLess, ThreeLess };

struct Effect {
    int runs = 0;
    /// Deliveries taken off the over; negative gives it more.
    int fewerDeliveries = 0;
    Picture first = Picture::Blank;
    Picture second = Picture::Blank;

    bool Applies() const { return first != Picture::Blank; }
    bool operator==(const Effect&) const = default;
};

/// Runs taken off the total at the moment a batsman is bowled.
constexpr int kBowledPenalty = 4;

/// The rule for a delivery that was played or took a wicket; `streaks` already include it.
Effect RuleFor(const scoring::Delivery& delivery, scoring::Streaks streaks);
/// From the third scoreless delivery in a row, each one costs a run.
Effect DotRule(scoring::Streaks streaks);

} // namespace dm::backyard
