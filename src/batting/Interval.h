#pragma once

#include <algorithm>
#include <limits>

namespace dm {

/// A stretch of the number line: the cell type of the batting tables. Build one with `dm::intervals`.
struct Interval {
    float low = -std::numeric_limits<float>::infinity();
    float high = std::numeric_limits<float>::infinity();
    bool includesLow = true;
    bool includesHigh = true;

    constexpr bool Contains(float value) const {
        return (includesLow ? value >= low : value > low) && (includesHigh ? value <= high : value < high);
    }
    constexpr float Clamp(float value) const { return std::clamp(value, low, high); }
};

/// The makers take doubles so that a table reads as plain numbers.
namespace intervals {

constexpr Interval kAny{};

/// low <= v <= high
constexpr Interval Closed(double low, double high) {
    return {static_cast<float>(low), static_cast<float>(high), true, true};
}
/// low < v < high
constexpr Interval Open(double low, double high) {
    return {static_cast<float>(low), static_cast<float>(high), false, false};
}
/// low <= v < high
constexpr Interval ClosedOpen(double low, double high) {
    return {static_cast<float>(low), static_cast<float>(high), true, false};
}
/// low < v <= high
constexpr Interval OpenClosed(double low, double high) {
    return {static_cast<float>(low), static_cast<float>(high), false, true};
}
constexpr Interval Exactly(double value) {
    return Closed(value, value);
}
constexpr Interval AtLeast(double low) {
    return Closed(low, kAny.high);
}
constexpr Interval Above(double low) {
    return OpenClosed(low, kAny.high);
}
constexpr Interval AtMost(double high) {
    return Closed(kAny.low, high);
}
constexpr Interval Below(double high) {
    return ClosedOpen(kAny.low, high);
}

} // namespace intervals
} // namespace dm
