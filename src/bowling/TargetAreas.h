#pragma once

#include "bowler/Delivery.h"
#include "platform/scene/Math.h"

namespace dm {

/// A circle on the pitch that the player's delivery is graded against.
struct TargetArea {
    Vec3 centre{0};
    float radius = 0;
};

/// Where a delivery should pitch: four good areas and three wider, lesser ones.
struct TargetAreas {
    TargetArea goodAreaGood, goodAreaFullRightA, goodAreaFullRightB, goodAreaShortRightA;
    TargetArea okAreaGood, okAreaShort, okAreaOther;
};

/// Radii in metres, in the order of `TargetAreas`, before the player's difficulty widens them.
struct AreaRadii {
    float good, fullA, fullB, shortBall, okGood, okShort, okOther;
};

/// The angle of attack that the areas and the bowling plans are laid out for.
enum class AreaLayout { RightHander, LeftHander, RoundTheWicket };

/// What moves the areas about the pitch.
struct AreaSituation {
    DeliveryVariation variation = DeliveryVariation::Straight;
    bool spinner = false;
    AreaLayout layout = AreaLayout::RightHander;
    /// The swipe's bend, -1 to 1; a spinner's areas allow for the turn that it gives.
    float curve = 0;
    /// How far the batsman has shifted his stance along x, in metres.
    float stanceXAdd = 0;
};

/// Lays the areas out for one delivery, each `widening` metres larger than its radius in `radii`.
TargetAreas LayOutAreas(const AreaSituation& situation, const AreaRadii& radii, float widening);

} // namespace dm
