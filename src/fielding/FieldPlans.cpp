/*
 * Holds the sixteen fields as compile-time data. Eight are written out for a right-hander, and the
 * other eight are built from them by Mirrored, two with small changes made afterwards, so an edit
 * to a right-hander's field also reaches its left-handed twin. FieldPlanAt looks a field up by its
 * place in kPlans. Position turns a spot into a point on the ground, using the offset that
 * DeepFieldOffset picks for the size of the venue.
 */
#include "fielding/FieldPlans.h"

#include <cmath>
#include <utility>

namespace dm {
namespace {

// Only spots carrying this are pushed outward by Position; the rest keep their marks on every
// ground.
constexpr bool kDeep = true;
constexpr int kNobody = FieldPlan::kNobody;

// The fields for a right-hander. Spots are {x, z, yaw}; gaps are {x, z, radius, height, centre, slots}.
// clang-format off
constexpr FieldPlan FieldPaceAR() {
    // The order of the spots gives the slot numbers used below: slips 4 and 5 are the men at
    // {9.17, -16.44} and {6.2, -20.25}, beside the keeper in slot 6. A field left out, such as
    // closeCatcher, keeps its default of kNobody.
    return {
        .spots = {{{14.69F, 64.2F, -170.9F, kDeep}, {14.708F, 10.188F, -143.3F}, {18.16F, 0.41F, -113.6F},
                   {18.98F, -8.91F, -88.9F}, {9.17F, -16.44F, -40.4F}, {6.2F, -20.25F, -23.7F},
                   {0.22F, -20.5F, 0}, {-29.4F, -54.1F, 23.1F, kDeep},
                   {-18.3F, -8.8F, 89.3F}, {-15.64F, 7.46F, 138.9F}}},
        .gaps = {{{-11.2F, 19.4F, 10, 30, 5, {9, 0}},
                  {-6.2F, -14, 7, 21.9F, 5.9F, {8, 7}},
                  {3.65F, 14.7F, 5, 21.9F, 5.9F, {1, 0}}}},
        .slips = {4, 5}, .edgeRight = {2, 3}, .edgeLeft = {8, 9}, .top = 9,
        .logLine = "field right"};
}

// The second slip must be spelled out as kNobody, because a bare {5} would fill the other place
// with 0 and make slot 0 a slip.
constexpr FieldPlan FieldPaceBR() {
    return {
        .spots = {{{12.9F, 62.25F, -167.4F, kDeep}, {20, 17.89F, -143.57F}, {25.39F, 1.89F, -115.4F},
                   {26.79F, -9.06F, -86.2F}, {-9.1F, 26.85F, 168.2F}, {6.4F, -18.4F, -19.7F},
                   {0.22F, -20.5F, 0}, {-16.86F, -38.5F, 28.4F},
                   {-62.19F, -8.8F, 89.3F, kDeep}, {-15.64F, 7.46F, 138.9F}}},
        .gaps = {{{6.4F, 20.4F, 10, 30, 5, {4, 0}},
                  {-12.7F, -12.2F, 9, 30, 6.2F, {8, 7}},
                  {25.6F, -22.8F, 9, 30, 6.2F, {5, 3}}}},
        .slips = {5, kNobody}, .edgeRight = {2, 3}, .edgeLeft = {8, 9}, .top = 9,
        .logLine = "field right"};
}

// Slot 1 is slip and close catcher at once, and he also serves two gaps, the right edge and the
// top, so moving his spot affects all of these.
constexpr FieldPlan FieldSpinOAR() {
    return {
        .spots = {{{21.3F, 62.7F, -165, kDeep}, {9.19F, 0.1F, -133.9F}, {35, -4.9F, -91.5F, kDeep},
                   {21.3F, -21, -45.7F}, {-9.14F, 26.85F, 170.2F}, {5.4F, -18.4F, -19.7F},
                   {0.22F, -18.65F, 0}, {-17.4F, -27.3F, 42.5F},
                   {-64, -8.8F, 89.3F, kDeep}, {-20.3F, 9.3F, 138.9F}}},
        .gaps = {{{14.35F, 13.4F, 10, 30, 5, {1, 0}},
                  {-11.3F, -5.7F, 5, 21.89F, 6, {8, 7}},
                  {11.18F, -9.37F, 5, 21.89F, 6, {1, 2}}}},
        .slips = {1, 5}, .closeCatcher = 1, .edgeRight = {1, 3}, .edgeLeft = {7, 9}, .top = 1,
        .logLine = "field right"};
}

// Slot 5, a slip in FieldSpinOAR, goes out deep here, so both slip places are empty.
constexpr FieldPlan FieldSpinOBR() {
    return {
        .spots = {{{25.7F, 56.5F, -164, kDeep}, {22.8F, 12.9F, -133.9F}, {33.2F, -4.9F, -91.5F, kDeep},
                   {21.3F, -21, -45.7F}, {-9.14F, 26.85F, 170.2F}, {-47.4F, 41.9F, 134.9F, kDeep},
                   {0.22F, -18.65F, 0}, {-33.7F, -33.9F, 42.5F, kDeep},
                   {-67.5F, -8, 89.3F, kDeep}, {-20.3F, 3, 138.9F}}},
        .gaps = {{{10.3F, 24.4F, 10, 30, 5, {1, 0}},
                  {-11.3F, -5.7F, 5, 21.89F, 6, {8, 7}},
                  {9.4F, -11.1F, 5, 21.89F, 6, {1, 3}}}},
        .slips = {kNobody, kNobody}, .edgeRight = {1, 3}, .edgeLeft = {7, 9}, .top = 1,
        .logLine = "field right"};
}

constexpr FieldPlan FieldBoundryAR() {
    return {
        .spots = {{{25.29F, 59.08F, -159, kDeep}, {17.82F, 10.08F, -137.6F}, {62.98F, 12.54F, -106, kDeep},
                   {19.8F, -8.91F, -86.2F}, {46.6F, -45, -50, kDeep}, {-27.5F, 58.5F, 161.5F, kDeep},
                   {0.22F, -20.5F, 0}, {-14.8F, -26.7F, 28.1F},
                   {-64.7F, -7.2F, 89.3F, kDeep}, {-19.98F, 2.47F, 127}}},
        .gaps = {{{-12.7F, 16.9F, 10, 30, 5, {9, 5}},
                  {8.6F, -18.94F, 8, 23, 5.9F, {3, 4}},
                  {10.8F, 18.82F, 10, 30, 5, {1, 0}}}},
        .slips = {kNobody, kNobody}, .edgeRight = {1, 3}, .edgeLeft = {7, 9}, .top = 9,
        .logLine = "field boundry right"};
}

// Slot 7 is deep and slot 8 comes in to x -24.9, the reverse of FieldBoundryAR, and the left edge
// is given to 8 and 9 instead of 7 and 9.
constexpr FieldPlan FieldBoundryBR() {
    return {
        .spots = {{{13.4F, 63.9F, -168, kDeep}, {14.708F, 10.18F, -141}, {62.8F, 14.5F, -108, kDeep},
                   {19.9F, -9.7F, -86.2F}, {37.4F, -52.2F, -43, kDeep}, {-54, 34.4F, 125.5F, kDeep},
                   {0.22F, -20.5F, 0}, {-50, -39.2F, 52.1F, kDeep},
                   {-24.9F, -6.1F, 91.3F}, {-14.7F, 29.3F, 158}}},
        .gaps = {{{9.3F, 20, 10, 30, 5, {0, 1}},
                  {-6.2F, -14.07F, 5.3F, 23, 5.1F, {7, 8}},
                  {6.6F, -15.9F, 5.3F, 23, 5.1F, {4, 3}}}},
        .slips = {kNobody, kNobody}, .edgeRight = {1, 3}, .edgeLeft = {8, 9}, .top = 1,
        .logLine = "field boundry right"};
}

// Only slots 4 and 8 are deep, so the other eight stand the same on every ground.
constexpr FieldPlan FieldSpinLAR() {
    return {
        .spots = {{{13.6F, 25, -155}, {20.8F, 10.9F, -131.9F}, {23, -6.3F, -91.5F},
                   {17.7F, -16, -55.7F}, {-22.2F, 63, 165.2F, kDeep}, {5.4F, -18.4F, -19.7F},
                   {0.22F, -18.65F, 0}, {-14.2F, -24.8F, 42.5F},
                   {-62.1F, -7.4F, 89.3F, kDeep}, {-19.8F, 7.2F, 136.9F}}},
        .gaps = {{{1.3F, 25.9F, 6, 30, 8, {0, 4}},
                  {-13.9F, -11, 5, 21.89F, 6, {8, 7}},
                  {10.8F, -9.37F, 5, 21.89F, 6, {3, 2}}}},
        .slips = {5, kNobody}, .edgeRight = {1, 2}, .edgeLeft = {8, 9}, .top = 1,
        .logLine = "field right"};
}

// Yaws may run past half a turn: -207 faces the same way as 153, and 315.9 the same way as -44.1.
// Flipping the sign keeps such pairs equal.
constexpr FieldPlan FieldSpinLBR() {
    return {
        .spots = {{{10.9F, 64, -174, kDeep}, {21.3F, 3.2F, -137.9F}, {47.3F, 43.5F, -138.7F, kDeep},
                   {63.5F, -9, -86.2F, kDeep}, {-32.6F, 54.9F, -207, kDeep}, {21.03F, -24.7F, 315.9F},
                   {0.22F, -18.65F, 0}, {-23.5F, -22.2F, 49.3F},
                   {-63.5F, -7.9F, 89, kDeep}, {-20.4F, 6.2F, 127.3F}}},
        .gaps = {{{-13, 15.8F, 10, 30, 5, {0, 4}},
                  {0, -28.4F, 11, 30, 5, {5, 7}},
                  {11.8F, 14, 10, 30, 5, {0, 2}}}},
        .slips = {kNobody, kNobody}, .edgeRight = {1, 5}, .edgeLeft = {7, 9}, .top = 1,
        .logLine = "field right"};
}
// clang-format on

/// The same field for a left-hander. The keeper keeps his place, just outside a right-hander's off stump.
constexpr FieldPlan Mirrored(FieldPlan plan, std::string_view logLine = "field left") {
    // Reflects the field across x = 0 and leaves z alone: slot 8 of plan 0 goes from {-18.3, -8.8}
    // facing 89.3 to {18.3, -8.8} facing -89.3. The deep flag needs no change, since Position
    // pushes along the sign of x.
    for (FieldSpot& spot : plan.spots) {
        spot.x = -spot.x;
        spot.yaw = -spot.yaw;
    }
    for (GapSpot& gap : plan.gaps) gap.x = -gap.x;
    // The loop has flipped the keeper as well, so a second negation puts his x back to 0.22. His
    // yaw is 0 and needs no repair.
    plan.spots[kKeeperSlot].x = -plan.spots[kKeeperSlot].x;
    // The men who covered the positive side now stand on the negative one, so the pairs change
    // places. Gaps, slips and top keep their slot numbers, because those men moved along with
    // their zones.
    std::swap(plan.edgeRight, plan.edgeLeft);
    plan.logLine = logLine;
    return plan;
}

constexpr FieldPlan FieldPaceAL() {
    FieldPlan plan = Mirrored(FieldPaceAR());
    // Replaces the 0.22 that Mirrored has just restored, so in this field the keeper does change
    // sides. These edits have to follow the Mirrored call, which starts from the right-hander's
    // values.
    plan.spots[kKeeperSlot].x = -0.22F;
    plan.gaps[1].radius = 5;
    plan.top = 1;
    return plan;
}

constexpr FieldPlan FieldPaceBL() {
    FieldPlan plan = Mirrored(FieldPaceBR());
    // Slot 0 starts 6 metres nearer than his 62.25 in FieldPaceBR. He is still deep, so a ground
    // of radius 75 brings him out to 62.25.
    plan.spots[0].z = 56.25F;
    plan.top = 1;
    return plan;
}

constexpr FieldPlan FieldSpinOAL() {
    return Mirrored(FieldSpinOAR());
}

constexpr FieldPlan FieldSpinOBL() {
    return Mirrored(FieldSpinOBR());
}

constexpr FieldPlan FieldSpinLAL() {
    return Mirrored(FieldSpinLAR());
}

constexpr FieldPlan FieldSpinLBL() {
    return Mirrored(FieldSpinLBR());
}

// Needs its own log line, as Mirrored would otherwise write "field left".
constexpr FieldPlan FieldBoundryAL() {
    return Mirrored(FieldBoundryAR(), "field boundry Left");
}

constexpr FieldPlan FieldBoundryBL() {
    return Mirrored(FieldBoundryBR(), "field boundry Left");
}

// clang-format off
constexpr std::array<FieldPlan, kFieldPlanCount> kPlans{
    FieldPaceAR(),    FieldPaceBR(),    FieldSpinOAR(), FieldSpinOBR(),
    FieldPaceAL(),    FieldPaceBL(),    FieldSpinOAL(), FieldSpinOBL(),
    FieldBoundryAR(), FieldBoundryBR(), FieldSpinLAR(), FieldSpinLBR(),
    FieldBoundryAL(), FieldBoundryBL(), FieldSpinLAL(), FieldSpinLBL()};
// clang-format on

} // namespace

Vec3 FieldPlan::Position(int slot, float deepOffset) const {
    const FieldSpot& spot = spots.at(static_cast<std::size_t>(slot));
    const float offset = spot.deep ? deepOffset : 0;
    return {spot.x + std::copysign(offset, spot.x), 0, spot.z + std::copysign(offset, spot.z)};
}

// Numbers 0 to 3 and 8 to 11 are the right-handers' fields, and each has its left-handed twin four
// places on: 2 pairs with 6, and 9 with 13. Reordering kPlans breaks that pairing. A number
// outside 0 to 15 makes at() throw.
const FieldPlan& FieldPlanAt(int number) {
    return kPlans.at(static_cast<std::size_t>(number));
}

// Both limits are inclusive: 75 gives 6, 70 gives 3, and 69.9 gives 0, which leaves the marks as
// written.
float DeepFieldOffset(float venueRadius) {
    if (venueRadius >= 75) return 6;
    return venueRadius >= 70 ? 3 : 0;
}

} // namespace dm
