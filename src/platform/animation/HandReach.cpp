#include "platform/animation/HandReach.h"

#include "platform/animation/Rig.h"
#include "platform/scene/Clock.h"
#include "platform/scene/SceneObject.h"

namespace dm {
namespace {

constexpr float kSolverEaseSeconds = 0.12F;
constexpr Vec3 kChestFront{0, 1.2F, 0.3F};
constexpr float kArmReach = 0.55F; // metres from the chest that the arms manage alone
constexpr float kMostLean = 0.28F; // metres that the hips move to help
constexpr float kLowestHips = 0.45F;
constexpr float kTiltPerMetre = 70;    // degrees that the chest tips for each metre the hips move
constexpr float kHandsApart = 0.065F;  // from the target to each wrist
constexpr float kNearestFront = 0.28F; // a target behind him is met this far in front of the hips

Vec3 ChestCentre(const Pose& pose) {
    return pose.hips + PoseRotation(pose.hipsAngles + pose.chest * 0.5F) * kUp * 0.43F;
}

/// Moves the trunk towards a target that the arms alone would miss. The feet stay, so the hips never rise.
void Lean(Pose& pose, Vec3 target, float weight) {
    const Vec3 toTarget = target - ChestCentre(pose);
    const Vec3 wanted = Normalized(toTarget) * Clamp(Length(toTarget) - kArmReach, 0, kMostLean) * weight;
    const float drop =
        Clamp(Length(Flat(wanted)) * 0.4F - wanted.y, 0, std::max(0.0F, pose.hips.y - kLowestHips));
    const Vec3 shift = Flat(wanted) * 0.6F - kUp * drop;
    pose.hips += shift;
    pose.chest += Vec3{0, wanted.z + drop * 0.5F, wanted.x} * kTiltPerMetre;
    ShiftArms(pose, shift);
}

} // namespace

bool HandReach::StartReach(Hand hand, ReachTarget& target, bool interrupt) {
    if (!targetTag.empty() && !target.Object().HasTag(targetTag)) return false;
    if (!interrupt && IsReaching(hand)) return false;
    Reach& reach = reaches[static_cast<std::size_t>(hand)];
    // A hand that is already out carries on from where it is.
    reach = {target, target.Object().Position(), Extension(reach) * target.arriveSeconds};
    return true;
}

bool HandReach::IsReaching(Hand hand) const {
    return static_cast<bool>(reaches[static_cast<std::size_t>(hand)].target);
}

void HandReach::AnimationStep() {
    const float seconds = FrameTime();
    solverWeight = MoveTowards(solverWeight, iterations > 0 ? 1.0F : 0.0F, seconds / kSolverEaseSeconds);
    for (Reach& reach : reaches)
        if (reach.target) AdvanceReach(reach, seconds);
}

void HandReach::Disable() {
    reaches = {};
}

void HandReach::AdvanceReach(Reach& reach, float seconds) {
    const ReachTarget& target = *reach.target;
    if (reach.time <= target.arriveSeconds) reach.worldPoint = target.Object().Position();
    reach.time += seconds;
    if (carried && carried->IsActive())
        carried->SetPosition(Lerp(Object().LocalToWorld(kChestFront), reach.worldPoint, Extension(reach)));
    if (reach.time >= target.arriveSeconds + target.holdSeconds + target.returnSeconds) reach = {};
}

float HandReach::Extension(const Reach& reach) {
    if (!reach.target) return 0;
    const ReachTarget& target = *reach.target;
    if (reach.time < target.arriveSeconds) return reach.time / target.arriveSeconds;
    const float returning = reach.time - target.arriveSeconds - target.holdSeconds;
    return returning <= 0 ? 1 : Clamp01(1 - returning / target.returnSeconds);
}

void HandReach::Adjust(Pose& pose) {
    std::array<Vec3, 2> points{};
    std::array<float, 2> weights{};
    for (const std::size_t side : kSides) {
        weights[side] = glm::smoothstep(0.0F, 1.0F, Extension(reaches[side])) * solverWeight;
        points[side] = Object().WorldToLocal(reaches[side].worldPoint);
        points[side].y = std::max(points[side].y, kHandsApart * 2);
        points[side].z = std::max(points[side].z, pose.hips.z + kNearestFront);
    }
    const std::size_t leading = weights[kLeftSide] > weights[kRightSide] ? kLeftSide : kRightSide;
    if (weights[leading] == 0) return;
    Lean(pose, points[leading], weights[leading]);
    for (const std::size_t side : kSides) {
        const Vec3 wrist = points[side] + kRight * SideSign(side) * kHandsApart;
        const Vec3 chest = ChestCentre(pose);
        pose.hands[side].wrist =
            Lerp(pose.hands[side].wrist, chest + ClampLength(wrist - chest, kArmReach * 1.2F), weights[side]);
    }
}

} // namespace dm
