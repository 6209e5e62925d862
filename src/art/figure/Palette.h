#pragma once

#include "platform/scene/Math.h"

#include <cstdint>
#include <span>
#include <string>

// A figure's textures are mostly rows of plain swatches, so that a kit or a skin is only a palette.
namespace dm::art {

enum class KitSlot { Shirt, Sleeve, Trim, Trousers, Pads, Helmet, Accent, White, Steel, Dark };
enum class SkinSlot { Skin, Lips, Hair, EyeWhite, Iris, Glove, GloveFingers };

/// Kit and skin textures are drawn on 200 x 100 units. A kit has the shirt's front and back side by side in
/// squares of 100, cut off above the swatches.
inline constexpr float kSwatchWidth = 20;
inline constexpr float kSwatchTop = 90;

template <class Slot>
Vec2 SwatchUv(Slot slot) {
    return {(static_cast<float>(slot) + 0.5F) * kSwatchWidth / 200, (kSwatchTop + 5) / 100};
}

/// A whole texture: `artwork`, then the swatches in the order of their slots.
std::string PaletteSvg(const std::string& artwork, std::span<const std::uint32_t> swatches);

} // namespace dm::art
