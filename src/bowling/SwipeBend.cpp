/*
 * Measures how far a swipe strays from the straight line between its ends, and turns its last bend
 * into a number for the ball. Offsets are taken along the perpendicular, and a new bend starts
 * when they change side.
 */
#include "bowling/SwipeBend.h"

#include <algorithm>

namespace dm {
namespace {

constexpr float kWobblePixels = 10;

} // namespace

std::vector<Vec2> CurveOffsets(std::span<const Vec2> pointTrack) {
    // With equal ends the direction would have no length and could not be normalised.
    if (pointTrack.size() < 3 || pointTrack.front() == pointTrack.back()) return {};
    const Vec2 direction = pointTrack.back() - pointTrack.front();
    const Vec2 perpDir = glm::normalize(Vec2(-direction.y, direction.x));
    std::vector<Vec2> offsets;
    float largestOffset = 0; // of the current bend; its sign is the bend's side
    for (const Vec2& point : pointTrack.subspan(1, pointTrack.size() - 2)) {
        const float offset = glm::dot(point - pointTrack.front(), perpDir);
        if (std::abs(offset) < kWobblePixels) continue;
        // True for the first bend, while `largestOffset` is 0, and at each change of side. Offsets
        // of 20, 35, 4 and -15 give two bends, 35 and -15; the 4 is skipped as a wobble.
        if (offset * largestOffset <= 0) {
            offsets.emplace_back();
            largestOffset = 0;
        }
        if (std::abs(offset) > std::abs(largestOffset)) {
            largestOffset = offset;
            offsets.back() = perpDir * offset;
        }
    }
    return offsets;
}

float SwipeBend(std::span<const Vec2> pointTrack) {
    const std::vector<Vec2> curveOffsets = CurveOffsets(pointTrack);
    // Only the horizontal part counts: 30 pixels to the right on an upright swipe give 0.3, and
    // 150 give 1.
    return curveOffsets.empty() ? 0 : std::clamp(curveOffsets.back().x / kFullBendPixels, -1.0F, 1.0F);
}

} // namespace dm
