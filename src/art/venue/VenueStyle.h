#pragma once

#include "platform/render/Lighting.h"

#include <array>
#include <span>
#include <string_view>

namespace dm::art {

class Scenery;

enum class Roof { Arches, Gables, Awnings, Ring, Sails };
enum class Tree { Oak, Fir, Palm };

struct StandStyle {
    int tiers;
    Roof roof;
    Color frame; ///< Concrete, posts and fascias.
    Color wall;
    Color seats;
    Color trim;
    Color canopy;
    std::array<Color, 2> supporters; ///< The shirts that most of the crowd wear.
};

struct PitchStyle {
    Color soil;
    Color wear;
    float grassCover; ///< 0 for bare earth, 1 for a green top.
    float cracks;     ///< How dark they are, 0 to 1.
    float crackSize;  ///< Metres across one plate.
    float scuffs;     ///< How far the feet have dug in, 0 to 1.
};

struct TurfStyle {
    Color green;
    std::array<Vec3, 2> stripes; ///< As in `Material`.
    Color tint;                  ///< Of the grass material, until a match sets its own.
};

/// A cricket ground, the same by day and by night.
struct Ground {
    std::string_view name;
    StandStyle stands;
    PitchStyle pitch;
    TurfStyle turf;
    Tree tree;
    float mastBearing;          ///< Degrees from the line of the pitch to the floodlights at each end.
    void (*landmark)(Scenery&); ///< What the batsman sees behind the bowler.
};

struct SkyStyle {
    bool isNight;
    std::array<Color, 5> bands; ///< From the horizon up.
    Color haze;
    Color nearHills;
    Color farHills;
    float hillHeight; ///< Of the far range, in metres.
    int clouds;
    Color cloudBase;
    Vec3 sun; ///< Tints the daylight.
};

struct VenueStyle {
    std::string_view texture; ///< The resource path by which a match asks for it.
    const Ground& ground;
    const SkyStyle& sky;

    Lighting Light() const;
};

/// The grass tint that leaves a ground's own green as it is.
inline constexpr Color kPlainGrassTint{0.443F, 0.506F, 0.427F};

/// By venue number.
std::span<const VenueStyle> VenueStyles();
/// The first venue for a path that names none.
const VenueStyle& VenueStyleFor(std::string_view texture);

} // namespace dm::art
