#include "art/venue/Floodlights.h"

#include "art/venue/Scenery.h"

namespace dm::art {
namespace {

constexpr Vec3 kHead{0, 29.5F, 103};
constexpr Vec2 kHeadSize{8, 5.2F};
constexpr glm::ivec2 kLamps{5, 3};

/// A pair at each end. The sides have them too, unless the stands there are as tall as a mast.
std::vector<float> MastBearings(const Ground& ground) {
    std::vector<float> bearings{-ground.mastBearing, ground.mastBearing, 180 - ground.mastBearing,
                                180 + ground.mastBearing};
    if (ground.stands.roof != Roof::Ring) bearings.insert(bearings.end(), {66, 114, 246, 294});
    return bearings;
}

void AddMast(Scenery& scenery) {
    scenery.Add(Turned(Flat(kHead) + kForward, {{0.6F, 0}, {0.3F, kHead.y}}, 6), Color::Hex(0xe2e6ee));
    scenery.AddLamp(shapes::Box(kHead, {kHeadSize + 0.3F, 0.6F}), Color::Hex(0x66799f), Color::Hex(0x33456e));
    const Vec2 cell = kHeadSize / Vec2{kLamps};
    for (int lamp = 0; lamp < kLamps.x * kLamps.y; ++lamp) {
        const Vec2 foot =
            cell * Vec2{float(lamp % kLamps.x) + 0.5F, float(lamp / kLamps.x) + 0.11F} - kHeadSize / 2.0F;
        scenery.AddUnlit(Panel(kHead + Vec3{foot, -0.4F}, cell * 0.78F),
                         scenery.IsNight() ? kWhite : Color::Hex(0xeef4fd));
    }
}

/// An oval that fades from `color` in the middle to nothing. Vertex colours cost far less than a texture.
Mesh Glow(Vec2 radii, Color color) {
    Mesh glow = shapes::Surface(20, 5, [radii](float u, float v) {
        return Vec3{Vec2{std::cos(2 * kPi * u), std::sin(2 * kPi * u)} * radii * v, 0};
    });
    for (Vertex& vertex : glow.vertices) vertex.color = color.Shaded(std::pow(1 - vertex.uv.y, 2.2F));
    return glow.Move(kHead - kForward * 1.5F);
}

} // namespace

Mesh MakeFloodlights(const VenueStyle& style) {
    Scenery scenery(style);
    for (const float bearing : MastBearings(style.ground)) {
        scenery.bearing = bearing;
        AddMast(scenery);
    }
    return scenery.Take();
}

Mesh MakeGlare(const VenueStyle& style) {
    Scenery scenery(style);
    for (const float bearing : MastBearings(style.ground)) {
        scenery.bearing = bearing;
        scenery.AddUnlit(Glow(Vec2{19}, {0.26F, 0.33F, 0.62F}), kWhite);
        scenery.AddUnlit(Glow(Vec2{8}, {0.95F, 0.85F, 0.6F}), kWhite);
        scenery.AddUnlit(Glow({20, 1.1F}, {0.6F, 0.7F, 1}), kWhite);
    }
    return scenery.Take();
}

} // namespace dm::art
