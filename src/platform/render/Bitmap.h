#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

/// A picture in main memory: 8-bit RGBA, not premultiplied, top row first. Needs no window.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    /// Rasterises SVG text as large as fits `width` x `height` with its proportions kept; 0 leaves that side
    /// free. Empty if the text is not SVG.
    static Bitmap FromSvg(std::string_view svg, int width = 0, int height = 0);
    /// Reads an SVG (sized as by `FromSvg`) or a PNG file. Empty if it cannot be read.
    static Bitmap FromFile(const std::string& file, int width = 0, int height = 0);
    [[nodiscard]] bool SavePng(const std::string& file) const;

    bool Empty() const { return bytes.empty(); }
    int Width() const { return width; }
    int Height() const { return height; }
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Lays `picture`, multiplied by `tint`, over this one with its top left corner at (x, y).
    void Draw(const Bitmap& picture, int x, int y, Color tint = {1, 1, 1, 1});

    const std::uint8_t* Bytes() const { return bytes.data(); }
    std::uint8_t* Bytes() { return bytes.data(); }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

/// "#rrggbb", for generated SVG.
std::string SvgColor(Color color);

} // namespace dm
