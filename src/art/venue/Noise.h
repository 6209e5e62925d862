#pragma once

#include "platform/scene/Math.h"

#include <cstdint>

namespace dm::art {

/// A fixed random value from 0 to 1 for each whole point of the plane.
inline float Hash(int x, int y) {
    std::uint32_t bits = std::uint32_t(x) * 0x9e3779b1U + std::uint32_t(y) * 0x85ebca77U;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
    bits = (bits ^ bits >> 13) * 0x297a2d39U;
    return float(bits >> 8) / float(1U << 24);
}

/// Smooth noise from 0 to 1 with bumps one unit apart. It repeats after `period`, a power of two.
inline float Noise(Vec2 point, int period = 1024) {
    const Vec2 corner = glm::floor(point);
    const Vec2 inside = point - corner;
    const Vec2 eased = inside * inside * (3.0F - 2.0F * inside);
    const auto at = [&](int dx, int dy) {
        return Hash((int(corner.x) + dx) & (period - 1), (int(corner.y) + dy) & (period - 1));
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), eased.x), glm::mix(at(0, 1), at(1, 1), eased.x), eased.y);
}

} // namespace dm::art
