#pragma once

#include "platform/scene/Math.h"

#include <span>
#include <vector>

namespace dm {

/// For each bend of a swipe, in order, its largest sideways offset from the straight line between the first
/// and the last point. All in pixels; wobbles of a few pixels are no bends.
std::vector<Vec2> CurveOffsets(std::span<const Vec2> pointTrack);

/// The sideways offset of a swipe's curve, in pixels, that gives the ball its whole bend.
inline constexpr float kFullBendPixels = 100;

/// The bend that a swipe gives the ball, from -1 to 1: that of its last curve, positive for one that bulges
/// to the right. A straight swipe gives 0.
float SwipeBend(std::span<const Vec2> pointTrack);

} // namespace dm
