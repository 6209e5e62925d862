#pragma once

namespace dm {

/// How inviting the five sectors of the ground are under a field plan. They are the same for both hands.
struct ZoneWeights {
    float ZoneA = 0; ///< Behind square, -x side.
    float ZoneB = 0; ///< Square, -x side.
    float ZoneC = 0; ///< Straight.
    float ZoneD = 0; ///< Square, +x side.
    float ZoneE = 0; ///< Behind square, +x side.
};

/// What the computer batsman makes of a field plan.
struct FieldReading {
    ZoneWeights zones;
    /// With catchers behind the wicket, a glance loses between these upward speeds (m/s); else both are 0.
    float glanceLow = 0;
    float glanceHigh = 0;
};

/// The reading of field plan 0 to 15; null for any other number.
const FieldReading* ReadField(int fieldSetting);

/// Draws the direction of the hit in degrees (0 past the bowler, 90 toward +x) for a ball pitching at `x`.
/// `bowledAngle` turns it further toward +x.
float DrawShotDirection(const ZoneWeights& zones, bool leftHanded, bool shortBall, float x,
                        float bowledAngle = 0);

} // namespace dm
