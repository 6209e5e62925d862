#include "art/venue/Floodlights.h"

#include "art/venue/Scenery.h"

namespace dm::art {
namespace {

constexpr Vec3 kEndHead{0, 29.5F, 103};
constexpr Vec3 kSideHead{0, 38, 103}; // with a length of mast showing over the roof
constexpr Vec2 kHeadSize{8, 5.2F};
constexpr glm::ivec2 kLamps{5, 3};

struct Mast {
    float bearing;
    Vec3 head;
};

/// A pair at each end. The sides have them too, unless the stands there are as tall as a mast.
std::vector<Mast> MastsOf(const Ground& ground) {
    std::vector<Mast> masts;
    for (const float end : {0.0F, 180.0F}) {
        for (const float side : {-1.0F, 1.0F}) {
            masts.push_back({end + side * ground.mastBearing, kEndHead});
            if (ground.stands.roof != Roof::Ring) masts.push_back({end + side * 66, kSideHead});
        }
    }
    return masts;
}

void AddMast(Scenery& scenery, Vec3 head) {
    scenery.Add(Turned(Flat(head) + kForward, {{0.7F, 0}, {0.42F, head.y}}, 6), Color::Hex(0xe2e6ee));
    scenery.AddLamp(shapes::Box(head, {kHeadSize + 0.3F, 0.6F}), Color::Hex(0x66799f), Color::Hex(0x33456e));
    const Vec2 cell = kHeadSize / Vec2{kLamps};
    for (int row = 0; row < kLamps.y; ++row) {
        for (int column = 0; column < kLamps.x; ++column) {
            const Vec2 foot = cell * Vec2{float(column) + 0.5F, float(row) + 0.11F} - kHeadSize / 2.0F;
            scenery.AddUnlit(Panel(head + Vec3{foot, -0.4F}, cell * 0.78F),
                             scenery.IsNight() ? kWhite : Color::Hex(0xeef4fd));
        }
    }
}

/// An oval that fades from `color` in the middle to nothing. Vertex colours cost far less than a texture.
Mesh Glow(Vec3 head, Vec2 radii, Color color) {
    Mesh glow = shapes::Surface(20, 5, [radii](float u, float v) {
        return Vec3{Vec2{std::cos(2 * kPi * u), std::sin(2 * kPi * u)} * radii * v, 0};
    });
    for (Vertex& vertex : glow.vertices) vertex.color = color.Shaded(std::pow(1 - vertex.uv.y, 2.2F));
    return glow.Move(head - kForward * 1.5F);
}

} // namespace

Mesh MakeFloodlights(const VenueStyle& style) {
    Scenery scenery(style);
    for (const auto& [bearing, head] : MastsOf(style.ground)) {
        scenery.bearing = bearing;
        AddMast(scenery, head);
    }
    return scenery.Take();
}

Mesh MakeGlare(const VenueStyle& style) {
    Scenery scenery(style);
    for (const auto& [bearing, head] : MastsOf(style.ground)) {
        scenery.bearing = bearing;
        scenery.AddUnlit(Glow(head, Vec2{19}, {0.26F, 0.33F, 0.62F}), kWhite);
        scenery.AddUnlit(Glow(head, Vec2{8}, {0.95F, 0.85F, 0.6F}), kWhite);
        scenery.AddUnlit(Glow(head, {20, 1.1F}, {0.6F, 0.7F, 1}), kWhite);
    }
    return scenery.Take();
}

} // namespace dm::art
