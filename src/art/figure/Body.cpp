/*
 * Builds a cricketer's body as two skinned meshes, clothes and bare parts, which together make one
 * figure. Each part is lofted or drawn as a tube at its height on the body, given a colour slot,
 * and tied to bones by Rigid or Jointed. Limbs are made for the right side only and doubled by
 * BothSides; the middle parts are added after that. The gear decides which of the two meshes
 * carries the arms and hands, so MakeClothes and MakeBareParts have to be changed together.
 */
#include "art/figure/Body.h"

#include "art/figure/Head.h"
#include "art/figure/Headgear.h"
#include "art/figure/Sculpt.h"
#include "platform/render/Shapes.h"

namespace dm::art {
namespace {

using shapes::Loft;
using shapes::Tube;

// Limbs are modelled round the y axis, for the right side, and then moved out.
constexpr Vec3 kToArm{0.195F, 0, 0};
constexpr Vec3 kToLeg{0.09F, 0, 0};

/// Projects the kit's artwork along z: the front on the left half of the texture, the back on the right.
Vec2 ShirtUv(Vec3 corner, Vec3 centre) {
    constexpr float kWidth = 0.46F;
    constexpr float kTop = 1.56F;
    constexpr float kUnitsPerMetre = 140;
    // The centre of the face picks the half, so its corners all land on the same half; choosing by
    // corner would stretch a face at the side across the whole texture. On the front x = 0 maps to
    // u = 0.25, on the back to 0.75. The shirt is at most 0.212 to a side, inside the 0.23 that
    // each half covers.
    const float across = centre.z > 0 ? 0.5F - corner.x / kWidth : 1.5F + corner.x / kWidth;
    return {across / 2, (kTop - corner.y) * kUnitsPerMetre / 100};
}

Mesh Shirt() {
    // The first ring lies a little above and inside the second, which turns the hem inwards.
    const Mesh shirt = Loft({{0.975F, 0.15F, 0.1F},
                             {0.962F, 0.19F, 0.134F},
                             {1.06F, 0.17F, 0.12F},
                             {1.15F, 0.16F, 0.113F},
                             {1.25F, 0.176F, 0.124F},
                             {1.34F, 0.193F, 0.134F},
                             {1.42F, 0.212F, 0.128F},
                             {1.472F, 0.212F, 0.104F},
                             {1.512F, 0.145F, 0.084F},
                             {1.545F, 0.06F, 0.056F}},
                            16, 2.5F);
    // Bones run from top to bottom with one joint height between neighbours: chest above 1.27,
    // spine down to 1.1, then pelvis. The last value sets how softly they blend.
    return Jointed(MappedByFace(shirt, ShirtUv), {Bone::Chest, Bone::Spine, Bone::Pelvis}, {1.27F, 1.1F},
                   0.085F);
}

/// Open at the throat, where its points drop onto the chest.
Mesh Collar() {
    const Mesh collar = shapes::Surface(12, 2, [](float u, float v) {
        // The sweep goes the long way round from 348 to 12 degrees and leaves a gap of 24 degrees
        // at the front.
        const float angle = Radians(Lerp(348.0F, 12.0F, u));
        const float front = std::max(0.0F, std::cos(angle));
        const float radius = Profile({{0, 0.058F}, {0.5F, 0.076F}, {1, 0.104F}}, v);
        // The collar rises to a fold halfway and then falls. `front` is near 1 only beside the
        // gap, where the outer edge drops from 1.518 to about 1.47 and forms the points.
        const float height =
            Profile({{0, 1.56F}, {0.5F, 1.572F}, {1, 1.518F}}, v) - front * front * (0.03F + 0.02F * v);
        return Vec3{radius * std::sin(angle), height, (radius + front * 0.016F * v) * std::cos(angle)};
    });
    return Rigid(Colored(collar, KitSlot::Trim), Bone::Chest);
}

Mesh Seat() {
    const Mesh seat = Loft({{0.86F, 0, 0, -0.03F},
                            {0.865F, 0.08F, 0.055F, -0.03F},
                            {0.9F, 0.15F, 0.088F, -0.02F},
                            {0.95F, 0.172F, 0.112F, -0.005F},
                            {1.04F, 0.14F, 0.1F}},
                           12, 2.4F);
    // The seat continues up inside the shirt, whose hem is at 0.962, so no gap opens when the
    // waist bends; the shading darkens it towards that hem.
    return Rigid(Shaded(Colored(seat, KitSlot::Trousers), {{0.9F, 0.92F}, {0.96F, 0.8F}}), Bone::Pelvis);
}

/// Rigid, with a dome round the shoulder joint, so that a raised arm never collapses.
Mesh Sleeve() {
    const Mesh sleeve = Loft({{1.494F, 0, 0},
                              {1.486F, 0.036F, 0.042F},
                              {1.46F, 0.062F, 0.068F},
                              {1.42F, 0.071F, 0.077F},
                              {1.275F, 0.064F, 0.069F},
                              {1.25F, 0.063F, 0.068F},
                              {1.25F, 0.04F, 0.045F}},
                             10);
    const auto uv = [](Vec3, Vec3 centre) {
        // Faces centred below 1.275 form the band at the end of the sleeve and take the trim
        // colour.
        return SwatchUv(centre.y < 1.275F ? KitSlot::Trim : KitSlot::Sleeve);
    };
    return Rigid(MappedByFace(sleeve, uv), Bone::UpperArmR).Move(kToArm);
}

Mesh Arm() {
    const Mesh arm = Loft({{1.29F, 0.05F, 0.055F},
                           {1.23F, 0.055F, 0.061F},
                           {1.18F, 0.051F, 0.056F},
                           {1.145F, 0.049F, 0.054F},
                           {1.11F, 0.051F, 0.055F},
                           {1.06F, 0.053F, 0.055F},
                           {0.97F, 0.041F, 0.043F},
                           {0.885F, 0.029F, 0.031F},
                           {0.868F, 0, 0}},
                          8);
    // The arm begins at 1.29, inside the sleeve that ends at 1.25, and is darkened there as if in
    // its shadow. It bends at the elbow, 1.145.
    return Jointed(Shaded(arm, {{1.22F, 1}, {1.27F, 0.75F}}), {Bone::UpperArmR, Bone::ForearmR}, {1.145F},
                   0.05F)
        .Move(kToArm);
}

/// `bulk` thickens it into a glove.
template <class Slot>
Mesh Hand(float bulk, Slot back, Slot fingers) {
    // The slot type is a template parameter because the same hand goes into the clothes with a
    // KitSlot and into the bare parts with a SkinSlot.
    const Mesh palm = Loft({{0.905F, 0, 0},
                            {0.89F, 0.024F, 0.028F},
                            {0.84F, 0.022F, 0.044F},
                            {0.795F, 0.019F, 0.047F},
                            {0.778F, 0, 0}},
                           8, 2.6F);
    Mesh hand = Rigid(Colored(palm, back), Bone::HandR);
    hand.Add(
        Rigid(Colored(Tube({{-0.006F, 0.862F, 0.022F}, {-0.018F, 0.825F, 0.054F}, {-0.034F, 0.788F, 0.058F}},
                           0.0135F, 5),
                      fingers),
              Bone::HandR));
    // Each entry holds a finger's place across the palm and the height of its tip.
    for (const Vec2 finger :
         {Vec2{0.034F, 0.706F}, Vec2{0.0115F, 0.698F}, Vec2{-0.0115F, 0.704F}, Vec2{-0.034F, 0.718F}}) {
        const float z = finger.x;
        const Mesh tube = Colored(
            Tube({{0, 0.8F, z}, {0, 0.745F, z * 1.06F}, {0, finger.y, z * 1.1F}}, 0.0122F, 5), fingers);
        // Only the first entry, at 0.034, passes this test. The index finger has bones of its own
        // and can move alone, while the other three share a pair.
        const bool isIndex = z > 0.03F;
        hand.Add(Jointed(
            tube, {isIndex ? Bone::IndexR : Bone::FingersR, isIndex ? Bone::IndexTipR : Bone::FingerTipsR},
            {0.745F}, 0.01F));
    }
    // A bulk of 1.22 makes the hand about 1.49 times as thick and 1.22 times as broad, with its
    // length unchanged. Scaling comes before the move, or it would also push the hand away from
    // the arm.
    return hand.Scale({bulk * bulk, 1, bulk}).Move(kToArm);
}

Mesh Cuff(KitSlot slot, float top) {
    // Two rings at the same height make a lip round the open end, which gives the cuff some
    // thickness.
    const Mesh cuff =
        Loft({{top, 0.03F, 0.03F}, {top, 0.05F, 0.052F}, {0.885F, 0.043F, 0.046F}, {0.872F, 0, 0}}, 8);
    return Rigid(Colored(cuff, slot), Bone::ForearmR).Move(kToArm);
}

Mesh Leg(bool striped) {
    constexpr int kSides = 10;
    const std::vector<shapes::Ring> rings{
        {1.02F, 0, 0},           {0.99F, 0.056F, 0.066F}, {0.93F, 0.088F, 0.098F}, {0.83F, 0.099F, 0.11F},
        {0.7F, 0.091F, 0.1F},    {0.57F, 0.076F, 0.083F}, {0.51F, 0.072F, 0.078F}, {0.45F, 0.069F, 0.076F},
        {0.36F, 0.071F, 0.081F}, {0.22F, 0.06F, 0.066F},  {0.1F, 0.056F, 0.062F},  {0.1F, 0, 0}};
    Mesh leg = Shaded(Colored(Loft(rings, kSides), KitSlot::Trousers), {{0.85F, 1}, {0.97F, 0.82F}});
    if (striped) {
        // Ten sides leave a flat facet on the outside of the leg for the stripe to lie on.
        const float facet = std::cos(kPi / kSides);
        constexpr int kRows = 8;
        constexpr std::size_t kTopRing = 2; // the stripe starts below the waistband
        leg.Add(Colored(
            shapes::Surface(
                1, kRows,
                [&](float u, float v) {
                    // The stripe has a row for each ring from index 2 to 10, so it bends exactly
                    // where the leg's outline does. If rings are added or removed, `kRows` must
                    // change with them and must stop before the closing ring.
                    const shapes::Ring& ring = rings[kTopRing + std::size_t(RoundToInt(v * kRows))];
                    return Vec3{ring.halfWidth * facet + 0.002F, ring.height, Lerp(-0.013F, 0.013F, u)};
                }),
            KitSlot::Trim));
    }
    // The stripe is already part of the mesh here, so it gets the same knee blend as the trousers
    // and stays on them when the leg bends.
    return Jointed(leg, {Bone::ThighR, Bone::ShinR}, {0.51F}, 0.07F).Move(kToLeg);
}

Mesh Shoe() {
    // The fourth value shifts a ring along z: the sole reaches forward of the ankle, and the shift
    // shrinks to nothing at the top, where the shoe meets the leg.
    const Mesh shoe = Loft({{0, 0, 0, 0.065F},
                            {0, 0.052F, 0.136F, 0.065F},
                            {0.018F, 0.056F, 0.141F, 0.065F},
                            {0.048F, 0.053F, 0.133F, 0.06F},
                            {0.075F, 0.048F, 0.095F, 0.027F},
                            {0.125F, 0.042F, 0.052F}},
                           10, 2.6F);
    const auto uv = [](Vec3, Vec3 centre) {
        // The faces of the sole, up to 0.018, take the accent colour and the upper is white.
        return SwatchUv(centre.y < 0.018F ? KitSlot::Accent : KitSlot::White);
    };
    return Rigid(MappedByFace(shoe, uv), Bone::FootR).Move(kToLeg);
}

/// A ribbed shell with three rolls at the knee; its edges turn in to the leg, so it needs no inside.
Mesh Pad() {
    struct Row {
        float height;
        float radius;
        bool ribbed;
        float shade = 1;
    };
    constexpr std::array<Row, 14> kRows{{{0.71F, 0.06F, false, 0.6F},
                                         {0.73F, 0.112F, true},
                                         {0.64F, 0.12F, true},
                                         {0.605F, 0.108F, false, 0.6F},
                                         {0.58F, 0.125F, false},
                                         {0.55F, 0.111F, false, 0.65F},
                                         {0.52F, 0.127F, false},
                                         {0.49F, 0.109F, false, 0.65F},
                                         {0.46F, 0.12F, false},
                                         {0.43F, 0.102F, false, 0.6F},
                                         {0.39F, 0.11F, true},
                                         {0.25F, 0.1F, true},
                                         {0.105F, 0.092F, true},
                                         {0.11F, 0.04F, false, 0.6F}}};
    constexpr int kColumns = 16;
    const auto isGroove = [](const Row& row, int column) { return row.ribbed && column % 2 == 0; };
    // One surface row for each entry of `kRows`, so v times 13 rounds back to the entry's index
    // and the outline is met exactly.
    Mesh pad = shapes::Surface(kColumns, kRows.size() - 1, [&](float u, float v) {
        const Row& row = kRows[std::size_t(RoundToInt(v * (kRows.size() - 1)))];
        const int column = RoundToInt(u * kColumns);
        // Columns are 17.5 degrees apart, so column 1 falls at 122.5 and is clamped to the same
        // 122 as column 0. As the next line halves the radius of the outermost columns, the edge
        // runs straight in towards the leg.
        const float angle = Radians(Clamp(Lerp(140.0F, -140.0F, u), -122, 122));
        const float radius = row.radius * (column % kColumns == 0 ? 0.5F : isGroove(row, column) ? 0.92F : 1);
        return Vec3{radius * std::sin(angle) * 0.9F, row.height, radius * std::cos(angle) + 0.005F};
    });
    for (std::size_t i = 0; i < pad.vertices.size(); ++i) {
        // Relies on Surface storing vertices row by row with 17 to a row: vertex 35 is row 2,
        // column 1. Grooves are darkened here as well as sunk, to make the ribs stand out.
        const Row& row = kRows[i / (kColumns + 1)];
        pad.vertices[i].color = kWhite.Shaded(isGroove(row, int(i % (kColumns + 1))) ? 0.72F : row.shade);
    }
    pad = Jointed(Colored(pad, KitSlot::Pads), {Bone::ThighR, Bone::ShinR}, {0.52F}, 0.085F);
    // Weights below 0.15 are raised to it and larger ones are kept. This has to follow Jointed,
    // which sets the weights, and come before the straps, which stay rigid on the shin.
    for (Vertex& vertex : pad.vertices) vertex.secondBoneWeight = std::max(vertex.secondBoneWeight, 0.15F);
    // Half width, height and half depth of each strap, a few millimetres larger than the leg at
    // that height.
    for (const Vec3 strap : {Vec3{0.074F, 0.36F, 0.085F}, Vec3{0.063F, 0.2F, 0.07F}}) {
        const Mesh band =
            Loft({{strap.y + 0.02F, strap.x, strap.z}, {strap.y - 0.02F, strap.x, strap.z}}, 10);
        pad.Add(Rigid(Colored(band, KitSlot::White), Bone::ShinR));
    }
    return pad.Move(kToLeg);
}

Mesh Neck() {
    const Mesh neck = Loft({{1.64F, 0.058F, 0.06F},
                            {1.56F, 0.056F, 0.058F},
                            {1.52F, 0.06F, 0.064F, 0.004F},
                            {1.47F, 0.06F, 0.07F, 0.03F}},
                           10);
    // The neck runs up into the head and down into the chest, so its ends stay hidden as the head
    // turns; it darkens towards the chin.
    return Jointed(Shaded(Colored(neck, SkinSlot::Skin), {{1.52F, 0.92F}, {1.6F, 0.75F}}),
                   {Bone::Head, Bone::Neck, Bone::Chest}, {1.6F, 1.53F}, 0.03F);
}

} // namespace

Mesh MakeClothes(Gear gear) {
    // Everything in `side` is doubled, so only parts that exist on the left and the right belong
    // in it.
    Mesh side = Sleeve().Add(Leg(gear != Gear::Umpire)).Add(Shoe());
    if (gear == Gear::Batsman)
        side.Add(Pad()).Add(Hand(1.22F, KitSlot::White, KitSlot::White)).Add(Cuff(KitSlot::Trim, 0.935F));
    if (gear == Gear::Keeper) side.Add(Pad()).Add(Cuff(KitSlot::White, 0.96F));
    // An umpire's sleeves are long: the whole arm is coloured as sleeve here, and MakeBareParts
    // leaves it out.
    if (gear == Gear::Umpire) side.Add(Colored(Arm(), KitSlot::Sleeve));
    return Welded(BothSides(side).Add(Shirt()).Add(Collar()).Add(Seat()).Add(MakeHeadgear(gear)));
}

// Supplies the arms and hands that MakeClothes does not. A batsman's hands are left out because
// his gloves are part of the clothes, while a keeper's gloves are made here with the glove slots
// of the skin texture.
Mesh MakeBareParts(Gear gear) {
    Mesh side;
    if (gear != Gear::Umpire) side.Add(Colored(Arm(), SkinSlot::Skin));
    if (gear == Gear::Keeper)
        side.Add(Hand(1.42F, SkinSlot::Glove, SkinSlot::GloveFingers));
    else if (gear != Gear::Batsman)
        side.Add(Hand(1, SkinSlot::Skin, SkinSlot::Skin));
    return Welded(BothSides(side).Add(Neck()).Add(MakeHead(gear == Gear::Bowler)));
}

} // namespace dm::art
