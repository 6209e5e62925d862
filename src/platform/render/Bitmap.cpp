/*
 * Loads, edits and saves pictures as tightly packed rows of four bytes a pixel. Files and SVG text
 * are decoded by SDL_image into a surface, which TakeSurface converts to that layout and copies,
 * so no SDL object outlives the load. Pixel access converts between bytes and floats from 0 to 1,
 * and drawing blends in floats. A failed load comes back as an empty bitmap.
 */
#include "platform/render/Bitmap.h"

#include "platform/render/Surfaces.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace dm {
namespace {

constexpr int kChannels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Values outside 0 to 1 are clamped, and the rest are rounded: 0.5 becomes 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255));
}

// Widened before multiplying, so that large pictures do not overflow an int. It measures sizes
// too: (0, height, width) gives the whole buffer and (width, 0, 0) one row.
std::size_t Offset(int x, int y, int width) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
           kChannels;
}

// The alpha of `top` must be above 0, or two clear colours would divide by zero. Half-clear over
// half-clear gives alpha 0.75, with two thirds of the colour from the top.
Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    const float share = top.a / alpha;
    return {glm::mix(bottom.r, top.r, share), glm::mix(bottom.g, top.g, share),
            glm::mix(bottom.b, top.b, share), alpha};
}

Bitmap TakeSvg(SDL_RWops* stream, int width, int height) {
    if (stream == nullptr) return {};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(stream);
    return TakeSurface(surface);
}

} // namespace

// Takes ownership of the surface and frees it on failure too; null gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface) {
    const Surface source{surface, SDL_FreeSurface};
    const Surface rgba{source ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface};
    if (!rgba || rgba->w == 0 || rgba->h == 0) return {};
    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row, because a surface may pad its rows and its pitch can exceed width * 4.
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch)
        std::memcpy(bitmap.Bytes() + Offset(0, y, rgba->w), row, Offset(rgba->w, 0, 0));
    return bitmap;
}

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), bytes(Offset(0, height, width)) {
    const std::uint8_t pixel[kChannels]{ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < bytes.size(); i += kChannels) std::memcpy(&bytes[i], pixel, kChannels);
}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
    return TakeSvg(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), width, height);
}

Bitmap Bitmap::FromFile(const std::string& file, int width, int height) {
    // The ending is matched in lower case only, and the size applies only to SVG.
    return file.ends_with(".svg") ? TakeSvg(SDL_RWFromFile(file.c_str(), "rb"), width, height)
                                  : TakeSurface(IMG_Load(file.c_str()));
}

bool Bitmap::SavePng(const std::string& file) const {
    // SDL wants writable pixels, but only reads them.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Bytes()), width,
                                                             height, 32, width * kChannels,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    return !Empty() && surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

// Coordinates are not checked here or in Set, so callers must keep them inside the picture.
Color Bitmap::At(int x, int y) const {
    const std::size_t first = Offset(x, y, width);
    const auto channel = [&](std::size_t i) { return static_cast<float>(bytes[first + i]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::Set(int x, int y, Color color) {
    const std::uint8_t pixel[kChannels]{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::memcpy(&bytes[Offset(x, y, width)], pixel, kChannels);
}

void Bitmap::Draw(const Bitmap& picture, int x, int y, Color tint) {
    // Both loops cover just the overlap. A picture 10 wide drawn at x = -3 on a wide bitmap uses
    // its columns 3 to 9.
    for (int row = std::max(0, -y); row < std::min(picture.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(picture.width, width - x); ++column) {
            const Color top = picture.At(column, row) * tint;
            // Skipping clear pixels saves work and also meets the condition that Over sets on its
            // top colour.
            if (top.a > 0) Set(x + column, y + row, Over(top, At(x + column, y + row)));
        }
    }
}

// Alpha is left out: (1, 0.5, 0) gives "#ff8000" at any opacity.
std::string SvgColor(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

} // namespace dm
