/*
 * Builds the scenery at the two ends of the ground, as one mesh for each end. MakeBowlersEnd and
 * MakeStrikersEnd create a Scenery, the helpers add parts to it, and Take yields the mesh.
 * Positions share a local frame: y is up, x runs across and z grows outwards, so a smaller z is
 * nearer the middle of the ground. The striker's end sets the bearing to 180 before adding
 * anything, while the bowler's end calls the landmark function held by the venue's style. Tints
 * come from the scenery's one random stream, so an extra draw alters those after it.
 */
#include "art/venue/Landmarks.h"

#include "art/venue/Scenery.h"
#include "art/venue/Stands.h"

namespace dm::art {
namespace {

constexpr Color kPaint = Color::Hex(0xf7f4ec);
constexpr Color kNavy = Color::Hex(0x1d2738);
constexpr Color kGold = Color::Hex(0xffc531);
constexpr Color kFlagRed = Color::Hex(0xe8503f);
constexpr float kFront = kWallRadius - 0.5F; ///< Where a pavilion's face stands.

/// `count` places `spacing` apart, centred on 0.
std::vector<float> Row(int count, float spacing) {
    // Row(4, 2) gives -3, -1, 1 and 3; a count of 1 gives just 0, and a count of 0 gives nothing.
    // A negative count would become a huge size here and make `reserve` throw.
    std::vector<float> places;
    places.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) places.push_back((float(i) - float(count - 1) / 2) * spacing);
    return places;
}

void AddSightScreen(Scenery& scenery) {
    constexpr Color kSlate = Color::Hex(0x56627c); // shows both a white ball and a black kit
    constexpr float kDepth = kBoardRadius - 0.6F;
    // The backing's front lies 0.2 m behind the panels. At 11.6 by 5.2 m against their 11 by 4.9
    // m, it shows as a white border of 0.3 m at the sides and the top.
    scenery.Add(Block({0, 0, kDepth + 0.4F}, {11.6F, 5.2F, 0.4F}), kPaint);
    for (const float x : Row(8, 1.375F))
        scenery.Add(Panel({x, 0, kDepth}, {1.375F, 4.9F}), kSlate.Shaded(scenery.random.Float(0.95F, 1.06F)));
}

// `height` is where the rail's posts stand. The deck reaches from 1.2 m in front of the pavilion's
// face to 0.2 m inside it, which leaves no gap at the wall and sets the rail 0.1 m in from the
// outer edge. A width of 19.6 gives 39 posts, spanning 19 m.
void AddBalcony(Scenery& scenery, float height, float width) {
    const float rail = kFront - 1.1F;
    scenery.Add(Block({0, height - 0.3F, kFront - 0.5F}, {width, 0.35F, 1.4F}), kPaint);
    scenery.Add(Panel({0, height + 0.85F, rail}, {width, 0.12F}), kPaint);
    for (const float x : Row(int(width * 2), 0.5F))
        scenery.Add(Panel({x, height, rail}, {0.09F, 0.85F}), kPaint);
}

void AddClock(Scenery& scenery, Vec3 centre, float radius) {
    scenery.Add(Disc(centre, radius, 20), Color::Hex(0x16295a));
    scenery.AddLamp(Disc(centre - kForward * 0.1F, radius * 0.84F, 20), kWhite, Color::Hex(0xfff0c0));
    // Rim, dial and hands sit at growing distances in front of `centre`, so that they don't fight
    // for the same depth. The long hand points straight up and the short one lies about 117
    // degrees round from it, near four o'clock.
    const Vec3 pivot = centre - kForward * 0.25F;
    scenery.Add(Beam(pivot, pivot + kUp * (radius * 0.68F), 0.15F), kNavy);
    scenery.Add(Beam(pivot, pivot + Vec3{0.48F, -0.24F, 0} * radius, 0.15F), kNavy);
}

constexpr Color kStone = Color::Hex(0xcfc6b4);

void AddBattlements(Scenery& scenery, Vec3 foot, Vec3 size) {
    scenery.Add(Block(foot, size), kStone);
    // This is the upper front edge, and only that edge gets a parapet. Half of the parapet's 1 m
    // depth overhangs the face, and teeth 1.2 m wide every 2.2 m leave gaps of 1 m.
    const Vec3 top = foot + Vec3{0, size.y, -size.z / 2};
    scenery.Add(Block(top - kUp * 0.8F, {size.x + 0.6F, 0.8F, 1}), kStone.Shaded(1.08F));
    for (const float x : Row(int(size.x / 2.2F) + 1, 2.2F))
        scenery.Add(Block(top + kRight * x, {1.2F, 1.2F, 1}), kStone.Shaded(1.08F));
}

// The outlines are pairs of radius and height, swept round an upright axis. A radius of 2.8 flares
// to eaves of about 3.4 between 2.2 m and 1.4 m below the top. The pennant starts at 2.7 radii,
// under the roof's tip at 2.9, so its pole grows out of the cone. Windows are measured down from
// the top, so a turret must be taller than 10.5 m to keep the lower one above its foot.
void AddTurret(Scenery& scenery, Vec3 foot, float radius, float height) {
    const StandStyle& stands = scenery.style.ground.stands;
    const float eaves = radius * 1.22F;
    scenery.Add(Turned(foot, {{radius, 0}, {radius, height - 2.2F}, {eaves, height - 1.4F}, {eaves, height}}),
                kStone);
    scenery.Add(Turned(foot + kUp * height,
                       {{0, 0}, {eaves * 1.12F, 0}, {eaves * 0.45F, radius * 1.3F}, {0, radius * 2.9F}}),
                stands.trim);
    scenery.AddPennant(foot + kUp * (height + radius * 2.7F), 2.8F, kGold);
    for (const float below : {5.5F, 10.5F})
        scenery.AddLamp(Archway(foot + Vec3{0, height - below, -radius - 0.1F}, {0.9F, 2.1F}), kNavy,
                        kWindowLight);
}

constexpr Color kSandstone = Color::Hex(0xe8946a);
constexpr Color kMarble = Color::Hex(0xfff6e6);

void AddOnionDome(Scenery& scenery, Vec3 foot, float radius) {
    std::vector<Vec2> outline{{0.82F, 0},     {0.82F, 0.2F},  {1, 0.55F},    {0.98F, 0.9F},
                              {0.74F, 1.28F}, {0.34F, 1.56F}, {0.06F, 1.82F}};
    // The outline is drawn for a radius of 1 and scaled here. The finial below starts at 1.75
    // radii, under the outline's end at 1.82, which hides the joint; its tip is at 2.4 radii, or
    // about 11 m for a radius of 4.6.
    for (Vec2& point : outline) point *= radius;
    scenery.Add(Turned(foot, outline, 14), kMarble);
    scenery.AddLamp(Turned(foot, {{radius * 0.9F, 0}, {radius * 0.9F, radius * 0.16F}}, 14), kGold, kGold);
    scenery.Add(Turned(foot + kUp * (radius * 1.75F),
                       {{0.1F, 0}, {radius * 0.11F, radius * 0.2F}, {0, radius * 0.65F}}, 6),
                kGold);
}

/// An open lookout: four posts under a dome.
void AddKiosk(Scenery& scenery, Vec3 foot, float width) {
    // `width` is also the height of the posts, so one number scales the whole kiosk. The posts
    // stand 0.4 widths either side of the centre, inside both slabs.
    scenery.Add(Block(foot, {width * 1.2F, 0.35F, width * 1.2F}), kMarble);
    for (const float x : Row(2, width * 0.8F))
        for (const float z : Row(2, width * 0.8F))
            scenery.Add(Block(foot + Vec3{x, 0, z}, {0.3F, width, 0.3F}), kMarble);
    scenery.Add(Block(foot + kUp * width, {width * 1.3F, 0.3F, width * 1.3F}), kSandstone);
    AddOnionDome(scenery, foot + kUp * (width + 0.3F), width * 0.55F);
}

void AddPalaceWing(Scenery& scenery, Vec3 foot, Color shade) {
    scenery.Add(Block(foot, {4.2F, 13, 4.2F}), kSandstone.Shaded(0.94F));
    for (const float floor : {3.0F, 6.4F, 9.8F}) {
        scenery.Add(Block(foot + kUp * (floor - 0.4F), {4.6F, 0.3F, 4.6F}), kMarble);
        scenery.AddLamp(Archway(foot + Vec3{0, floor, -2.2F}, {1.7F, 2.4F}), shade, kWindowLight);
    }
    AddKiosk(scenery, foot + kUp * 13.0F, 3.4F);
    // The tower takes 13 m, the kiosk's posts and upper slab 3.7 m, and the dome most of the rest,
    // so at 20 m the pole starts inside the dome's finial.
    scenery.AddPennant(foot + kUp * 20.0F, 3, scenery.style.ground.stands.trim);
}

void AddTowerBlock(Scenery& scenery, Vec3 foot, Vec2 size, Color color) {
    constexpr float kStorey = 3.6F;
    constexpr float kRoom = 3;
    // The plan is square: `size.x` is both width and depth, and `size.y` is the height.
    scenery.Add(Block(foot, {size.x, size.y, size.x}), color);
    scenery.Add(Block(foot + kUp * size.y, {size.x * 0.6F, 2.5F, size.x * 0.6F}), color.Shaded(0.85F));
    // Windows run from one storey below the roof down to 14 m, and the wall under that stays
    // blank. A tower 42 m high and 13 m wide gets seven rows, at 38.4 down to 16.8, of four
    // windows.
    for (float height = size.y - kStorey; height > 14; height -= kStorey) {
        for (const float x : Row(int(size.x / kRoom), kRoom)) {
            const Color glow = scenery.random.Chance(0.55F)
                                   ? kWindowLight.Shaded(scenery.random.Float(0.6F, 1))
                                   : Color::Hex(0x1b2350);
            scenery.AddLamp(Panel(foot + Vec3{x, height, -size.x / 2 - 0.4F}, {2.1F, 2}),
                            Mix(color, kWhite, scenery.random.Float(0.25F, 0.6F)), glow);
        }
    }
}

/// The big screen, showing a ball that flies at the stumps.
void AddBigScreen(Scenery& scenery, Vec3 foot) {
    constexpr Vec2 kSize{16, 7.4F};
    scenery.Add(Block(foot + Vec3{0, -0.5F, 0.8F}, {kSize.x + 1, kSize.y + 1, 1.2F}), kNavy);
    Mesh picture = Panel(foot, kSize);
    // The blend follows the sum of both texture coordinates, so the colour changes from one corner
    // to the opposite one.
    for (Vertex& vertex : picture.vertices)
        vertex.color = Mix(Color::Hex(0x7e29d6), Color::Hex(0x1f8ff0), (vertex.uv.x + vertex.uv.y) / 2);
    scenery.AddUnlit(picture, kWhite);
    const Vec3 ball = foot + Vec3{0.6F, 3.4F, -0.2F};
    // A triangle that narrows to a point up and to one side makes the ball's trail. Its wide end
    // reaches 1.2 m above and below the ball's centre, so the disc of radius 1.35 added next
    // covers it.
    scenery.AddUnlit(shapes::Polygon({ball + kUp * 1.2F, ball - kUp * 1.2F, ball + Vec3{-7.8F, 2.2F, 0}}),
                     kGold);
    scenery.AddUnlit(Disc(ball - kForward * 0.1F, 1.35F), kWhite);
    for (const float x : Row(3, 1.1F))
        scenery.AddUnlit(Panel(foot + Vec3{5 + x, 0.9F, -0.2F}, {0.5F, 4.9F}), kWhite);
    scenery.AddUnlit(Panel(foot + Vec3{5, 6, -0.2F}, {2.9F, 0.35F}), kGold);
}

/// A low glass-fronted building, its storeys parted by white decks.
void AddGlassHouse(Scenery& scenery, Vec3 foot, float width, int storeys) {
    constexpr float kStorey = 2.6F;
    constexpr float kPaneSpacing = 2; // metres, which leaves a mullion between panes 1.8 m wide
    const StandStyle& stands = scenery.style.ground.stands;
    // The wall stands on the ground whatever `foot.y` is, which is the height of the lowest glazed
    // floor. Its front is 0.1 m behind the panes.
    scenery.Add(Block({foot.x, 0, foot.z + 4.1F}, {width, foot.y + float(storeys) * kStorey, 8}),
                stands.wall);
    for (int deck = 0; deck <= storeys; ++deck) {
        const Vec3 floor = foot + kUp * (float(deck) * kStorey);
        scenery.Add(Block(floor + Vec3{0, -0.3F, 3.4F}, {width + 1.4F, 0.6F, 9}), stands.frame);
        // There is one more deck than storeys, the last being the roof. With two storeys from 6 m,
        // decks lie at 6, 8.6 and 11.2, and the loop leaves before glazing above the roof.
        if (deck == storeys) break;
        for (const float x : Row(int(width / kPaneSpacing), kPaneSpacing))
            scenery.AddLamp(Panel(floor + kRight * x, {1.8F, kStorey}),
                            Mix(kWindowGlass, Color::Hex(0x7cc4ee), scenery.random.Float(0.1F, 0.6F)),
                            kWindowLight.Shaded(scenery.random.Float(0.8F, 1)));
    }
}

void AddWheel(Scenery& scenery, Vec3 hub, float radius) {
    constexpr int kSpokes = 16;
    constexpr std::array kNeon{Color::Hex(0x46f0e0), Color::Hex(0xff6fb4), Color::Hex(0xffd84a),
                               Color::Hex(0xb98cff)};
    const auto onRim = [&](float spoke, float share) {
        // Spokes count from the top, and fractions are allowed: spoke 4 of 16 is a quarter turn,
        // and spoke 16 meets spoke 0 again, which closes the rings.
        const float angle = 2 * kPi * spoke / kSpokes;
        return hub + Vec3{std::sin(angle), std::cos(angle), 0} * (radius * share);
    };
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const auto at = float(spoke);
        const Color neon = kNeon.at(std::size_t(spoke) % kNeon.size());
        scenery.AddUnlit(Beam(hub, onRim(at, 1), 0.2F), Mix(neon, kWhite, 0.3F).Shaded(0.8F));
        // Half steps give the outer rim 32 straight pieces, so it looks rounder than the inner
        // ring of 16.
        for (const float half : {0.0F, 0.5F})
            scenery.AddUnlit(Beam(onRim(at + half, 1), onRim(at + half + 0.5F, 1), 0.45F), kNeon[0]);
        scenery.AddUnlit(Beam(onRim(at, 0.62F), onRim(at + 1, 0.62F), 0.28F), kNeon[1]);
        // The cabin is 2 m high and starts 2 m below the rim, so its top hangs level with it, 1 m
        // nearer the viewer than the spokes.
        scenery.AddUnlit(Turned(onRim(at, 1) - Vec3{0, 2, 1}, {{0, 0}, {0.9F, 0.3F}, {1, 1.3F}, {0, 2}}, 6),
                         neon);
    }
    for (const float x : Row(2, radius * 0.9F))
        scenery.AddUnlit(Beam({hub.x + x, 0, hub.z - 2}, hub - kForward * 2.0F, 0.7F), Color::Hex(0xb9c4e6));
    scenery.AddUnlit(Disc(hub - kForward * 3.0F, 1.6F), kWhite);
}

void AddLighthouse(Scenery& scenery, Vec3 foot) {
    constexpr float kBandHeight = 5;
    for (int band = 0; band < 6; ++band) {
        // The radius drops by as much from band to band as within one, so the drums meet without a
        // ledge: the first narrows from 3.3 to 3.05, where the second begins.
        const float radius = 3.3F - 0.25F * float(band);
        Mesh drum =
            Turned(foot + kUp * (kBandHeight * float(band)), {{radius, 0}, {radius - 0.25F, kBandHeight}});
        // The drum is added unlit, so its roundness is painted on: the shade runs from 0.75 on the
        // side facing -x to 0.35 on the side facing +x.
        for (Vertex& vertex : drum.vertices) vertex.color = kWhite.Shaded(0.55F - 0.2F * vertex.normal.x);
        scenery.AddUnlit(drum, band % 2 == 0 ? kFlagRed : Color::Hex(0xdde6ff));
    }
    const Vec3 gallery = foot + kUp * (6 * kBandHeight);
    scenery.AddUnlit(Turned(gallery, {{0, 0}, {2.7F, 0}, {2.7F, 0.5F}}), kNavy);
    scenery.AddUnlit(Turned(gallery, {{1.4F, 0.5F}, {1.4F, 2.9F}}), Color::Hex(0xfff3b8));
    scenery.AddUnlit(Turned(gallery, {{0, 2.9F}, {2, 2.9F}, {0, 5}}), kFlagRed.Shaded(0.6F));
}

} // namespace

void AddClockPavilion(Scenery& scenery) {
    constexpr Color kRoofGreen = Color::Hex(0x1d8f8a);
    constexpr float kWidth = 19;
    scenery.Add(Block({0, 0, kFront + 5}, {kWidth, 11, 10}), Color::Hex(0xc9654a));
    for (const float floor : {4.9F, 7.9F}) {
        AddBalcony(scenery, floor, kWidth + 0.6F);
        for (const float x : Row(7, 2.7F))
            scenery.AddLamp(Panel({x, floor + 0.4F, kFront - 0.1F}, {1.4F, 1.9F}), kWindowGlass,
                            kWindowLight);
    }
    // Eight columns at the spacing of the seven windows fall midway between them and outside the
    // last ones, at 9.45 m either side. They stand in line with the balcony rails.
    for (const float x : Row(8, 2.7F)) scenery.Add(Block({x, 0, kFront - 1.1F}, {0.22F, 11, 0.22F}), kPaint);
    scenery.Add(Block({0, 10.8F, kFront + 4.5F}, {kWidth + 1.4F, 0.35F, 12}), kPaint);
    scenery.Add(HipRoof({0, 11.15F, kFront + 4.5F}, {kWidth + 1.8F, 3.2F, 12.4F}, 14), kRoofGreen);

    const Vec3 tower{0, 11.2F, kFront + 2};
    scenery.Add(Block(tower, {3.7F, 5.4F, 3.7F}), kPaint);
    scenery.Add(Block(tower + kUp * 5.2F, {4.3F, 0.35F, 4.3F}), kPaint);
    scenery.Add(HipRoof(tower + kUp * 5.55F, {4.5F, 3.3F, 4.5F}), kRoofGreen);
    scenery.AddPennant(tower + kUp * 8.6F, 2.6F, kFlagRed);
    // The tower's face is 1.85 m in front of its centre, so 1.95 puts the clock 0.1 m clear of the
    // wall.
    AddClock(scenery, tower + Vec3{0, 3.2F, -1.95F}, 1.45F);
}

void AddCastle(Scenery& scenery) {
    constexpr float kKeep = 135;
    const StandStyle& stands = scenery.style.ground.stands;
    AddBattlements(scenery, {0, 0, kFront + 3}, {15.4F, 8.6F, 6});
    for (const float x : Row(5, 2.8F))
        scenery.AddLamp(Archway({x, 5.5F, kFront - 0.1F}, {1.2F, 2}), kWindowGlass, kWindowLight);

    scenery.Add(Turned({0, 0, kKeep + 8}, {{36, 0}, {29, 11}, {20, 15}, {0, 17}}, 14), Color::Hex(0x569c4a));
    // The walls start at 8 m, below the hill's surface where they stand, so the slope leaves no
    // gap under them.
    AddBattlements(scenery, {0, 8, kKeep - 8}, {33, 14, 2});
    AddBattlements(scenery, {0, 8, kKeep + 2}, {13.2F, 25, 12});
    // This turret starts inside the keep, whose top is at 33 m, and shows only above it: its walls
    // end at 37 m.
    AddTurret(scenery, {2.5F, 20, kKeep + 6}, 2.2F, 17);
    for (const float side : {-1.0F, 1.0F}) {
        AddTurret(scenery, {side * 17.5F, 6, kKeep - 9}, 2.8F, 19.5F);
        AddTurret(scenery, {side * 7.6F, 12, kKeep - 4}, 1.7F, 19);
        // An arch turned upside down makes a hanging banner. Mirroring takes its foot from -20 to
        // 20 and its tip from -15 to 15, and the move then lifts both by 0.6 m and brings the
        // banner out in front of the wall.
        scenery.Add(Archway({side * 8.5F, -20, 0}, {2.2F, 5}).Scale({1, -1, 1}).Move({0, 0.6F, kKeep - 9.7F}),
                    stands.trim);
    }
    scenery.Add(Archway({0, 14, kKeep - 9.2F}, {4.4F, 6}), kNavy);
    for (const float x : Row(3, 3.2F))
        scenery.AddLamp(Archway({x, 26.5F, kKeep - 4.2F}, {1.3F, 3.2F}), kNavy, kWindowLight);
}

void AddPalace(Scenery& scenery) {
    const Color shade = scenery.style.ground.stands.wall.Shaded(0.6F);
    scenery.Add(Block({0, 0, kFront + 5}, {23, 11, 10}), kSandstone);
    for (const float floor : {5.3F, 8.2F}) {
        scenery.Add(Block({0, floor - 0.4F, kFront}, {23.6F, 0.3F, 0.8F}), kMarble);
        for (const float x : Row(9, 2.45F)) {
            // Two arches make one framed window: the smaller, darker one lies 0.1 m in front, and
            // the marble shows round its edge.
            scenery.Add(Archway({x, floor, kFront - 0.1F}, {1.8F, 2.3F}), kMarble);
            scenery.AddLamp(Archway({x, floor, kFront - 0.2F}, {1.35F, 2.05F}), shade, kWindowLight);
        }
    }
    scenery.Add(Block({0, 10.8F, kFront + 4.6F}, {24.2F, 0.45F, 11}), kMarble);
    scenery.Add(Block({0, 11, kFront + 5}, {9.4F, 3, 8}), kSandstone);
    for (const float x : Row(5, 1.7F))
        scenery.AddLamp(Archway({x, 11.9F, kFront + 0.9F}, {0.9F, 1.6F}), shade, kWindowLight);
    AddOnionDome(scenery, {0, 14, kFront + 5}, 4.6F);
    for (const float side : {-1.0F, 1.0F}) {
        AddKiosk(scenery, {side * 7.6F, 11.2F, kFront + 2}, 2);
        AddPalaceWing(scenery, {side * 13.2F, 0, kFront + 2}, shade);
    }
}

void AddSkyline(Scenery& scenery) {
    struct Tower {
        Vec3 foot;
        Vec2 size;
        std::uint32_t color;
    };
    constexpr std::array<Tower, 8> kTowers{{
        {{-44, 0, 215}, {16, 52}, 0x6f8fb8},
        {{-29, 0, 245}, {15, 72}, 0x3f78b8},
        {{-15, 0, 205}, {13, 47}, 0xc9b8a6},
        {{-5, 0, 270}, {16, 66}, 0x58a0b4},
        {{24, 0, 250}, {16, 68}, 0x4a669c},
        {{33, 0, 200}, {13, 42}, 0xc48a72},
        {{48, 0, 235}, {16, 58}, 0x5f97c8},
        {{-60, 0, 260}, {18, 44}, 0x8fa2bd},
    }};
    for (const Tower& tower : kTowers)
        AddTowerBlock(scenery, tower.foot, tower.size, Color::Hex(tower.color));

    const Color trim = scenery.style.ground.stands.trim;
    const Vec3 needle{8, 0, 215};
    // The shaft narrows to 1.2 m at 55 m, widens into a pod between 58 and 61 m, and ends in a
    // point at 78 m. The lamp ring added next has a radius of 4.8 m against the pod's 4.6, so it
    // stays outside the surface.
    scenery.Add(Turned(needle, {{2.6F, 0}, {1.2F, 55}, {4.6F, 58}, {4.6F, 61}, {1, 63}, {0, 78}}),
                kPaint.Shaded(scenery.IsNight() ? 2.2F : 1));
    scenery.AddLamp(Turned(needle, {{4.8F, 58.6F}, {4.8F, 60.4F}}), trim, trim.Shaded(1.2F));
    AddGlassHouse(scenery, {0, 5.6F, kFront}, 20, 1);
    // The roof deck of the glass house ends at 8.5 m and the screen's frame begins at 9.1 m, so a
    // change to the one's height must be carried over to the other.
    AddBigScreen(scenery, {0, 9.6F, kFront + 3});
}

void AddHarbourWheel(Scenery& scenery) {
    AddGlassHouse(scenery, {0, 5.6F, kFront}, 16, 1);
    const Color trim = scenery.style.ground.stands.trim;
    // The strip runs along the front of the roof deck, which is 16 + 1.4 = 17.4 m wide and spans
    // heights 7.9 to 8.5. The deck juts 1.1 m past the glass, so 1.25 keeps the strip just ahead
    // of it.
    scenery.AddLamp(Panel({0, 8.05F, kFront - 1.25F}, {17.4F, 0.3F}), trim, trim.Shaded(1.2F));
    AddWheel(scenery, {-3, 27, 135}, 14.5F);
    AddLighthouse(scenery, {21, 0, 160});
}

Mesh MakeBowlersEnd(const VenueStyle& style) {
    Scenery scenery(style);
    AddSightScreen(scenery);
    style.ground.landmark(scenery);
    return scenery.Take();
}

Mesh MakeStrikersEnd(const VenueStyle& style) {
    Scenery scenery(style);
    scenery.bearing = 180;
    AddSightScreen(scenery);
    AddGlassHouse(scenery, {0, 6, kFront}, 20, 2);
    // The panel stands from 11 to 15.6 m, its foot hidden in the roof deck at 11.2, and the
    // pennants rise from its top edge.
    scenery.Add(Block({0, 11, kWallRadius + 3.5F}, {19, 4.6F, 1}), style.ground.stands.frame);
    for (const float x : Row(3, 8.6F))
        scenery.AddPennant({x, 15.6F, kWallRadius + 3.5F}, 3, style.ground.stands.trim);
    return scenery.Take();
}

} // namespace dm::art
