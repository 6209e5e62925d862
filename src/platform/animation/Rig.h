#pragma once

#include "platform/animation/Pose.h"

namespace dm {

/// The bones of the one human rig. Each left bone is followed by its right twin.
enum class Bone {
    Pelvis,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    UpperArmR,
    ForearmL,
    ForearmR,
    HandL,
    HandR,
    FingersL,
    FingersR,
    FingerTipsL,
    FingerTipsR,
    IndexL,
    IndexR,
    IndexTipL,
    IndexTipR,
    ThighL,
    ThighR,
    ShinL,
    ShinR,
    FootL,
    FootR,
    Bat,
};

inline constexpr std::size_t kBoneCount = static_cast<std::size_t>(Bone::Bat) + 1;

/// How far the fingers close round a handle.
inline constexpr float kGripCurl = 0.9F;

/// The twin of a left bone on the given side.
constexpr Bone OnSide(Bone leftBone, std::size_t side) {
    return static_cast<Bone>(static_cast<std::size_t>(leftBone) + side);
}

/// Where a bone's joint lies in the bind pose: upright, limbs hanging straight, palms to the thighs, and the
/// bat's grip at the origin with its toe down and its face forward.
Vec3 BindPosition(Bone bone);

/// The middle of what a hand holds, measured from its wrist in the bind pose.
Vec3 HoldOffset(std::size_t side);

/// A joint in the figure's space; `rotation` turns the bone out of its bind pose.
struct Joint {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

/// A pose solved into bones.
struct Skeleton {
    std::array<Joint, kBoneCount> joints;
    std::array<float, 2> handShortfall{}; ///< Metres by which each wrist missed its target.
    std::array<float, 2> footShortfall{};

    Joint& operator[](Bone bone) { return joints[static_cast<std::size_t>(bone)]; }
    const Joint& operator[](Bone bone) const { return joints[static_cast<std::size_t>(bone)]; }
};

/// The rotation for a pose's yaw, pitch and roll.
Quat PoseRotation(Vec3 angles);

/// Bones keep their lengths: a limb points at a target that it cannot reach, and a bat that is out of reach
/// is drawn in to the hands that hold it.
Skeleton Solve(const Pose& pose);

} // namespace dm
