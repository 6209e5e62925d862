/*
 * Models the cups and their podium from lathed outlines, tubes, boxes and ellipsoids, and hands
 * them out as scene renderers or as pictures. Small helpers shape parts round the origin, each
 * maker colours its parts and joins them, and ModelOf links a Trophy to its maker. Colour comes
 * before joining, because Polished and Enamelled repaint the whole mesh they are given. AddTrophy
 * and TrophyPicture both go through ModelOf, so the picture shows the same model that stands in
 * the scene.
 */
#include "art/Trophies.h"

#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Shapes.h"
#include "platform/scene/SceneObject.h"

#include <array>

namespace dm::art {
namespace {

using namespace shapes;

constexpr int kRound = 48; ///< Sides of what should look turned on a lathe.
constexpr int kPictureSize = 720;

struct Metal {
    Color dark;
    Color body;
    Color bright;
};

constexpr Metal kGold{Color::Hex(0xb8680c), Color::Hex(0xffc531), Color::Hex(0xfff3b0)};
constexpr Metal kSilver{Color::Hex(0x66759c), Color::Hex(0xd3dcee), Color::Hex(0xffffff)};
constexpr Metal kAmethyst{Color::Hex(0x4a1690), Color::Hex(0x8f43e8), Color::Hex(0xd6b0ff)};
constexpr Color kEbony = Color::Hex(0x232c48);
constexpr Color kWalnut = Color::Hex(0x7a4426);
constexpr Color kRuby = Color::Hex(0xe03a3a);
constexpr Color kSapphire = Color::Hex(0x2f7ff0);
constexpr Color kEmerald = Color::Hex(0x3cc45a);

/// Paints in what polished metal mirrors: sky above, a dark horizon, and lit ground below. It depends on the
/// slope alone, so it stays true however the trophy is turned.
Mesh Polished(Mesh mesh, const Metal& metal) {
    for (Vertex& vertex : mesh.vertices) {
        const float slope = vertex.normal.y;
        // The dark line is strongest at slope -0.3 and fades out about 0.31 to either side, so it
        // spans slopes from roughly -0.61 to 0.01.
        const float horizon = Clamp01(1 - std::abs(slope + 0.3F) * 3.2F);
        // A face tilted up at slope 0.5 is 55% of the way to `bright`, and from about 0.91 it is
        // fully bright. At the horizon 20% of the metal's own colour still shows through.
        vertex.color = Mix(Mix(metal.body, metal.bright, Clamp01(slope * 1.1F)), metal.dark, 0.8F * horizon);
    }
    return mesh.Gloss(0.7F);
}

Mesh Enamelled(Mesh mesh, Color color) {
    return mesh.Paint(color).Gloss(0.3F);
}

// Sets copies evenly round the y axis, the first where the part already is: a count of 6 puts them
// 60 degrees apart. The part has to be built away from the axis, or the copies fall on one
// another. A count of 0 gives an empty mesh.
Mesh Repeated(const Mesh& part, int count) {
    Mesh whole;
    for (int copy = 0; copy < count; ++copy)
        whole.Add(Mesh(part).Turn({0, 360.0F * float(copy) / float(count), 0}));
    return whole;
}

/// A rod along `point(t)`, with t from 0 to 1.
Mesh Wire(const std::function<Vec3(float)>& point, float radius) {
    constexpr int kSteps = 40;
    std::vector<Vec3> points;
    // Both ends are included, so 40 steps make 41 points and the rod reaches t = 1 exactly.
    for (int step = 0; step <= kSteps; ++step) points.push_back(point(float(step) / kSteps));
    return Tube(points, radius, 10);
}

/// An upright ring round the origin, facing along z.
Mesh Hoop(float radius, float thickness) {
    constexpr float kTurn = 2.06F * kPi; // a little more than once round hides the ends
    return Wire(
        [radius](float t) {
            return Vec3{std::sin(t * kTurn), std::cos(t * kTurn), 0} * radius;
        },
        thickness);
}

// A hoop laid flat by a quarter turn about x and then lifted; lifting it first would swing it away
// from the axis.
Mesh Band(float height, float radius, float thickness) {
    return Hoop(radius, thickness).Turn({90, 0, 0}).Move({0, height, 0});
}

Mesh Ball(Vec3 centre, float radius) {
    return Ellipsoid(centre, Vec3{radius}, 24, 16);
}

/// Rounds off an outline's corners, so that a few points make a flowing profile.
std::vector<Vec2> Flowing(std::vector<Vec2> outline) {
    // Each pass replaces a corner with points a quarter and three quarters along the edges beside
    // it. The end points stay exact, so parts still meet at the heights given, but the curve no
    // longer reaches the inner points. The count doubles each time: 6 points become 12, then 24.
    // The outline must not be empty.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vec2> cut{outline.front()};
        for (std::size_t i = 1; i < outline.size(); ++i) {
            cut.push_back(glm::mix(outline[i - 1], outline[i], 0.25F));
            cut.push_back(glm::mix(outline[i - 1], outline[i], 0.75F));
        }
        cut.push_back(outline.back());
        outline = std::move(cut);
    }
    return outline;
}

Mesh Turned(std::vector<Vec2> outline) {
    return Lathe(Flowing(std::move(outline)), kRound);
}

/// A block with a bevelled top edge and a flat side to the front. `radius` reaches its corners.
Mesh Block(float radius, float bottom, float top, int sides) {
    constexpr float kBevel = 0.014F;
    // The half-step turn brings a flat side to the front where a corner was, for instance 45
    // degrees with four sides.
    return Lathe({{0, bottom}, {radius, bottom}, {radius, top - kBevel}, {radius - kBevel, top}, {0, top}},
                 sides)
        .Turn({0, 180.0F / float(sides), 0})
        .Facet();
}

/// A plinth 0.16 tall with a metal foot and a name plate.
Mesh Plinth(float radius, int sides, Color color, const Metal& metal) {
    // The middle of a flat side is nearer the axis than its corners: radius 0.3 with four sides
    // puts it at about 0.212. The name plate is placed from this, so it follows the face when the
    // radius or number of sides changes.
    const float front = -radius * std::cos(kPi / float(sides));
    Mesh plinth = Enamelled(Block(radius, 0.03F, 0.16F, sides), color);
    // The foot reaches up to 0.035 and the block starts at 0.03, an overlap that leaves no gap
    // between them.
    plinth.Add(Polished(Block(radius + 0.025F, 0, 0.035F, sides), metal));
    return plinth.Add(Polished(Box({0, 0.092F, front + 0.012F}, {0.13F, 0.056F, 0.034F}), metal));
}

/// Five points round the origin, facing along z and ridged on both sides.
Mesh Star(float radius) {
    // Even corners are the points and odd ones the notches, 36 degrees apart. Corner 10 comes
    // round to corner 0 and closes the outline.
    const auto corner = [radius](int index) {
        const float angle = kPi * float(index) / 5;
        return Vec3{std::sin(angle), std::cos(angle), 0} * radius * (index % 2 == 0 ? 1 : 0.45F);
    };
    Mesh face;
    for (int index = 0; index < 10; ++index)
        face.Add(Polygon({{0, 0, -0.3F * radius}, corner(index), corner(index + 1)}));
    // The face has its ridge towards -z only. A half turn makes the back, and it meets the front
    // because the outline is the same left and right.
    return Repeated(face, 2);
}

/// Seas and lands of enamel, round the origin.
Mesh Globe(float radius) {
    Mesh globe = Ellipsoid(Vec3{0}, Vec3{radius}, 128, 72).Gloss(0.15F);
    for (Vertex& vertex : globe.vertices) {
        // Dividing by the radius makes the pattern the same on a globe of any size.
        const Vec3 at = vertex.position / radius;
        const float height = std::sin(4.6F * at.x + 1.7F * at.y + 4) * std::sin(3.7F * at.z - 3.3F * at.y) +
                             0.4F * std::sin(8 * at.y + 6 * at.x) + 0.25F * std::sin(15 * at.x + 11 * at.z) +
                             0.2F * std::sin(19 * at.y - 9 * at.z);
        // Sea ends at height 0.15 and land is fully green from about 0.26, so the coast is a
        // narrow blend. The colour is held per vertex, which is why the ellipsoid is cut so
        // finely.
        vertex.color = Mix(kSapphire, kEmerald, Clamp01((height - 0.15F) * 9));
    }
    return globe;
}

Mesh MakeWorldTrophy() {
    const auto rib = [](float t) {
        // The rib starts 0.1 from the axis, draws in to a waist and ends at about 0.22, just
        // outside the globe it seems to hold, after twisting some 149 degrees.
        const float reach = 0.1F - 0.06F * std::sin(kPi * t * 1.1F) + 0.1F * t * t;
        return Vec3{reach * std::sin(2.6F * t), 0.18F + 0.56F * t, reach * std::cos(2.6F * t)};
    };
    Mesh gold = Repeated(Wire(rib, 0.019F).Add(Ball(rib(1), 0.028F)), 6);
    gold.Add(Turned(
        {{0.17F, 0.16F}, {0.16F, 0.2F}, {0.08F, 0.21F}, {0.02F, 0.3F}, {0.03F, 0.55F}, {0.12F, 0.64F}}));
    gold.Add(Band(0.37F, 0.068F, 0.018F));
    // The ring is tilted while it is still centred on the origin and lifted afterwards, so it
    // stays centred on the globe.
    gold.Add(Band(0, 0.235F, 0.011F).Turn({-12, 0, 20}).Move({0, 0.8F, 0}));
    return Polished(gold, kGold).Add(Globe(0.2F).Move({0, 0.8F, 0})).Add(Plinth(0.21F, 10, kEbony, kGold));
}

Mesh MakeTopEightCup() {
    const auto handle = [](float t) {
        // `swell` is zero at both ends, where the handle meets the bowl. The power moves its peak
        // to about t = 0.33, so the handle bulges near the top and sweeps down to the stem.
        const float swell = std::sin(kPi * std::pow(t, 0.62F));
        return Vec3{0.2F - 0.08F * t + 0.17F * swell, 0.76F - 0.27F * t + 0.13F * swell * (1 - t), 0};
    };
    Mesh silver = Turned({{0.17F, 0.16F},
                          {0.16F, 0.2F},
                          {0.05F, 0.22F},
                          {0.03F, 0.31F},
                          {0.09F, 0.345F},
                          {0.02F, 0.38F},
                          {0.07F, 0.43F},
                          {0.2F, 0.52F},
                          {0.225F, 0.68F},
                          {0.2F, 0.79F},
                          {0.24F, 0.84F}});
    // The lid is a separate outline because smoothing keeps only end points: a single outline
    // would have rounded away the rim at 0.84.
    silver.Add(Turned({{0.235F, 0.84F}, {0.17F, 0.9F}, {0.03F, 0.915F}, {0.015F, 0.95F}}));
    Mesh gold = Repeated(Wire(handle, 0.019F), 2);
    gold.Add(Band(0.84F, 0.237F, 0.014F)).Add(Band(0.345F, 0.07F, 0.013F)).Add(Ball({0, 0.965F, 0}, 0.036F));
    // The hoops' centre lines touch at height 0.687, which closes the figure. Repeated then puts a
    // second one on the back.
    Mesh eight = Hoop(0.04F, 0.016F).Move({0, 0.727F, -0.215F});
    eight.Add(Hoop(0.05F, 0.016F).Move({0, 0.637F, -0.219F}));
    return Polished(silver, kSilver)
        .Add(Polished(gold, kGold))
        .Add(Enamelled(Repeated(eight, 2), kSapphire))
        .Add(Plinth(0.21F, 8, kWalnut, kSilver));
}

Mesh MakeCrown() {
    constexpr int kPoints = 8;
    const auto wall = [](float u, float v) {
        // `peak` is 1 at each of the eight tips and 0 halfway between. With v = 0 at the top edge,
        // the wall is 0.32 tall at a tip and 0.15 in a dip, and it leans outwards as it rises.
        const float peak = std::abs(2 * glm::fract(u * kPoints) - 1);
        const float rise = (1 - v) * (0.15F + 0.17F * peak * peak);
        const float radius = 0.21F + rise * rise * 0.9F;
        return Vec3{radius * std::sin(2 * kPi * u), rise, -radius * std::cos(2 * kPi * u)};
    };
    // Twelve columns to a point put a vertex column exactly on each tip and each dip; a count that
    // missed them would blunt the crown.
    const Mesh outside = Surface(kPoints * 12, 8, wall);
    // A slightly narrower copy with its faces reversed gives the wall an inside that can be seen
    // through the dips.
    Mesh gold = Mesh(outside).Scale({0.97F, 1, 0.97F}).TurnInsideOut().Add(outside);
    gold.Add(Band(0.01F, 0.215F, 0.02F)).Add(Band(0.115F, 0.222F, 0.01F));
    gold.Add(Star(0.075F).Move({0, 0.41F, 0})).Add(Ball({0, 0.335F, 0}, 0.03F));

    const Mesh gem = Ellipsoid({0, 0.066F, -0.212F}, {0.034F, 0.036F, 0.022F}, 6, 4).Facet();
    // The silver balls sit on the tips, found by asking `wall` for its top edge. Rubies take every
    // other place round the band, and the emeralds are turned 45 degrees to fill the places
    // between.
    return Polished(gold, kGold)
        .Add(Polished(Repeated(Ball(wall(0, 0), 0.026F), kPoints), kSilver))
        .Add(Enamelled(Repeated(gem, kPoints / 2), kRuby))
        .Add(Enamelled(Repeated(gem, kPoints / 2).Turn({0, 360.0F / kPoints, 0}), kEmerald))
        .Add(Ellipsoid({0, 0.16F, 0}, {0.195F, 0.16F, 0.195F}, 24, 12).Paint(Color::Hex(0xb3203c)));
}

/// The crown stands on steps, as the ladder does.
Mesh MakeLadderTrophy() {
    Mesh trophy = Plinth(0.3F, 4, kEbony, kGold);
    trophy.Add(Polished(Block(0.24F, 0.16F, 0.22F, 4), kSilver));
    trophy.Add(Polished(Block(0.18F, 0.22F, 0.28F, 4), kGold));
    trophy.Add(Polished(
        Turned({{0.11F, 0.28F}, {0.05F, 0.31F}, {0.04F, 0.42F}, {0.1F, 0.49F}, {0.21F, 0.52F}}), kSilver));
    // The crown is 0.485 tall, so lifting it by 0.515 brings the top to one metre and sinks its
    // base a little into the cup at 0.52.
    return trophy.Add(MakeCrown().Move({0, 0.515F, 0}));
}

/// Two bats crossed under a ball, upright and facing along z.
Mesh CrossedBats() {
    Mesh bat = Box({0, -0.055F, 0}, {0.062F, 0.27F, 0.024F});
    bat.Add(Tube({{0, 0.07F, 0}, {0, 0.2F, 0}}, 0.012F, 8));
    // The second bat is shifted slightly forward, so that the two blades do not share a plane
    // where they cross.
    Mesh crest = Mesh(bat).Turn({0, 0, 40}).Add(bat.Turn({0, 0, -40}).Move({0, 0, -0.008F}));
    return Polished(crest, kGold).Add(Enamelled(Ball({0, 0.14F, 0}, 0.04F), kRuby));
}

Mesh MakeSeriesPlate() {
    // The dish is modelled lying down, and this turn makes its upper side face -z, the front.
    // Heights in the flat parts therefore become distances towards the viewer.
    const auto upright = [](Mesh flat) { return flat.Turn({-90, 0, 0}); };
    const Mesh dish = Turned({{0, -0.03F},
                              {0.26F, -0.03F},
                              {0.31F, 0.02F},
                              {0.41F, 0.03F},
                              {0.41F, 0.05F},
                              {0.29F, 0.04F},
                              {0.25F, 0},
                              {0, 0}});
    Mesh rim = Repeated(Ellipsoid({0, 0.04F, 0.345F}, Vec3{0.016F}), 24);
    rim.Add(Band(0.04F, 0.4F, 0.016F)).Add(Band(0.018F, 0.262F, 0.01F));
    Mesh plate = Polished(upright(dish), kSilver).Add(Polished(upright(rim), kGold));
    plate.Add(Enamelled(upright(Block(0.26F, 0, 0.016F, kRound)), Color::Hex(0x0f9a9a)));
    plate.Add(CrossedBats().Move({0, -0.005F, -0.028F}));
    plate.Add(Polished(Star(0.13F).Move({0, 0, 0.03F}), kGold));
    // The plate is lifted before the supports and plinth are added, since those are already given
    // at their final heights.
    return plate.Move({0, 0.585F, 0})
        .Add(Polished(Repeated(Tube({{0.12F, 0.15F, 0}, {0.1F, 0.2F, 0}}, 0.03F, 8), 2), kGold))
        .Add(Plinth(0.28F, 4, kWalnut, kGold));
}

Mesh MakeLeagueTrophy() {
    constexpr int kFacets = 8;
    // Used without smoothing, unlike the other cups, so that the body keeps flat cut faces.
    const std::vector<Vec2> profile{{0.14F, 0.16F}, {0.06F, 0.25F}, {0.075F, 0.42F}, {0.125F, 0.57F},
                                    {0.2F, 0.68F},  {0.17F, 0.71F}, {0, 0.72F}};
    std::vector<Vec3> edge;
    edge.reserve(profile.size());
    // The same profile becomes the path of a gold wire, repeated once per facet to trim the edges;
    // a change to the profile moves both.
    for (const Vec2 point : profile) edge.emplace_back(point.x, point.y, 0);
    Mesh gold = Repeated(Tube(edge, 0.009F, 8).Add(Ball({0.2F, 0.685F, 0}, 0.02F)), kFacets);
    gold.Add(Band(0.25F, 0.066F, 0.018F)).Add(Band(0.17F, 0.14F, 0.016F));
    gold.Add(Star(0.165F).Move({0, 0.84F, 0}));
    return Polished(Lathe(profile, kFacets).Facet(), kAmethyst)
        .Add(Polished(gold, kGold))
        .Add(Plinth(0.21F, 6, kEbony, kGold));
}

Mesh MakePodium() {
    constexpr float kRadius = 0.46F;
    Mesh podium = Lathe({{kRadius, 0}, {kRadius, kPodiumHeight - 0.02F}}, kRound).Paint(Color::Hex(0x1e3672));
    // This disc closes the open top of the side wall, and the gold band below covers the seam.
    podium.Add(Block(kRadius, kPodiumHeight - 0.02F, kPodiumHeight, kRound).Paint(Color::Hex(0x2f5ab8)));
    return podium.Add(Polished(Band(kPodiumHeight - 0.025F, kRadius, 0.014F), kGold));
}

Model ModelOf(Trophy trophy) {
    // The makers must stand in the order of the Trophy values, which index this array; `at` throws
    // for a value beyond it. Series, for example, is 3 and gives the name "Trophy3" and the plate.
    constexpr std::array kMakers{MakeWorldTrophy, MakeTopEightCup, MakeLadderTrophy, MakeSeriesPlate,
                                 MakeLeagueTrophy};
    return {"Trophy" + std::to_string(int(trophy)), kMakers.at(std::size_t(trophy))};
}

Bitmap TakePicture(Trophy trophy) {
    // At about 3.2 m, a 20 degree view takes in some 1.1 m, so a trophy one metre tall fits with a
    // small margin.
    const DrawList list{.viewpoint = Viewpoint::Looking({0.5F, 0.95F, -3.1F}, {0, 0.485F, 0}, 20, 1),
                        .items = {{.model = ModelOf(trophy)}}};
    return PhotographCutOut(list, kPictureSize, kPictureSize);
}

} // namespace

void AddTrophy(SceneObject& object, Trophy trophy) {
    object.Add<MeshRenderer>(ModelOf(trophy), MakeMaterial());
}

void AddPodium(SceneObject& object) {
    object.Add<MeshRenderer>(Model("Podium", MakePodium), MakeMaterial());
}

Texture TrophyPicture(Trophy trophy) {
    return {"Textures/" + ModelOf(trophy).Name(), [trophy] { return TakePicture(trophy); }};
}

} // namespace dm::art
