/*
 * Gathers the parts of a venue into one mesh and bakes light and haze into their vertex colours,
 * so the result depends on where each part ends up. Parts are modelled at bearing 0, turned to the
 * current bearing, coloured and then merged. Changing the bearing affects only parts added
 * afterwards. The free functions supply the simple solids and flat shapes that other venue code
 * hands to the collector.
 */
#include "art/venue/Scenery.h"

namespace dm::art {
namespace {

constexpr float kHazeStart = 50;  ///< Metres from the middle.
constexpr float kHazeDepth = 620; ///< Further metres to nothing but haze.
constexpr float kFloodlitTo = 88; ///< The radius beyond which the floodlights fade...
constexpr float kDarkFrom = 135;  ///< ...and where they are gone.

// Ambient light blends from the colour below to the colour above as normal.y goes from -1 to 1; a
// wall, at 0, gets the even mix. Sunlight is added only on faces turned towards the sun.
Vec3 Daylight(Vec3 normal, const SkyStyle& sky) {
    static const Lighting day;
    constexpr Vec3 kFromBelow{0.50F, 0.51F, 0.60F};
    constexpr Vec3 kFromAbove{0.52F, 0.57F, 0.68F};
    const float facing = std::max(glm::dot(normal, day.towardsSun), 0.0F);
    return Lerp(kFromBelow, kFromAbove, normal.y / 2 + 0.5F) + day.sun * sky.sun * facing;
}

Vec3 Floodlight(Vec3 position, Vec3 normal, const SkyStyle& sky) {
    constexpr Vec3 kNightSky{0.05F, 0.06F, 0.14F};
    constexpr Vec3 kLamps{-25, 30, 0};
    // Reach falls from 0.92 at 88 m to 0.04 at 135 m; half way, at 111.5 m, it is 0.48.
    const float reach =
        Lerp(0.92F, 0.04F, (Length(Flat(position)) - kFloodlitTo) / (kDarkFrom - kFloodlitTo));
    const float facing = std::max(glm::dot(normal, Normalized(kLamps - position)), 0.0F);
    // The 0.3 keeps faces turned away from the lamps from going black within the floodlit area.
    return kNightSky + sky.sun * reach * (0.3F + 0.7F * facing);
}

} // namespace

// The square root lifts the darker values: 0.25 becomes 0.5, while 1 stays 1.
Vec3 Scenery::LightOn(const Vertex& vertex) const {
    return glm::sqrt(IsNight() ? Floodlight(vertex.position, vertex.normal, style.sky)
                               : Daylight(vertex.normal, style.sky));
}

void Scenery::Add(Mesh part, Color color) {
    // The turn must come first, since both the sun's direction and the lamps' position are fixed
    // in the venue, not in the part.
    part.Turn({0, bearing, 0});
    for (Vertex& vertex : part.vertices) {
        const Vec3 light = LightOn(vertex);
        // 0 at 50 m from the middle, 0.5 at 360 m and 1 at 670 m.
        const float haze = (Length(vertex.position) - kHazeStart) / kHazeDepth;
        vertex.color = Mix(vertex.color * color * Color{light.r, light.g, light.b}, style.sky.haze, haze);
    }
    mesh.Add(part);
}

void Scenery::AddUnlit(Mesh part, Color color) {
    part.Turn({0, bearing, 0});
    for (Vertex& vertex : part.vertices) vertex.color = vertex.color * color;
    mesh.Add(part);
}

void Scenery::AddLamp(Mesh part, Color byDay, Color byNight) {
    // Only the chosen branch runs, so the part is moved once.
    IsNight() ? AddUnlit(std::move(part), byNight) : Add(std::move(part), byDay);
}

void Scenery::AddPennant(Vec3 foot, float height, Color color) {
    const Vec3 top = foot + kUp * height;
    Add(Beam(foot, top, 0.12F), kWhite);
    // The flag is a triangle that flies 2.1 m towards +x before the bearing is applied.
    Add(shapes::Polygon({top, top + Vec3{2.1F, -0.6F, 0}, top - kUp * 1.25F}), color);
}

// Bearing 0 is +z and 90 is +x, so (90, 10, h) gives {10, h, 0}.
Vec3 Polar(float degrees, float radius, float height) {
    return {radius * std::sin(Radians(degrees)), height, radius * std::cos(Radians(degrees))};
}

Mesh Block(Vec3 foot, Vec3 size) {
    return shapes::Box(foot + kUp * (size.y / 2), size);
}

// Builds the front slope, the right slope and half of the underside; a half turn of these supplies
// the rest. The copy in `roof` has to be made before `half` is turned. With a ridge of 0 both
// ridge ends coincide and the front slope shrinks to a triangle.
Mesh HipRoof(Vec3 foot, Vec3 size, float ridge) {
    Mesh half;
    const Vec3 eave{size.x / 2, 0, size.z / 2};
    const Vec3 ridgeEnd{ridge / 2, size.y, 0};
    const Vec3 mirror{-1, 1, 1};
    const Vec3 frontRight{eave.x, 0, -eave.z};
    half.Add(shapes::Polygon({ridgeEnd, frontRight, frontRight * mirror, ridgeEnd * mirror}));
    half.Add(shapes::Polygon({ridgeEnd, eave, frontRight}));
    half.Add(shapes::Polygon({frontRight * mirror, frontRight, eave}));
    Mesh roof = half;
    return roof.Add(half.Turn({0, 180, 0})).Move(foot);
}

Mesh Turned(Vec3 foot, const std::vector<Vec2>& outline, int sides) {
    return shapes::Lathe(outline, sides).Facet().Move(foot);
}

Mesh Beam(Vec3 from, Vec3 to, float thickness) {
    const Vec3 along = to - from;
    // An upright beam has no heading to face, so it is pitched by 90 degrees instead. The box's
    // length lies along z until then.
    const Quat turn = Flat(along) == Vec3{0} ? FromEuler({90, 0, 0}) : Facing(along);
    return shapes::Box(Vec3{0}, {thickness, thickness, Length(along)})
        .Transform(ComposeMatrix(from + along / 2.0F, turn));
}

Mesh Panel(Vec3 foot, Vec2 size) {
    const Vec3 half = kRight * (size.x / 2);
    const Vec3 top = foot + kUp * size.y;
    // `foot` is the middle of the bottom edge. The order of the corners is what makes the panel
    // face -z.
    return shapes::Quad(top - half, top + half, foot + half, foot - half);
}

Mesh Disc(Vec3 centre, float radius, int sides) {
    std::vector<Vec3> corners;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * float(side) / float(sides);
        corners.push_back(centre + Vec3{std::sin(angle), std::cos(angle), 0} * radius);
    }
    return shapes::Polygon(corners);
}

// size.y includes the arch, so it must be at least half the width. For {1.3, 2} the sides are
// straight up to 1.35 and the round top peaks at 2. The corners run from the right foot to the
// left one and back over the top, which keeps the outline closed and facing -z.
Mesh Archway(Vec3 foot, Vec2 size) {
    const float radius = size.x / 2;
    std::vector<Vec3> corners{foot + kRight * radius, foot - kRight * radius};
    for (const float degrees : {-90.0F, -60.0F, -30.0F, 0.0F, 30.0F, 60.0F, 90.0F})
        corners.push_back(foot + Vec3{radius * std::sin(Radians(degrees)),
                                      size.y + radius * (std::cos(Radians(degrees)) - 1), 0});
    return shapes::Polygon(corners);
}

} // namespace dm::art
