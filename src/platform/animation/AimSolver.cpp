/*
 * Bends a finished pose towards a target, working in the figure's own space. The arms and hips
 * move first and the head turns second, because the line of sight is measured from the hips where
 * the stroke has left them.
 */
#include "platform/animation/AimSolver.h"

#include "platform/scene/SceneObject.h"

namespace dm {
namespace {

constexpr float kEyesAboveHips = 0.65F;
constexpr float kMostHeadTurn = 45;    // degrees
constexpr float kChestShare = 0.2F;    // of the head's turn
constexpr float kMostArmShift = 0.45F; // metres
constexpr float kHipsShare = 0.35F;    // of the arms' shift
constexpr float kMostHipsRise = 0.03F; // any more would lift the feet

void TurnToward(Pose& pose, Vec3 point, float weight) {
    const Vec3 sight = point - pose.hips - kUp * kEyesAboveHips;
    const auto turn = [&](float from, float radians) {
        // A difference of 80 degrees is cut to 45, and at weight 0.5 becomes 22.5; for yaw the
        // chest then turns by a fifth of that, 4.5.
        return Clamp(AngleDifference(from, Degrees(radians)), -kMostHeadTurn, kMostHeadTurn) * weight;
    };
    const float yaw = turn(pose.look.x, std::atan2(sight.x, sight.z));
    const float pitch = turn(pose.look.y, std::atan2(-sight.y, Length(Flat(sight))));
    pose.look += Vec3{yaw, pitch * 0.6F, 0};
    pose.chest.x += yaw * kChestShare;
}

void MoveStroke(Pose& pose, Vec3 point, float weight) {
    const Vec3 shift = ClampLength(point - pose.aim.point, kMostArmShift) * weight;
    const Vec3 hipsShift = shift * kHipsShare;
    ShiftArms(pose, shift);
    // The hips also sink as they move sideways: a level shift of 0.45 m carries them 0.1575 m
    // across and about 0.047 m down.
    pose.hips +=
        Vec3{hipsShift.x, std::min(hipsShift.y, kMostHipsRise) - Length(Flat(hipsShift)) * 0.3F, hipsShift.z};
}

} // namespace

void AimSolver::Adjust(Pose& pose) {
    if (!target || weight <= 0) return;
    const Vec3 point = Object().WorldToLocal(target->Position());
    MoveStroke(pose, point, Clamp01(weight) * pose.aim.placed);
    TurnToward(pose, point, Clamp01(weight));
}

} // namespace dm
