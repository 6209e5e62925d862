#pragma once

#include "platform/scene/Math.h"

namespace dm {

/// A limb of two bones, solved.
struct TwoBone {
    Vec3 middle;     ///< The elbow or knee.
    Vec3 end;        ///< The wrist or ankle.
    Vec3 hinge;      ///< The unit axis that both bones bend about, so that neither twists.
    float shortfall; ///< The distance left between `end` and the target.
};

/// Bends a limb from `root` to `target`, its middle joint towards `pole`. The bones always keep their lengths
/// and the result is always finite: for a target too far, too near or on the root, and for a pole that is
/// zero or in line with the limb.
TwoBone SolveTwoBone(Vec3 root, Vec3 target, Vec3 pole, float upperLength, float lowerLength);

/// `vector` at unit length, or `fallback` if it has none.
Vec3 UnitOr(Vec3 vector, Vec3 fallback);

/// The unit vector square to the unit `axis` that is nearest to `vector`; any such if they are in line.
Vec3 SquareTo(Vec3 axis, Vec3 vector);

} // namespace dm
