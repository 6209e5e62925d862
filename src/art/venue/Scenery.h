#pragma once

#include "art/venue/VenueStyle.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Random.h"

namespace dm::art {

inline constexpr Color kWindowGlass = Color::Hex(0x2f5680);
inline constexpr Color kWindowLight = Color::Hex(0xffd68a);

/// Collects part of a venue into one mesh, with the venue's light and haze baked into its colours.
/// Everything is modelled as if it stood behind the bowler, facing -z, and then turned to `bearing`.
class Scenery {
public:
    explicit Scenery(const VenueStyle& style, std::uint64_t seed = 1) : style(style), random(seed) {}

    /// Lit by the sun, or by the floodlights. The part's own vertex colours shade it further.
    void Add(Mesh part, Color color);
    /// In exactly that colour: what is far off, or shines by itself.
    void AddUnlit(Mesh part, Color color);
    /// A window or a lamp: lit like the rest by day, shining at night.
    void AddLamp(Mesh part, Color byDay, Color byNight);
    /// A flag on a pole of that height.
    void AddPennant(Vec3 foot, float height, Color color);

    bool IsNight() const { return style.sky.isNight; }
    Mesh Take() { return std::move(mesh); }

    const VenueStyle& style;
    RandomStream random;
    float bearing = 0; ///< Degrees clockwise round the ground, seen from above.

private:
    Vec3 LightOn(const Vertex& vertex) const;

    Mesh mesh;
};

/// The point at that bearing from the middle of the ground, 0 being behind the bowler.
Vec3 Polar(float degrees, float radius, float height);

/// A box standing on `foot`.
Mesh Block(Vec3 foot, Vec3 size);
/// A roof on a rectangle `size.x` by `size.z` with a ridge of that length along x; 0 makes a pyramid.
Mesh HipRoof(Vec3 foot, Vec3 size, float ridge = 0);
/// A faceted round shape standing on `foot`, from (radius, height) points.
Mesh Turned(Vec3 foot, const std::vector<Vec2>& outline, int sides = 10);
/// A square bar.
Mesh Beam(Vec3 from, Vec3 to, float thickness);

// Flat shapes that face -z.
Mesh Panel(Vec3 foot, Vec2 size);
Mesh Disc(Vec3 centre, float radius, int sides = 16);
/// A doorway with a round top.
Mesh Archway(Vec3 foot, Vec2 size);

} // namespace dm::art
