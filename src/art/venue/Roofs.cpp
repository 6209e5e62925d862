/*
 * Roofs a single bay of the stands in one of several styles, picked by the ground's stand style.
 * Shapes are laid out as (radius, height) points relative to the last row of seats, where a
 * negative radius step leads towards the field, and are placed across a bay centred on bearing 0.
 * The scenery then turns each part to its current bearing, so the caller must set that first. The
 * bay number does not move anything; it only alternates colours between neighbours.
 */
#include "art/venue/Roofs.h"

#include "art/venue/Stands.h"

namespace dm::art {
namespace {

constexpr float kHalfBay = kBayDegrees / 2;
constexpr std::array kPennantColors{Color::Hex(0xe8503f), Color::Hex(0xffc531)};

/// The point `across` a bay, from 0 at its left to 1, at a (radius, height).
Vec3 InBay(float across, Vec2 point) {
    // Points lie on an arc, but a band between the bay's two sides is flat, so its middle comes
    // nearer the field than the arc does.
    return Polar(Lerp(-kHalfBay, kHalfBay, across), point.x, point.y);
}

Color PennantColor(int bay) {
    return kPennantColors.at(std::size_t(bay % 2));
}

/// The back wall, and a post at each side of the bay from the seats up to the roof's front edge.
void AddSupports(Scenery& scenery, Vec2 back, Vec2 edge, float wallHeight) {
    const StandStyle& stands = scenery.style.ground.stands;
    scenery.Add(BayBand(back, back + Vec2{0, wallHeight}), stands.wall);
    // The posts stand on the bay's borders, where they coincide with those of a neighbour with the
    // same roof.
    for (const float across : {0.0F, 1.0F})
        scenery.Add(Beam(InBay(across, back), InBay(across, edge), 0.3F), stands.frame);
}

void AddArch(Scenery& scenery, Vec2 back, int bay) {
    const StandStyle& stands = scenery.style.ground.stands;
    const Vec2 edge = back + Vec2{-13, 2.6F};
    // `v` runs from the front edge at 0 to the back at 1. The sine is 0 at both sides, so
    // neighbouring arches meet at the posts, and it lifts the crown by 2.4 m in front and 1.2 m at
    // the back.
    const auto canvas = [&](float u, float v) {
        return InBay(u,
                     Lerp(edge, back + Vec2{0, 1.6F}, v) + Vec2{0, std::sin(kPi * u) * Lerp(2.4F, 1.2F, v)});
    };
    Mesh underside = shapes::Surface(8, 1, canvas).Facet();
    for (Vertex& vertex : underside.vertices) vertex.color = kWhite.Shaded(Lerp(1.22F, 0.95F, vertex.uv.y));
    scenery.Add(underside, stands.canopy);
    // A rim 0.45 m high that follows the curve of the front edge.
    scenery.Add(
        shapes::Surface(8, 1, [&](float u, float v) { return canvas(u, 0) + kUp * (0.45F * (1 - v)); }),
        stands.canopy);
    // At the back the crown reaches 1.6 + 1.2 = 2.8 m, so a wall of 2.9 m closes the space beneath
    // it.
    AddSupports(scenery, back, edge, 2.9F);
    // Only the left post gets a pennant, since the right one is the next bay's left.
    scenery.AddPennant(InBay(0, edge), 4, PennantColor(bay));
}

void AddGable(Scenery& scenery, Vec2 back, int bay) {
    const StandStyle& stands = scenery.style.ground.stands;
    const Vec2 eave = back + Vec2{-10.5F, 0.6F};
    const Vec2 beam = eave + Vec2{0, 0.7F};
    // Both points are at the same height and the second is nearer the field, so this band is a
    // ceiling that faces down.
    scenery.Add(BayBand(back + Vec2{0, 0.6F}, eave), stands.wall);
    scenery.Add(BayBand(back, back + Vec2{0, 0.6F}), stands.wall);
    scenery.Add(BayBand(eave, beam), stands.frame);
    scenery.Add(BayBand(beam, beam + Vec2{5, 3.8F}), stands.canopy);
    for (const float across : {0.0F, 0.5F, 1.0F})
        scenery.Add(Beam(InBay(across, eave - Vec2{0, 7.2F}), InBay(across, eave), 0.22F), stands.frame);

    const Vec3 foot{0, beam.y, beam.x - 0.4F};
    // `lift` moves the triangle up and towards the field by the same amount, so the smaller one
    // lies 0.4 m in front of the larger instead of in its plane. The disc goes 0.1 m further
    // forward again.
    const auto pediment = [foot](float half, float lift) {
        const Vec3 base = foot + Vec3{0, lift, -lift};
        return shapes::Polygon({base + kUp * (half * 0.95F), base + kRight * half, base - kRight * half});
    };
    scenery.Add(pediment(3.4F, 0), stands.frame);
    scenery.Add(pediment(2.4F, 0.4F), stands.trim);
    scenery.Add(Disc(foot + Vec3{0, 1.25F, -0.5F}, 0.5F, 10), stands.frame);
    // The pole starts at 3.1 m, just below the large triangle's tip at 3.23 m.
    scenery.AddPennant(foot + kUp * 3.1F, 2.6F, bay % 2 == 0 ? kWhite : stands.trim);
}

/// A striped awning under a wall of arches with a little dome.
void AddAwning(Scenery& scenery, Vec2 back, int bay) {
    constexpr int kStripes = 8;
    const StandStyle& stands = scenery.style.ground.stands;
    const Vec2 edge = back + Vec2{-6, 1.6F};
    const Vec2 hem = back + Vec2{0, 4.4F};
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const float left = float(stripe) / kStripes;
        const float right = float(stripe + 1) / kStripes;
        // An even number of stripes starts each bay white and ends it coloured, so the pattern
        // carries on into the next bay.
        const Color color = stripe % 2 == 0 ? kWhite : (bay % 2 == 0 ? stands.canopy : stands.trim);
        scenery.Add(shapes::Quad(InBay(left, hem), InBay(right, hem), InBay(right, edge), InBay(left, edge)),
                    color);
        // A point hanging 0.7 m below the front edge; for the first stripe it is at 0.0625 across
        // the bay.
        scenery.Add(shapes::Polygon({InBay(left, edge), InBay(right, edge),
                                     InBay((left + right) / 2, edge - Vec2{0, 0.7F})}),
                    color);
    }
    AddSupports(scenery, back, edge, 4.4F);
    scenery.Add(BayBand(hem, hem + Vec2{0, 2.9F}), stands.frame);
    // One window in the middle of each quarter of the bay, moved 0.4 m towards the field to stand
    // clear of the wall.
    for (const float across : {0.125F, 0.375F, 0.625F, 0.875F})
        scenery.AddLamp(Archway(InBay(across, hem + Vec2{-0.4F, 0.4F}), {1.3F, 2}), stands.wall,
                        kWindowLight);
    // On the bay's left border and on top of the arcaded wall, so each border gets one dome. The
    // last outline point has radius 0 and closes the tip.
    const Vec3 pier = InBay(0, hem + Vec2{0.5F, 2.9F});
    scenery.Add(
        Turned(pier,
               {{1.3F, 0}, {1.3F, 0.3F}, {0.9F, 0.4F}, {1.15F, 1.1F}, {0.7F, 1.9F}, {0.1F, 2.4F}, {0, 3.2F}},
               8),
        kWhite);
}

void AddRing(Scenery& scenery, Vec2 back, int /*bay*/) {
    const StandStyle& stands = scenery.style.ground.stands;
    const Vec2 edge = back + Vec2{-12, 1.6F};
    const Vec2 rim = edge + Vec2{0, 1.5F};
    scenery.Add(BayBand(back + Vec2{0, 1.2F}, edge), stands.canopy.Shaded(0.7F));
    scenery.Add(BayBand(edge, rim), stands.canopy);
    // The wall's 1.2 m matches the height at which the ceiling meets it.
    AddSupports(scenery, back, edge, 1.2F);
    for (const float across : {0.125F, 0.375F, 0.625F, 0.875F})
        scenery.AddLamp(Panel(InBay(across, edge + Vec2{-0.4F, 0.4F}), {1.5F, 0.6F}), stands.wall, kWhite);
    // Two struts rise from the bay's borders to a point 2.6 m above the rim; repeated round the
    // ground they form a zigzag.
    const Vec3 apex = InBay(0.5F, rim + Vec2{0, 2.6F});
    for (const float across : {0.0F, 1.0F}) scenery.Add(Beam(InBay(across, rim), apex, 0.3F), stands.trim);
}

/// A peaked sail, washed with coloured light from below.
void AddSail(Scenery& scenery, Vec2 back, int bay) {
    const StandStyle& stands = scenery.style.ground.stands;
    const Vec2 edge = back + Vec2{-11, 1.2F};
    // At v = 0 every `u` falls on one peak, 7.5 m above the edge, and at v = 1 the sail spans the
    // bay. Its width grows with the square of v: half way down it covers only a quarter of the
    // bay, which gives the hollow sides.
    Mesh sail = shapes::Surface(6, 4, [&](float u, float v) {
        const float scallop = std::sin(kPi * u) * 1.3F * v;
        return InBay(0.5F + (u - 0.5F) * v * v, edge + Vec2{3 * (1 - v), 7.5F * (1 - v) + scallop});
    });
    const Color wash = bay % 2 == 0 ? stands.trim : stands.supporters[0];
    // Squaring keeps the colour near the lower edge. The sail is added unlit, so this shading is
    // its only light.
    for (Vertex& vertex : sail.vertices)
        vertex.color = Mix(kWhite, wash, vertex.uv.y * vertex.uv.y).Shaded(Lerp(1.0F, 0.72F, vertex.uv.x));
    scenery.AddUnlit(sail, stands.canopy);
    scenery.Add(BayBand(back + Vec2{0, 1.5F}, edge + Vec2{1.5F, 1.4F}), stands.seats);
    AddSupports(scenery, back, edge, 1.5F);
    // The pole starts 1.5 m below the peak and so stands 1.9 m above it.
    scenery.AddPennant(InBay(0.5F, edge + Vec2{3, 6}), 3.4F, PennantColor(bay));
}

} // namespace

// The order of the points decides the facing: upwards faces the field, towards the field at one
// height faces down, and swapping them turns the band round.
Mesh BayBand(Vec2 from, Vec2 to) {
    return shapes::Quad(InBay(0, to), InBay(1, to), InBay(1, from), InBay(0, from));
}

void AddRoof(Scenery& scenery, Vec2 back, int bay) {
    switch (scenery.style.ground.stands.roof) {
    case Roof::Arches: return AddArch(scenery, back, bay);
    case Roof::Gables: return AddGable(scenery, back, bay);
    case Roof::Awnings: return AddAwning(scenery, back, bay);
    case Roof::Ring: return AddRing(scenery, back, bay);
    case Roof::Sails: return AddSail(scenery, back, bay);
    }
}

} // namespace dm::art
