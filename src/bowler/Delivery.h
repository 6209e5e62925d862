#pragma once

namespace dm {

/// What a delivery does on its way to the batsman. An in-swinger, a leg break and a doosra move towards -x;
/// an out-swinger, an off break and a googly towards +x.
enum class DeliveryVariation {
    None,
    InSwing,
    OutSwing,
    LegBreak,
    OffBreak,
    Googly,
    Doosra,
    Straight,
    SlowBall
};

enum class DeliveryLength { Short, Good, Full };

/// The bowler's arm and side of the stumps. Only a left-armer goes round the wicket, and only to a
/// left-hander.
enum class ReleaseSide { RightArm, LeftArm, LeftArmRound };

/// The closed interval between two numbers.
struct Span {
    float from = 0;
    float to = 0;

    constexpr bool Contains(float value) const { return value >= from && value <= to; }
};

} // namespace dm
