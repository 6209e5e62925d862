/*
 * Turns a delivery's raw numbers into grades: its bend into a variation, its speed into a
 * `SpeedGrade` and its target into a `Placement`. The functions keep no state, so they may be
 * called in any order. Pace and spin are graded from the same kind of bands by different rules.
 * The placement tests run in a fixed order and the first that fits wins, while the look-ups below
 * them depend on the order of the enum's values.
 */
#include "bowling/DeliveryGrade.h"

#include <array>
#include <limits>

namespace dm {
namespace {

/// The least bend that counts as a variation. A double, so that a bend of 0.15F is enough.
constexpr double kLeastBend = 0.15;
/// Metres round `okAreaGood` that still earn the orange grade.
constexpr float kBoarderBad = 0.15F;

struct SpeedGrades {
    SpeedGrade verySlow, slow, quality, ordinary;
};

// A field left out keeps its default from `SpeedGrade`, so an ordinary fast ball keeps 0.9 of its
// movement and changes nothing else.
constexpr SpeedGrades kFastGrades{
    .verySlow{.movementFactor = 0.3F, .noControl = 12, .poorSwypeSpeed = 12},
    .slow{.movementFactor = 0.4F, .noControl = 8, .poorSwypeSpeed = 4},
    .quality{.speedQuality = true, .controlBonus = 6},
    .ordinary{.movementFactor = 0.9F},
};
constexpr SpeedGrades kMediumGrades{
    .verySlow{.movementFactor = 0.3F, .noControl = 8, .poorSwypeSpeed = 10},
    .slow{.movementFactor = 0.4F, .noControl = 6, .poorSwypeSpeed = 6},
    .quality{.speedQuality = true, .controlBonus = 4},
    .ordinary{.movementFactor = 0.7F},
};
constexpr SpeedGrades kSpinGrades{
    .verySlow{.movementFactor = 0.4F, .noControl = 8, .poorSwypeSpeed = 10},
    .slow{.movementFactor = 0.5F, .noControl = 8, .poorSwypeSpeed = 4},
    .quality{.speedQuality = true, .controlBonus = 6},
    .ordinary{.movementFactor = 0.6F, .poorSwypeSpeed = 2},
};
constexpr SpeedGrade kSlowerBall{
    .movementFactor = 0.5F, .speedQuality = true, .controlBonus = 6, .slowBall = true};

SpeedGrade GradePace(float speed, const SpeedGrades& grades, const SpeedBands& bands, Span quality) {
    if (speed < bands.verySlow) return grades.verySlow;
    if (speed < bands.slow) return grades.slow;
    // Quality is tried before the slower ball, so a speed that lies in both bands earns the
    // quality grade.
    if (quality.Contains(speed)) return grades.quality;
    return bands.slowerBall.Contains(speed) ? kSlowerBall : grades.ordinary;
}

SpeedGrade GradeSpin(float speed, const SpeedBands& bands) {
    // The top of this band belongs to it for a spinner, while a pace bowler's ball at exactly that
    // speed is already past it.
    if (speed <= bands.verySlow) return kSpinGrades.verySlow;
    if (speed < bands.slow) return kSpinGrades.slow;
    return bands.quality.Contains(speed) ? kSpinGrades.quality : kSpinGrades.ordinary;
}

struct PlacementLook {
    std::string_view logWord;
    Color color;
};

constexpr Color kOrange{1, 0.65F, 0, 1};

/// By `Placement`.
constexpr std::array<PlacementLook, 11> kLooks{{
    {"fulltoss", kRed},
    {"Bad Shortball spin", kRed},
    {"Inside good", kGreen},
    {"Inside", kGreen},
    {"Inside full", kGreen},
    {"Inside", kGreen},
    {"meh good", kYellow},
    {"meh short", kYellow},
    {"meh other", kYellow},
    {"meh good", kOrange},
    {"Crap", kRed},
}};

} // namespace

// The sign of the bend means a different ball for each kind of bowler: -0.3 is a googly from a
// leg-spinner, an off break from an off-spinner and an out-swinger from a pace bowler.
DeliveryVariation VariationOf(float curve, BowlerType type) {
    using enum DeliveryVariation;
    const bool out = static_cast<double>(curve) < -kLeastBend;
    if (!out && static_cast<double>(curve) <= kLeastBend) return Straight;
    if (type == BowlerType::LegSpin) return out ? Googly : LegBreak;
    if (type == BowlerType::OffSpin) return out ? OffBreak : Doosra;
    return out ? OutSwing : InSwing;
}

Span QualitySpeeds(BowlerType type, const SpeedBands& bands, float addPitchSpeed) {
    if (IsSpin(type)) return bands.quality;
    // With a band from 30 and a pitch that adds 2, quality starts at 32; the band's own top is
    // ignored.
    return {bands.quality.from + addPitchSpeed, std::numeric_limits<float>::max()};
}

SpeedGrade GradeSpeed(float bowlSpeed, BowlerType type, const SpeedBands& bands, float addPitchSpeed) {
    if (IsSpin(type)) return GradeSpin(bowlSpeed, bands);
    return GradePace(bowlSpeed, type == BowlerType::Medium ? kMediumGrades : kFastGrades, bands,
                     QualitySpeeds(type, bands, addPitchSpeed));
}

Placement GradePlacement(Vec3 target, const TargetAreas& areas, const PlacementRules& rules) {
    // Metres from the area's rim: negative inside it and 0 on it.
    const auto outsideBy = [&](const TargetArea& area) {
        return Distance(area.centre, target) - area.radius;
    };
    // This comes before the areas, so a ball beyond the line is a full toss even if an area covers
    // its target.
    if (target.z < rules.fullTossZ) return Placement::FullToss;
    if (target.z > kShortPitchZ && rules.shortIsBad) return Placement::ShortSpin;
    if (outsideBy(areas.goodAreaGood) <= 0) return Placement::Good;
    if (outsideBy(areas.goodAreaFullRightA) <= 0) return Placement::FullA;
    if (outsideBy(areas.goodAreaFullRightB) <= 0) return Placement::FullB;
    if (outsideBy(areas.goodAreaShortRightA) <= 0) return Placement::Short;
    if (outsideBy(areas.okAreaGood) <= 0) return Placement::OkGood;
    if (outsideBy(areas.okAreaShort) < 0) return Placement::OkShort;
    if (outsideBy(areas.okAreaOther) < 0) return Placement::OkOther;
    // With a radius of 1, a target 1.1 from the centre is near and one 1.2 away is loose.
    return outsideBy(areas.okAreaGood) < kBoarderBad ? Placement::NearGood : Placement::Loose;
}

bool IsQuality(Placement placement) {
    // Relies on the four good areas standing together in the enum; a value put between them would
    // count as quality too.
    return placement >= Placement::Good && placement <= Placement::Short;
}

bool IsGift(Placement placement) {
    return placement == Placement::FullToss || placement == Placement::ShortSpin;
}

Color MarkerColor(Placement placement) {
    // The index is not checked, so a new `Placement` needs its row in `kLooks` at the same
    // position.
    return kLooks[static_cast<int>(placement)].color;
}

std::string_view LogWord(Placement placement) {
    return kLooks[static_cast<int>(placement)].logWord;
}

} // namespace dm
