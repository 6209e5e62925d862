#pragma once

namespace dm {

enum class Boundary { None, Four, Six };

enum class Dismissal { None, Bowled, Caught, CaughtBehind, Lbw, RunOutStrikersEnd, RunOutBowlersEnd };

/// What the striker made of a delivery.
enum class Stroke { None, Timed, Edge, Block };

/// One line of the scorer's book: what came of a delivery.
struct BallRecord {
    /// Off the bat, plus one for a wide. Backyard bonuses and penalties are not included.
    int runs = 0;
    bool wide = false;
    Stroke stroke = Stroke::None;
    Boundary boundary = Boundary::None;
    Dismissal dismissal = Dismissal::None;

    bool operator==(const BallRecord&) const = default;
};

constexpr bool IsCatch(Dismissal dismissal) {
    return dismissal == Dismissal::Caught || dismissal == Dismissal::CaughtBehind;
}

constexpr bool IsRunOut(Dismissal dismissal) {
    return dismissal == Dismissal::RunOutStrikersEnd || dismissal == Dismissal::RunOutBowlersEnd;
}

/// Whether the wicket counts in the bowler's figures and towards a hat-trick.
constexpr bool IsBowlersWicket(Dismissal dismissal) {
    return dismissal != Dismissal::None && !IsRunOut(dismissal);
}

} // namespace dm
