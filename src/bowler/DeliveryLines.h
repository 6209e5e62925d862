#pragma once

#include "bowler/Delivery.h"
#include "state/BowlerType.h"

namespace dm {

/// Who is bowling to whom, as far as it decides the computer bowler's line.
struct Matchup {
    BowlerType bowlerType = BowlerType::Fast;
    bool leftArm = false;
    bool leftHandedStriker = false;
};

/// The stretch of x, in metres, in which a pace bowler pitches such a ball.
Span PaceLine(const Matchup& matchup, DeliveryVariation variation, DeliveryLength length, bool tightLine);

/// The stretch of x in which a spinner pitches such a ball, before he allows for its turn.
Span SpinLine(const Matchup& matchup, DeliveryVariation variation, float pitchPosZ);

} // namespace dm
