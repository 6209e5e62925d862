#include "fielding/FieldPlans.h"

#include <cmath>
#include <utility>

namespace dm {
namespace {

constexpr bool kDeep = true;
constexpr int kNobody = FieldPlan::kNobody;

// The fields for a right-hander. Spots are {x, z, yaw}; gaps are {x, z, radius, height, centre, slots}.
// clang-format off
constexpr FieldPlan kFieldPaceAR{
    .spots = {{{14.69f, 64.2f, -170.9f, kDeep}, {14.708f, 10.188f, -143.3f}, {18.16f, 0.41f, -113.6f},
               {18.98f, -8.91f, -88.9f}, {9.17f, -16.44f, -40.4f}, {6.2f, -20.25f, -23.7f},
               {0.22f, -20.5f, 0}, {-29.4f, -54.1f, 23.1f, kDeep},
               {-18.3f, -8.8f, 89.3f}, {-15.64f, 7.46f, 138.9f}}},
    .gaps = {{{-11.2f, 19.4f, 10, 30, 5, {9, 0}},
              {-6.2f, -14, 7, 21.9f, 5.9f, {8, 7}},
              {3.65f, 14.7f, 5, 21.9f, 5.9f, {1, 0}}}},
    .slips = {4, 5}, .edgeRight = {2, 3}, .edgeLeft = {8, 9}, .top = 9,
    .logLine = "field right"};

constexpr FieldPlan kFieldPaceBR{
    .spots = {{{12.9f, 62.25f, -167.4f, kDeep}, {20, 17.89f, -143.57f}, {25.39f, 1.89f, -115.4f},
               {26.79f, -9.06f, -86.2f}, {-9.1f, 26.85f, 168.2f}, {6.4f, -18.4f, -19.7f},
               {0.22f, -20.5f, 0}, {-16.86f, -38.5f, 28.4f},
               {-62.19f, -8.8f, 89.3f, kDeep}, {-15.64f, 7.46f, 138.9f}}},
    .gaps = {{{6.4f, 20.4f, 10, 30, 5, {4, 0}},
              {-12.7f, -12.2f, 9, 30, 6.2f, {8, 7}},
              {25.6f, -22.8f, 9, 30, 6.2f, {5, 3}}}},
    .slips = {5, kNobody}, .edgeRight = {2, 3}, .edgeLeft = {8, 9}, .top = 9,
    .logLine = "field right"};

constexpr FieldPlan kFieldSpinOAR{
    .spots = {{{21.3f, 62.7f, -165, kDeep}, {9.19f, 0.1f, -133.9f}, {35, -4.9f, -91.5f, kDeep},
               {21.3f, -21, -45.7f}, {-9.14f, 26.85f, 170.2f}, {5.4f, -18.4f, -19.7f},
               {0.22f, -18.65f, 0}, {-17.4f, -27.3f, 42.5f},
               {-64, -8.8f, 89.3f, kDeep}, {-20.3f, 9.3f, 138.9f}}},
    .gaps = {{{14.35f, 13.4f, 10, 30, 5, {1, 0}},
              {-11.3f, -5.7f, 5, 21.89f, 6, {8, 7}},
              {11.18f, -9.37f, 5, 21.89f, 6, {1, 2}}}},
    .slips = {1, 5}, .closeCatcher = 1, .edgeRight = {1, 3}, .edgeLeft = {7, 9}, .top = 1,
    .logLine = "field right"};

constexpr FieldPlan kFieldSpinOBR{
    .spots = {{{25.7f, 56.5f, -164, kDeep}, {22.8f, 12.9f, -133.9f}, {33.2f, -4.9f, -91.5f, kDeep},
               {21.3f, -21, -45.7f}, {-9.14f, 26.85f, 170.2f}, {-47.4f, 41.9f, 134.9f, kDeep},
               {0.22f, -18.65f, 0}, {-33.7f, -33.9f, 42.5f, kDeep},
               {-67.5f, -8, 89.3f, kDeep}, {-20.3f, 3, 138.9f}}},
    .gaps = {{{10.3f, 24.4f, 10, 30, 5, {1, 0}},
              {-11.3f, -5.7f, 5, 21.89f, 6, {8, 7}},
              {9.4f, -11.1f, 5, 21.89f, 6, {1, 3}}}},
    .slips = {kNobody, kNobody}, .edgeRight = {1, 3}, .edgeLeft = {7, 9}, .top = 1,
    .logLine = "field right"};

constexpr FieldPlan kFieldBoundryAR{
    .spots = {{{25.29f, 59.08f, -159, kDeep}, {17.82f, 10.08f, -137.6f}, {62.98f, 12.54f, -106, kDeep},
               {19.8f, -8.91f, -86.2f}, {46.6f, -45, -50, kDeep}, {-27.5f, 58.5f, 161.5f, kDeep},
               {0.22f, -20.5f, 0}, {-14.8f, -26.7f, 28.1f},
               {-64.7f, -7.2f, 89.3f, kDeep}, {-19.98f, 2.47f, 127}}},
    .gaps = {{{-12.7f, 16.9f, 10, 30, 5, {9, 5}},
              {8.6f, -18.94f, 8, 23, 5.9f, {3, 4}},
              {10.8f, 18.82f, 10, 30, 5, {1, 0}}}},
    .slips = {kNobody, kNobody}, .edgeRight = {1, 3}, .edgeLeft = {7, 9}, .top = 9,
    .logLine = "field boundry right"};

constexpr FieldPlan kFieldBoundryBR{
    .spots = {{{13.4f, 63.9f, -168, kDeep}, {14.708f, 10.18f, -141}, {62.8f, 14.5f, -108, kDeep},
               {19.9f, -9.7f, -86.2f}, {37.4f, -52.2f, -43, kDeep}, {-54, 34.4f, 125.5f, kDeep},
               {0.22f, -20.5f, 0}, {-50, -39.2f, 52.1f, kDeep},
               {-24.9f, -6.1f, 91.3f}, {-14.7f, 29.3f, 158}}},
    .gaps = {{{9.3f, 20, 10, 30, 5, {0, 1}},
              {-6.2f, -14.07f, 5.3f, 23, 5.1f, {7, 8}},
              {6.6f, -15.9f, 5.3f, 23, 5.1f, {4, 3}}}},
    .slips = {kNobody, kNobody}, .edgeRight = {1, 3}, .edgeLeft = {8, 9}, .top = 1,
    .logLine = "field boundry right"};

constexpr FieldPlan kFieldSpinLAR{
    .spots = {{{13.6f, 25, -155}, {20.8f, 10.9f, -131.9f}, {23, -6.3f, -91.5f},
               {17.7f, -16, -55.7f}, {-22.2f, 63, 165.2f, kDeep}, {5.4f, -18.4f, -19.7f},
               {0.22f, -18.65f, 0}, {-14.2f, -24.8f, 42.5f},
               {-62.1f, -7.4f, 89.3f, kDeep}, {-19.8f, 7.2f, 136.9f}}},
    .gaps = {{{1.3f, 25.9f, 6, 30, 8, {0, 4}},
              {-13.9f, -11, 5, 21.89f, 6, {8, 7}},
              {10.8f, -9.37f, 5, 21.89f, 6, {3, 2}}}},
    .slips = {5, kNobody}, .edgeRight = {1, 2}, .edgeLeft = {8, 9}, .top = 1,
    .logLine = "field right"};

constexpr FieldPlan kFieldSpinLBR{
    .spots = {{{10.9f, 64, -174, kDeep}, {21.3f, 3.2f, -137.9f}, {47.3f, 43.5f, -138.7f, kDeep},
               {63.5f, -9, -86.2f, kDeep}, {-32.6f, 54.9f, -207, kDeep}, {21.03f, -24.7f, 315.9f},
               {0.22f, -18.65f, 0}, {-23.5f, -22.2f, 49.3f},
               {-63.5f, -7.9f, 89, kDeep}, {-20.4f, 6.2f, 127.3f}}},
    .gaps = {{{-13, 15.8f, 10, 30, 5, {0, 4}},
              {0, -28.4f, 11, 30, 5, {5, 7}},
              {11.8f, 14, 10, 30, 5, {0, 2}}}},
    .slips = {kNobody, kNobody}, .edgeRight = {1, 5}, .edgeLeft = {7, 9}, .top = 1,
    .logLine = "field right"};
// clang-format on

/// The same field for a left-hander. The keeper keeps his place, just outside a right-hander's off stump.
constexpr FieldPlan Mirrored(FieldPlan plan, std::string_view logLine = "field left") {
    for (FieldSpot& spot : plan.spots) {
        spot.x = -spot.x;
        spot.yaw = -spot.yaw;
    }
    for (GapSpot& gap : plan.gaps) {
        gap.x = -gap.x;
    }
    plan.spots[kKeeperSlot].x = -plan.spots[kKeeperSlot].x;
    std::swap(plan.edgeRight, plan.edgeLeft);
    plan.logLine = logLine;
    return plan;
}

constexpr FieldPlan kFieldPaceAL = [] {
    FieldPlan plan = Mirrored(kFieldPaceAR);
    plan.spots[kKeeperSlot].x = -0.22f;
    plan.gaps[1].radius = 5;
    plan.top = 1;
    return plan;
}();

constexpr FieldPlan kFieldPaceBL = [] {
    FieldPlan plan = Mirrored(kFieldPaceBR);
    plan.spots[0].z = 56.25f;
    plan.top = 1;
    return plan;
}();

constexpr FieldPlan kFieldSpinOAL = Mirrored(kFieldSpinOAR);
constexpr FieldPlan kFieldSpinOBL = Mirrored(kFieldSpinOBR);
constexpr FieldPlan kFieldSpinLAL = Mirrored(kFieldSpinLAR);
constexpr FieldPlan kFieldSpinLBL = Mirrored(kFieldSpinLBR);
constexpr FieldPlan kFieldBoundryAL = Mirrored(kFieldBoundryAR, "field boundry Left");
constexpr FieldPlan kFieldBoundryBL = Mirrored(kFieldBoundryBR, "field boundry Left");

// clang-format off
constexpr std::array<FieldPlan, kFieldPlanCount> kPlans{
    kFieldPaceAR,    kFieldPaceBR,    kFieldSpinOAR, kFieldSpinOBR,
    kFieldPaceAL,    kFieldPaceBL,    kFieldSpinOAL, kFieldSpinOBL,
    kFieldBoundryAR, kFieldBoundryBR, kFieldSpinLAR, kFieldSpinLBR,
    kFieldBoundryAL, kFieldBoundryBL, kFieldSpinLAL, kFieldSpinLBL};
// clang-format on

} // namespace

Vec3 FieldPlan::Position(int slot, float deepOffset) const {
    const FieldSpot& spot = spots.at(static_cast<std::size_t>(slot));
    const float offset = spot.deep ? deepOffset : 0;
    return {spot.x + std::copysign(offset, spot.x), 0, spot.z + std::copysign(offset, spot.z)};
}

const FieldPlan& FieldPlanAt(int number) {
    return kPlans.at(static_cast<std::size_t>(number));
}

float DeepFieldOffset(float venueRadius) {
    if (venueRadius >= 75) {
        return 6;
    }
    return venueRadius >= 70 ? 3 : 0;
}

} // namespace dm
