/*
 * Builds the far scenery of a venue from its style: the sky dome with stars and a moon at night,
 * two rings of hills with clouds over them, and the trees behind a bay. The helpers put shapes
 * into a `Scenery`, which supplies the style, the random stream and the bearing at which the next
 * piece goes. The bearing therefore has to be set before a disc or a cloud is added. `MakeSky` and
 * `MakeHorizon` each own a scenery and hand back its mesh, while `AddTrees` adds to its caller's.
 */
#include "art/venue/Surroundings.h"

namespace dm::art {
namespace {

constexpr float kSkyRadius = 880;
// With 60 either way this puts clouds 580 to 700 out, behind the crests of the far hills at 540
// and inside the dome.
constexpr float kCloudRadius = 640;

// The radius is the slant distance from the centre, so it is split into a ground distance and a
// height. At an elevation of 90 the ground distance is 0 and every bearing meets overhead.
Vec3 OnSky(float bearing, float elevation, float radius = kSkyRadius) {
    return Polar(bearing, radius * std::cos(Radians(elevation)), radius * std::sin(Radians(elevation)));
}

Mesh Dome(const SkyStyle& sky) {
    // Rows run from the zenith down, and each takes the colour at the same index in `kBands`. With
    // v at 0.5 the row is 3: 15 degrees up, in band 2. The last row dips below the horizon in the
    // lowest band's colour, so no gap shows at the foot.
    constexpr std::array<float, 7> kElevations{90, 50, 26, 15, 8, 2, -3};
    constexpr std::array<std::size_t, 7> kBands{4, 4, 3, 2, 1, 0, 0};
    const auto row = [](float v) { return std::size_t(RoundToInt(v * 6)); };
    Mesh dome =
        shapes::Surface(24, 6, [&](float u, float v) { return OnSky(u * 360, kElevations.at(row(v))); });
    for (Vertex& vertex : dome.vertices) vertex.color = sky.bands.at(kBands.at(row(vertex.uv.y)));
    return dome;
}

/// A disc high in the sky at the scenery's bearing, facing the field.
Mesh SkyDisc(float elevation, float radius, int sides) {
    // Made straight ahead at 836, short of the dome's 880, and then tilted up to its elevation.
    return Disc({0, 0, kSkyRadius * 0.95F}, radius, sides).Turn({-elevation, 0, 0});
}

void AddStarsAndMoon(Scenery& scenery) {
    constexpr int kStars = 420;
    for (int star = 0; star < kStars; ++star) {
        scenery.bearing = scenery.random.Float(0, 360);
        // The product of two draws crowds the stars towards the horizon: they range from 11 to 76
        // degrees, but average about 27.
        const float elevation = 11 + 65 * scenery.random.Unit() * scenery.random.Unit();
        scenery.AddUnlit(SkyDisc(elevation, scenery.random.Float(0.9F, 1.7F), 4),
                         Mix(scenery.style.sky.bands[2], kWhite, scenery.random.Float(0.4F, 1)));
    }
    // The loop leaves the last star's bearing behind, so the moon needs its own.
    scenery.bearing = -2.5F;
    constexpr float kMoonElevation = 17;
    scenery.AddUnlit(SkyDisc(kMoonElevation, 15, 24), Color::Hex(0xfdf6dc));
    // Here z is the crater's radius, and x and y its offset from the moon's centre. The farthest
    // edge is about 10.6 out, within the moon's 15.
    for (const Vec3 crater : {Vec3{-5, 4, 3.4F}, Vec3{4, -5, 4.2F}, Vec3{6, 6, 2}})
        scenery.AddUnlit(SkyDisc(kMoonElevation, crater.z, 10).Move({crater.x, crater.y, 0}),
                         Color::Hex(0xe2dcc4));
}

/// A ring of peaks, coloured directly: lit like near scenery they would turn grey.
void AddRange(Scenery& scenery, float radius, float height, Color color) {
    constexpr int kPeaks = 90;
    std::array<float, kPeaks> heights{};
    // Peaks come out at 0.55 to 1.05 of the given height. The radius shifts the phase of the sine,
    // so the two ranges differ in outline.
    for (int i = 0; i < kPeaks; ++i)
        heights.at(std::size_t(i)) = height * (0.8F + 0.16F * std::sin(float(i) * 0.77F + radius) +
                                               scenery.random.Float(-0.09F, 0.09F));
    Mesh range = shapes::Surface(kPeaks, 2, [&](float u, float v) {
        // The remainder gives the last column, where u is 1, the height of peak 0, which closes
        // the ring without a step.
        const int peak = RoundToInt(u * kPeaks) % kPeaks;
        // Halfway down, even peaks reach 14 further in than odd ones, which makes spurs and
        // gullies. For a radius of 400 that is 341 against 355, with the foot at 310.
        const float spur = v == 0.5F && peak % 2 == 0 ? 14 : 0;
        return Polar(u * 360, radius - 90 * v - spur, heights.at(std::size_t(peak)) * (1 - v));
    });
    // Faceting comes first because the shade is read from the normals.
    for (Vertex& vertex : range.Facet().vertices) vertex.color = kWhite.Shaded(1 - 0.09F * vertex.normal.x);
    scenery.AddUnlit(range, color);
}

/// A row of faceted puffs on a flat base.
void AddCloud(Scenery& scenery, float elevation, float size) {
    RandomStream& random = scenery.random;
    Mesh cloud;
    for (int puff = -3; puff <= 3; ++puff) {
        // Puffs shrink away from the middle: before the random factor the end ones have 0.49 of
        // the full size.
        const float radius = size * (1 - 0.17F * float(std::abs(puff))) * random.Float(0.75F, 1.15F);
        const Vec3 centre{float(puff) * size * 0.85F, radius * 0.25F, random.Float(-size, size) * 0.4F};
        cloud.Add(shapes::Ellipsoid(centre, Vec3{1.15F, 0.85F, 1} * radius, 8, 5));
    }
    // Flattened before faceting, so that the normals used for the colour are those of the cut
    // shape. A downward face mixes in only 0.02 of white, a sideways one at least 0.42.
    for (Vertex& vertex : cloud.vertices) vertex.position.y = std::max(vertex.position.y, 0.0F);
    for (Vertex& vertex : cloud.Facet().vertices)
        vertex.color =
            Mix(scenery.style.sky.cloudBase, kWhite, 0.62F + 0.6F * vertex.normal.y - 0.2F * vertex.normal.x);
    scenery.AddUnlit(cloud.Move(OnSky(0, elevation, kCloudRadius + random.Float(-60, 60))), kWhite);
}

// The top bough ends at the full height, and the lowest leaves hang at a fifth of it. There is no
// trunk.
void AddOak(Scenery& scenery, Vec3 foot, float height, Color leaves) {
    for (const Vec3 bough : {Vec3{0, 0.68F, 0}, Vec3{-0.24F, 0.52F, -0.1F}, Vec3{0.24F, 0.55F, -0.06F}})
        scenery.Add(shapes::Ellipsoid(foot + bough * height, Vec3{0.3F, 0.32F, 0.3F} * height, 7, 4).Facet(),
                    leaves);
}

void AddFir(Scenery& scenery, Vec3 foot, float height, Color leaves) {
    for (const float from : {0.25F, 0.5F, 0.72F}) {
        // Each outline runs from the axis to the rim and back to the axis higher up. The tiers
        // overlap: the first ends at 0.70 of the height, the second starts at 0.5.
        const std::vector<Vec2> cone{{0, from * height},
                                     {(1.15F - from) * height * 0.3F, from * height},
                                     {0, (from + 0.45F) * height}};
        scenery.Add(Turned(foot, cone, 7), leaves.Shaded(0.72F));
    }
}

void AddPalm(Scenery& scenery, Vec3 foot, float height, Color leaves) {
    constexpr int kFronds = 9;
    const float lean = scenery.random.Float(-2, 2);
    const Vec3 crown = foot + Vec3{lean, height * 1.45F, 0};
    // The trunk has only a quarter of its lean at the middle point, so it curves towards the
    // crown.
    scenery.Add(shapes::Tube({foot, foot + Vec3{lean * 0.25F, height * 0.8F, 0}, crown}, 0.3F, 5),
                Color::Hex(0x9a7048));
    for (int frond = 0; frond < kFronds; ++frond) {
        const float rise = frond % 2 == 0 ? 4.6F : 2.2F;
        Mesh leaf = shapes::Surface(2, 4, [rise](float u, float v) {
            const float side = (u - 0.5F) * 1.7F * std::sin(kPi * Lerp(0.1F, 1.0F, v));
            // A frond climbs and then droops: its tip ends 0.4 above the crown with the steep rise
            // and 2 below with the shallow one. The `side` term folds it along its spine, and the
            // sine brings it to a point.
            return Vec3{side, rise * v - 4.2F * v * v - std::abs(side) * 0.8F, 4.6F * v};
        });
        leaf.Turn({0, 360.0F * float(frond) / kFronds + lean * 20, 0}).Move(crown);
        scenery.Add(leaf, leaves);
        // A second copy faces the other way, so that the leaf is seen from both sides.
        scenery.Add(leaf.TurnInsideOut(), leaves);
    }
}

} // namespace

Mesh MakeSky(const VenueStyle& style) {
    Scenery scenery(style);
    scenery.AddUnlit(Dome(style.sky), kWhite);
    if (style.sky.isNight) AddStarsAndMoon(scenery);
    return scenery.Take();
}

Mesh MakeHorizon(const VenueStyle& style) {
    const SkyStyle& sky = style.sky;
    Scenery scenery(style, 5);
    // The near range is lower, so the far one shows above it. For a hill height of 88 the full
    // heights stand at about 7 and 9 degrees.
    AddRange(scenery, 400, sky.hillHeight * 0.56F, sky.nearHills);
    AddRange(scenery, 540, sky.hillHeight, sky.farHills);
    for (int cloud = 0; cloud < sky.clouds; ++cloud) {
        // Clouds are spread evenly round the sky and then nudged. A count of 0 skips the loop, and
        // with it the division.
        scenery.bearing = 3 + 360.0F * float(cloud) / float(sky.clouds) + scenery.random.Float(-5, 5);
        AddCloud(scenery, cloud % 2 == 0 ? scenery.random.Float(14, 16.5F) : scenery.random.Float(11, 14),
                 scenery.random.Float(13, 21));
    }
    return scenery.Take();
}

void AddTrees(Scenery& scenery) {
    RandomStream& random = scenery.random;
    const Tree kind = scenery.style.ground.tree;
    const auto add = kind == Tree::Oak ? AddOak : (kind == Tree::Fir ? AddFir : AddPalm);
    // The nudge of one degree keeps the two trees at least a degree apart and within 2.5 degrees
    // of the middle of a bay that is 6 wide.
    for (const float degrees : {-1.5F, 1.5F}) {
        const Vec3 foot = Polar(degrees + random.Float(-1, 1), random.Float(107, 116), 0);
        add(scenery, foot, random.Float(11, 14.5F),
            Mix(Color::Hex(0x3c9640), Color::Hex(0x6cb844), random.Unit()));
    }
}

} // namespace dm::art
