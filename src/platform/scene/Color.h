#pragma once

#include <cstdint>

namespace dm {

/// A display colour with straight alpha; each channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return Bytes(int(rgb >> 16 & 0xff), int(rgb >> 8 & 0xff), int(rgb & 0xff)).WithAlpha(alpha);
    }
    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {float(red) / 255, float(green) / 255, float(blue) / 255, float(alpha) / 255};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above; alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

/// Blends from `from` to `to`; `fraction` is held within 0 to 1.
constexpr Color Mix(Color from, Color to, float fraction) {
    const float t = fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction);
    const auto blend = [t](float x, float y) { return x + (y - x) * t; };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kYellow = Color::Bytes(255, 235, 4);

} // namespace dm
