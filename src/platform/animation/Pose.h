#pragma once

#include "platform/scene/Math.h"

#include <array>
#include <cstddef>

namespace dm {

/// Indices into the paired members of a Pose.
inline constexpr std::size_t kLeftSide = 0;
inline constexpr std::size_t kRightSide = 1;
inline constexpr std::array kSides{kLeftSide, kRightSide};

/// -1 for the left side and 1 for the right: the sign of x on that side of a figure.
constexpr float SideSign(std::size_t side) {
    return side == kLeftSide ? -1.0F : 1.0F;
}

struct FootPose {
    Vec3 position{0}; ///< The ball of the foot; the ankle when `airborne` is 1.
    float yaw = 0;
    float heelLift = 0;
    float airborne = 0; ///< At 1 the foot hangs from the shin, toes pointed.
};

struct HandPose {
    Vec3 wrist{0};
    Vec3 palm{0};   ///< Where the palm faces; zero leaves the hand in line with the forearm.
    float grip = 0; ///< At 1 the hand is on the bat, and `wrist` and `palm` do not count.
};

/// From 0, flat, to 1, a fist.
struct FingerPose {
    float curl = 0.3F;
    float indexCurl = 0.3F;
};

struct BatPose {
    Vec3 grip{0.28F, 0.88F, 0.1F}; ///< Where the top hand closes on the handle.
    Vec3 toe{0, -0.7F, 0.7F};      ///< The direction from the grip to the toe.
    Vec3 face{0, 0.7F, 0.7F};      ///< The direction in which the face looks.
    float placed = 0;              ///< At 0 the bat is simply carried in the right hand.
    float leftHanded = 0;          ///< At 1 the right hand is the top hand.
};

/// The point at which a stroke meets the ball as authored; the aim solver moves it to its target.
struct AimPose {
    Vec3 point{0.3F, 0.7F, 0.8F};
    float placed = 0;
};

/// A figure's attitude as a handful of targets, which blend number by number and are then solved into bones.
/// Positions are metres in the figure's own space (x to his right, y up, z forward); angles are degrees of
/// yaw (z towards x), pitch (forward) and roll (to his right). The default stands at ease.
struct Pose {
    Vec3 hips{0, 0.97F, 0};
    Vec3 hipsAngles{0};
    Vec3 chest{0}; ///< Angles relative to the hips.
    Vec3 look{0};  ///< The head's angles in the figure's space.
    std::array<FootPose, 2> feet{{{{-0.14F, 0, 0.13F}, -10}, {{0.14F, 0, 0.13F}, 10}}};
    std::array<Vec3, 2> knees{Vec3{0}, Vec3{0}}; ///< Where each knee points; zero is over the toes.
    std::array<HandPose, 2> hands{{{{-0.26F, 0.92F, 0.07F}}, {{0.26F, 0.92F, 0.07F}}}};
    std::array<Vec3, 2> elbows{Vec3{0}, Vec3{0}}; ///< Where each elbow points; zero is out and back.
    std::array<FingerPose, 2> fingers{};
    BatPose bat;
    AimPose aim;
};

/// A pose as the plain numbers it is made of, in the order of its members.
using PoseNumbers = std::array<float, sizeof(Pose) / sizeof(float)>;

/// The part of a figure that an animation layer governs.
enum class BodyPart { Whole, Legs, Upper };

Pose Blend(const Pose& from, const Pose& to, float amount);

/// The same pose with left and right exchanged.
Pose Mirrored(const Pose& pose);

/// `base` with one part taken from `layer`. An upper body is carried along to the hips of `base`.
Pose WithPart(const Pose& base, const Pose& layer, BodyPart part);

/// Moves the hands and the bat together.
void ShiftArms(Pose& pose, Vec3 offset);
/// Moves the whole figure, with his bat and its aim.
void ShiftBody(Pose& pose, Vec3 offset);

} // namespace dm
