#pragma once

#include "bowling/TargetAreas.h"
#include "platform/scene/Color.h"
#include "state/BowlerType.h"

#include <string_view>

namespace dm {

/// The variation that a swipe's bend gives this kind of bowler.
DeliveryVariation VariationOf(float curve, BowlerType type);

/// One kind of bowler's speed bands, m/s.
struct SpeedBands {
    /// The tops of the two bands that are too slow to trouble a batsman.
    float verySlow, slow;
    /// For a pace bowler it has no top, and starts higher on a faster pitch.
    Span quality;
    /// A medium pacer's deliberate change of pace.
    Span slowerBall{};
};

/// The quality band as it lies on a pitch that adds `addPitchSpeed` to every ball.
Span QualitySpeeds(BowlerType type, const SpeedBands& bands, float addPitchSpeed);

/// What a delivery's speed is worth.
struct SpeedGrade {
    /// The share of its swing or spin that the ball keeps.
    float movementFactor = 1;
    bool speedQuality = false;
    /// Added to the computer batsman's eye roll, with the bend, at a quality speed.
    int controlBonus = 0;
    /// Taken off his eye roll.
    int noControl = 0;
    /// Shifts his outcome weights from misses to runs.
    int poorSwypeSpeed = 0;
    bool slowBall = false;
};

SpeedGrade GradeSpeed(float bowlSpeed, BowlerType type, const SpeedBands& bands, float addPitchSpeed);

/// Where a delivery pitched, in the order in which the grades are tried.
enum class Placement {
    FullToss,
    ShortSpin,
    Good,
    FullA,
    FullB,
    Short,
    OkGood,
    OkShort,
    OkOther,
    NearGood,
    Loose
};

/// A ball that pitches on the bowler's side of this z is short.
constexpr float kShortPitchZ = -4;

struct PlacementRules {
    /// A ball aimed beyond this z is a full toss.
    float fullTossZ;
    /// A short ball is a bad one wherever it pitches.
    bool shortIsBad;
};

Placement GradePlacement(Vec3 target, const TargetAreas& areas, const PlacementRules& rules);

/// On one of the four good areas.
bool IsQuality(Placement placement);
/// A full toss or a spinner's long hop.
bool IsGift(Placement placement);
Color MarkerColor(Placement placement);
std::string_view LogWord(Placement placement);

} // namespace dm
