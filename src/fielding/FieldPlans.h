#pragma once

#include "platform/scene/Math.h"

#include <array>
#include <string_view>

namespace dm {

inline constexpr int kFieldPlanCount = 16;
inline constexpr int kFielderSlots = 10;
inline constexpr int kKeeperSlot = 6;
inline constexpr int kGapZones = 3;

/// Where one fielder stands in a plan, in metres, and the yaw he faces, in degrees.
struct FieldSpot {
    float x = 0;
    float z = 0;
    float yaw = 0;
    bool deep = false; ///< Moves out with the rope on a larger ground.
};

/// The two slots that a zone sends after the ball.
using SlotPair = std::array<int, 2>;

/// An upright capsule standing in a gap of the field, and the fielders who cover that gap.
struct GapSpot {
    float x = 0;
    float z = 0;
    float radius = 0;
    float height = 0;
    float centreHeight = 0;
    SlotPair slots{};
};

/// One of the sixteen fields a captain can set: plain data, read by `FieldPlacings` and by the radar.
struct FieldPlan {
    static constexpr int kNobody = -1;

    std::array<FieldSpot, kFielderSlots> spots{};
    std::array<GapSpot, kGapZones> gaps{};
    SlotPair slips{kNobody, kNobody};
    int closeCatcher = kNobody;
    SlotPair edgeRight{}; ///< Cover the positive-x side of the pitch.
    SlotPair edgeLeft{};
    int top = 0; ///< Backs up the bowler.
    std::string_view logLine;

    /// A slot's place on the ground, with deep fielders moved outward by `deepOffset` on both axes.
    Vec3 Position(int slot, float deepOffset = 0) const;
};

/// The plan numbered 0 to 15.
const FieldPlan& FieldPlanAt(int number);

/// How far the deep fielders move out, in metres, on a ground of this radius.
float DeepFieldOffset(float venueRadius);

} // namespace dm
