#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dm::art {

/// The one-colour marks on team badges and bats.
enum class Emblem {
    Antelope,
    Boomerang,
    Lotus,
    Mountain,
    Tower,
    Gem,
    Bolt,
    Palm,
    Claws,
    Flame,
    Knot,
    Wings,
    Sail,
    Antlers,
    Star,
    Column,
    Spider,
    Trident,
    Crown,
    Sword,
    Wave,
    Burst,
    Sunrise,
    Chevrons,
    Target,
    Shark,
    Comet,
    Hexagon,
    Arrow,
};

/// An SVG element that fills a path with one colour.
std::string Filled(std::string_view path, std::uint32_t color);

/// An SVG element that draws the emblem `size` units across, centred on (x, y).
std::string EmblemSvg(Emblem emblem, std::uint32_t color, float x, float y, float size);

} // namespace dm::art
