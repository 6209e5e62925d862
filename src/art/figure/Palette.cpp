/*
 * Writes a texture as SVG text, with the artwork first and the swatches over it, left to right in
 * slot order so that SwatchUv finds each colour's middle.
 */
#include "art/figure/Palette.h"

#include <fmt/core.h>

namespace dm::art {

std::string PaletteSvg(const std::string& artwork, std::span<const std::uint32_t> swatches) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)" + artwork;
    float x = 0;
    for (const std::uint32_t color : swatches) {
        svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="10" fill="#{:06x}"/>)", x, kSwatchTop,
                           kSwatchWidth, color);
        x += kSwatchWidth;
    }
    return svg + "</svg>";
}

} // namespace dm::art
