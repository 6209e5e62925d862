/*
 * Builds the helmet, cap and hat round the same life-sized skull that the head is modelled on,
 * then sends the chosen one through OnHead so that it grows and moves with the head. Helmet and
 * cap share Dome, whose At gives points on the shell; the peak, rim and badge are placed by the
 * same function and so stay attached when the radii or edges change. The hat is a plain stack of
 * rings.
 */
#include "art/figure/Headgear.h"

#include "art/figure/Head.h"
#include "art/figure/Sculpt.h"
#include "platform/render/Shapes.h"

namespace dm::art {
namespace {

using shapes::Ellipsoid;
using shapes::Tube;

constexpr float kHelmetGloss = 0.22F;

/// Half an ellipsoid that carries on straight down to an edge, which is lower behind than in front.
struct Dome {
    Vec3 radii;
    float waist; ///< The height of the ellipsoid's centre.
    float frontEdge;
    float backEdge;

    /// `angle` is degrees from the front towards his right; `down` runs from 0 on top to 1 at the edge.
    Vec3 At(float angle, float down) const {
        // The edge is level out to 45 degrees, sinks, and is level again from 115. The angle's
        // size decides this, so it must lie within 180 either way.
        const float edge = Lerp(frontEdge, backEdge, glm::smoothstep(45.0F, 115.0F, std::abs(angle)));
        // A quarter turn covers the ellipsoid, and the rest is the straight drop measured in
        // vertical radii. For the helmet's back that is 0.078 / 0.112, about 0.7, which lands
        // `down` = 1 exactly on 1.682.
        const float fromTop = down * (kPi / 2 + (waist - edge) / radii.y);
        const float beyondWaist = std::max(0.0F, fromTop - kPi / 2);
        // Only 0.4 of the turn past the waist counts here, so the wall draws in slightly instead
        // of curling under.
        const float girth = std::sin(fromTop - beyondWaist * 0.6F);
        return {radii.x * girth * std::sin(Radians(angle)),
                waist + radii.y * (std::cos(fromTop - beyondWaist) - beyondWaist),
                radii.z * girth * std::cos(Radians(angle)) + 0.003F};
    }

    Mesh Shell() const {
        return shapes::Surface(16, 6, [this](float u, float v) { return At(Lerp(180.0F, -180.0F, u), v); });
    }

    /// A sheet with a top and an underside that juts `length` from the front edge.
    Mesh Peak(float length) const {
        return shapes::Surface(8, 3, [=, this](float u, float v) {
            const float angle = Lerp(68.0F, -68.0F, u);
            // The first and last rows stay 4 mm inside the shell to hide the joins, while those
            // between jut out as top and underside. The cosine shrinks the jut to almost nothing
            // at 68 degrees.
            const float jut = v > 0 && v < 1 ? length * std::cos(Radians(angle * 1.25F)) : -0.004F;
            return At(angle, 1) +
                   Vec3{0,
                        Profile({{0, 0.012F}, {0.33F, 0}, {0.67F, -0.007F}, {1, -0.002F}}, v) - jut * 0.12F,
                        jut};
        });
    }
};

Mesh Grille() {
    const auto bar = [](float height, float reach, float t) {
        // The ends go just past the sides, where the bars close up: heights 1.678 and 1.574 in
        // front become about 1.68 and 1.633.
        const float angle = Radians(Lerp(-92.0F, 92.0F, t));
        const float front = std::max(0.0F, std::cos(angle));
        return Vec3{0.113F * std::sin(angle), Lerp(height * 0.45F + 0.925F, height, front),
                    reach * std::cos(angle) + 0.012F};
    };
    constexpr std::array<Vec2, 3> kBars{
        {{1.678F, 0.146F}, {1.628F, 0.144F}, {1.574F, 0.124F}}}; // height, reach
    Mesh grille;
    for (const Vec2 b : kBars)
        grille.Add(Tube(Path(9, [&](float t) { return bar(b.x, b.y, t); }), 0.004F, 4));
    // Path(9) samples the bars at eighths, so 3/8 and 5/8 are points they pass through and the
    // uprights meet them, 23 degrees either side of the nose.
    for (const float t : {0.375F, 0.625F})
        grille.Add(Tube(
            {bar(kBars[0].x, kBars[0].y, t), bar(kBars[1].x, kBars[1].y, t), bar(kBars[2].x, kBars[2].y, t)},
            0.0035F, 4));
    return Colored(grille, KitSlot::Steel);
}

Mesh Helmet() {
    constexpr Dome kDome{{0.117F, 0.112F, 0.132F}, 1.76F, 1.756F, 1.682F};
    Mesh helmet =
        Colored(kDome.Shell().Add(kDome.Peak(0.055F)), KitSlot::Helmet).Add(Grille()).Gloss(kHelmetGloss);
    // The rim runs round the back from one end of the peak to the other. At needs 294 degrees as
    // -66 to find the right edge height.
    helmet.Add(Colored(
        Tube(Path(13, [&](float t) { return kDome.At(AngleDifference(0, Lerp(66.0F, 294.0F, t)), 1); }),
             0.006F, 4),
        KitSlot::Shirt));
    for (const float side : {-1.0F, 1.0F}) {
        const auto stripe = [&](float t) {
            const float over = Radians(Lerp(48.0F, -84.0F, t));
            // At 0.032 from the middle the shell has shrunk to about 0.96 of its radii, so 0.945
            // sinks the tube's centre just below the surface.
            return Vec3{side * 0.032F, kDome.waist + kDome.radii.y * 0.945F * std::cos(over),
                        kDome.radii.z * 0.945F * std::sin(over) + 0.003F};
        };
        helmet.Add(Colored(Tube(Path(8, stripe), 0.0065F, 4), KitSlot::Shirt));
        helmet.Add(Colored(Ellipsoid({side * 0.109F, 1.682F, 0.006F}, {0.011F, 0.044F, 0.036F}, 8, 4),
                           KitSlot::Dark));
    }
    return helmet.Add(
        Colored(Ellipsoid(kDome.At(0, 0.72F), {0.015F, 0.017F, 0.007F}, 6, 4), KitSlot::Accent));
}

Mesh Cap() {
    constexpr Dome kDome{{0.106F, 0.088F, 0.122F}, 1.772F, 1.762F, 1.738F};
    Mesh cap = Colored(kDome.Shell(), KitSlot::Helmet).Add(Colored(kDome.Peak(0.085F), KitSlot::Trim));
    return cap.Add(Colored(Ellipsoid(kDome.At(0, 0.68F), {0.016F, 0.017F, 0.008F}, 6, 4), KitSlot::Trim));
}

Mesh Hat() {
    const Mesh hat = shapes::Loft({{1.868F, 0, 0},
                                   {1.862F, 0.085F, 0.098F},
                                   {1.845F, 0.099F, 0.113F},
                                   {1.797F, 0.104F, 0.119F},
                                   {1.772F, 0.106F, 0.121F},
                                   {1.762F, 0.175F, 0.192F},
                                   {1.754F, 0.175F, 0.192F},
                                   {1.762F, 0.08F, 0.09F}},
                                  16);
    // These limits are the heights of two neighbouring rings, so exactly one band of triangles has
    // its centres between them. Move the rings and the limits together.
    return MappedByFace(hat, [](Vec3, Vec3 centre) {
        return SwatchUv(centre.y > 1.772F && centre.y < 1.797F ? KitSlot::Dark : KitSlot::White);
    });
}

} // namespace

Mesh MakeHeadgear(Gear gear) {
    switch (gear) {
    case Gear::Batsman:
    case Gear::Keeper: return OnHead(Helmet());
    case Gear::Fielder: return OnHead(Cap());
    case Gear::Umpire: return OnHead(Hat());
    case Gear::Bowler: break;
    }
    return {};
}

} // namespace dm::art
