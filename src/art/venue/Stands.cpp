/*
 * Builds the ring of stands, its crowd slopes and its boards from equal bays, and finds places
 * among the seats. One rule gives the tiers of a bay, and structure, crowd and seats all ask it,
 * so they agree on where the stands are low. Each bay is modelled around bearing 0 and turned into
 * place, which means the scenery's bearing must be set before anything is added. Stands and
 * terraces are produced one sector at a time as separate meshes.
 */
#include "art/venue/Stands.h"

#include "art/venue/Roofs.h"
#include "art/venue/Signs.h"
#include "art/venue/Surroundings.h"

namespace dm::art {
namespace {

/// A slope of seats, from its front to its back as (radius, height).
struct Tier {
    Vec2 front;
    Vec2 back;
};

// Each upper tier starts nearer the field than the one below ends, 91 against 93 and 100 against
// 102, so it overhangs. The heights between them leave room for the boxes and the fascia.
constexpr std::array<Tier, 3> kTiers{{
    {{kWallRadius, 1.9F}, {93, 7.2F}},
    {{91, 10.4F}, {102, 17}},
    {{100, 20.2F}, {109, 25.5F}},
}};
constexpr float kFasciaHeight = 1.2F;
// kBays must be a multiple of kSectors, or the bays left over would belong to no sector.
constexpr int kBaysPerSector = kBays / kSectors;
constexpr int kOpenBays = 2; ///< On either side of each end the stands stay low, to show the landmarks.

/// How many bays lie between this one and the nearer end of the ground.
int BaysFromEnd(int bay) {
    // The ends lie on the borders before bay 0 and before bay kBays / 2. With 12 bays, for
    // example, bays 0, 5, 6 and 11 give 0 and bay 3 gives 2.
    const int inHalf = bay % (kBays / 2);
    return std::min(inHalf, kBays / 2 - 1 - inHalf);
}

bool IsOpen(int bay) {
    // The remainder lets callers ask about the bay after the last one, which is bay 0 again.
    return BaysFromEnd(bay % kBays) < kOpenBays;
}

std::span<const Tier> TiersOf(const VenueStyle& style, int bay) {
    // `tiers` must be from 1 to 3: `first` cannot take more than the table holds, and callers use
    // the front tier without checking.
    return std::span{kTiers}.first(IsOpen(bay) ? 1 : std::size_t(style.ground.stands.tiers));
}

float BearingOf(int bay) {
    // The half puts the bearing at the bay's centre, so bay 0 spans 0 to kBayDegrees.
    return (float(bay) + 0.5F) * kBayDegrees;
}

/// The row of glazed boxes above one tier, and the front of the tier that hangs over them.
void AddBoxes(Scenery& scenery, Vec2 floor, Vec2 overhang) {
    const StandStyle& stands = scenery.style.ground.stands;
    // `floor` is the back of the tier below and `overhang` the front of the one above. Between the
    // first two tiers the lip is at 10.4 - 1.2 = 9.2, which leaves glass 2 m high above the floor
    // at 7.2.
    const Vec2 lip{overhang.x, overhang.y - kFasciaHeight};
    const Vec2 ceiling{floor.x, lip.y};
    Mesh glass = BayBand(floor, ceiling);
    for (Vertex& vertex : glass.vertices) vertex.color = kWhite.Shaded(Lerp(0.7F, 1.05F, vertex.uv.y));
    scenery.AddLamp(glass, kWindowGlass, kWindowLight);
    for (const float degrees : {-3.0F, -1.5F, 0.0F, 1.5F})
        scenery.Add(Panel(Polar(degrees, floor.x - 0.3F, floor.y), {0.16F, lip.y - floor.y}), stands.frame);
    // Runs level towards the field, so it faces down on the boxes.
    scenery.Add(BayBand(ceiling, lip), stands.wall);
    scenery.Add(BayBand(lip, overhang), stands.frame);
    // A strip 0.6 m high, 0.1 m in front of the fascia so that the two do not share a plane.
    scenery.AddLamp(BayBand(lip + Vec2{-0.1F, 0.3F}, overhang + Vec2{-0.1F, -0.3F}), stands.trim,
                    Mix(stands.trim, kWhite, 0.15F).Shaded(1.25F));
}

/// Closes the upper tiers where they stop at an open end.
void AddEndWall(Scenery& scenery, std::span<const Tier> tiers, float degrees) {
    // Starts at 1 because the lowest tier carries on into the open bay.
    for (std::size_t i = 1; i < tiers.size(); ++i) {
        const auto at = [degrees](Vec2 point) { return Polar(degrees, point.x, point.y); };
        const Vec2 rail{0, 0.9F};
        Mesh wall =
            shapes::Polygon({at(tiers[i].front + rail), at(tiers[i].back + rail), at({tiers[i].back.x, 0}),
                             at(tiers[i - 1].back), at(tiers[i].front - Vec2{0, kFasciaHeight})});
        scenery.Add(wall, scenery.style.ground.stands.frame);
        // The same wall facing the other way, so that it shows from both sides.
        scenery.Add(wall.TurnInsideOut(), scenery.style.ground.stands.frame);
        scenery.Add(Beam(at(tiers[i].front), at(tiers[i].back + rail), 0.4F),
                    scenery.style.ground.stands.frame);
    }
}

void AddBay(Scenery& scenery, int bay) {
    const StandStyle& stands = scenery.style.ground.stands;
    const std::span<const Tier> tiers = TiersOf(scenery.style, bay);
    const Vec2 kerb = tiers.front().front - Vec2{0, 0.25F};
    scenery.Add(BayBand({kWallRadius, 0}, kerb), stands.wall);
    scenery.Add(BayBand(kerb, tiers.front().front), stands.frame);
    // Boxes fill each gap between two tiers; a bay with one tier has none.
    for (std::size_t i = 1; i < tiers.size(); ++i) AddBoxes(scenery, tiers[i - 1].back, tiers[i].front);

    // Open bays end in a low rail and return here, so no roof hides the landmark. It also means
    // that bay - 1 below is never negative, as bay 0 is open.
    if (IsOpen(bay)) {
        scenery.Add(BayBand(tiers.back().back, tiers.back().back + Vec2{0, 0.9F}), stands.frame);
        return;
    }
    AddRoof(scenery, tiers.back().back, bay);
    // The roofed bay closes the step beside an open neighbour, on whichever side that is.
    if (IsOpen(bay - 1)) AddEndWall(scenery, tiers, -kBayDegrees / 2);
    if (IsOpen(bay + 1)) AddEndWall(scenery, tiers, kBayDegrees / 2);
}

/// One repeat of the crowd's picture covers two bays, shifted from tier to tier.
Mesh Terrace(const Tier& tier, int shift, bool isRoofed) {
    Mesh slope = BayBand(tier.front, tier.back);
    for (Vertex& vertex : slope.vertices) {
        if (isRoofed && vertex.uv.y == 0) vertex.color = kWhite.Shaded(0.65F);
        // Shifts 0 and 1 show the left and right halves of the picture, and 2 begins it again from
        // u = 1, so the texture must repeat. Neighbouring bays differ by one and join up.
        vertex.uv.x = (vertex.uv.x + float(shift)) / 2;
    }
    return slope;
}

Mesh ShowingBoard(Mesh face, int board) {
    // Squeezes the face's u into one slice of the strip: board 2 gets 0.4 to 0.6. The v range
    // stops short of the picture's top and bottom edges.
    for (Vertex& vertex : face.vertices)
        vertex.uv = {(vertex.uv.x + float(board)) / kBoardKinds, Lerp(0.04F, 0.96F, vertex.uv.y)};
    return face;
}

} // namespace

Mesh MakeStands(const VenueStyle& style, int sector) {
    // The sector number is the seed, so each sector gets its own random sequence and is the same
    // every time.
    Scenery scenery(style, std::uint64_t(sector));
    for (int bay = sector * kBaysPerSector; bay < (sector + 1) * kBaysPerSector; ++bay) {
        scenery.bearing = BearingOf(bay);
        AddBay(scenery, bay);
        // This takes in the open bays as well as every bay of a ground with a single tier.
        if (TiersOf(style, bay).size() == 1) AddTrees(scenery);
    }
    return scenery.Take();
}

Mesh MakeTerraces(const VenueStyle& style, int sector) {
    Scenery scenery(style);
    for (int bay = sector * kBaysPerSector; bay < (sector + 1) * kBaysPerSector; ++bay) {
        scenery.bearing = BearingOf(bay);
        const std::span<const Tier> tiers = TiersOf(style, bay);
        // The tier number is added to the shift so that aisles do not line up from one tier to the
        // next. Only the top tier of a bay that is not open counts as roofed.
        for (std::size_t i = 0; i < tiers.size(); ++i)
            scenery.Add(Terrace(tiers[i], bay + int(i), !IsOpen(bay) && i + 1 == tiers.size()),
                        kWhite.Shaded(1.12F));
    }
    return scenery.Take();
}

Mesh MakeBoards() {
    // The large name board is built at bearing 0 and turned to the opposite end. At 18 by 2.5 it
    // nearly keeps the 400 by 56 shape of its picture.
    Mesh boards =
        ShowingBoard(Panel({0, 12.6F, kWallRadius + 2.8F}, {18, 2.5F}), kNameBoard).Turn({0, 180, 0});
    for (int bay = 0; bay < kBays; ++bay) {
        if (BaysFromEnd(bay) == 0) continue; // The sight screens stand here.
        const Mesh face = BayBand({kBoardRadius, 0}, {kBoardRadius, kBoardHeight});
        boards.Add(ShowingBoard(face, bay % kBoardKinds).Turn({0, BearingOf(bay), 0}));
    }
    return boards;
}

Vec3 SeatAt(const VenueStyle& style, float round, float up) {
    // `round` is a fraction of the full circle, and 1 wraps to bay 0.
    const std::span<const Tier> tiers = TiersOf(style, int(round * kBays));
    // The whole part of `level` picks the tier and the fraction the place on its slope. With three
    // tiers, up = 0.5 gives 1.5, the middle of the second tier. The cap keeps up = 1 in the last
    // tier instead of past the end; `up` must not be negative.
    const float level = std::min(up, 0.999F) * float(tiers.size());
    const Tier& tier = tiers[std::size_t(level)];
    const Vec2 seat = Lerp(tier.front, tier.back, glm::fract(level));
    return Polar(round * 360, seat.x - 1.5F, seat.y);
}

} // namespace dm::art
