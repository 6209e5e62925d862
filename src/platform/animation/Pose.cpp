/*
 * Blends, mirrors, combines and shifts poses without solving them into bones. Blend treats a pose
 * as a row of floats, while the others work on named members, so a new member of Pose must be
 * considered in each of them.
 */
#include "platform/animation/Pose.h"

#include <bit>
#include <utility>

namespace dm {
namespace {

void MirrorPoint(Vec3& point) {
    point.x = -point.x;
}

// A reflection across x turns yaw and roll round but leaves pitch alone.
void MirrorAngles(Vec3& angles) {
    angles = {-angles.x, angles.y, -angles.z};
}

template <class T>
void SwapSides(std::array<T, 2>& pair) {
    std::swap(pair[kLeftSide], pair[kRightSide]);
}

} // namespace

Pose Blend(const Pose& from, const Pose& to, float amount) {
    auto numbers = std::bit_cast<PoseNumbers>(from);
    const auto goal = std::bit_cast<PoseNumbers>(to);
    // Angles take no shorter way round: halfway from 170 to -170 is 0.
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = Lerp(numbers[i], goal[i], amount);
    return std::bit_cast<Pose>(numbers);
}

Pose Mirrored(const Pose& pose) {
    Pose out = pose;
    for (Vec3* angles : {&out.hipsAngles, &out.chest, &out.look}) MirrorAngles(*angles);
    for (Vec3* point : {&out.hips, &out.bat.grip, &out.bat.toe, &out.bat.face, &out.aim.point})
        MirrorPoint(*point);
    for (const std::size_t side : kSides) {
        out.feet[side].yaw = -out.feet[side].yaw;
        for (Vec3* point : {&out.feet[side].position, &out.knees[side], &out.hands[side].wrist,
                            &out.hands[side].palm, &out.elbows[side]})
            MirrorPoint(*point);
    }
    // Negating x put each limb on the other side, so the pairs must change places as well.
    SwapSides(out.feet);
    SwapSides(out.knees);
    SwapSides(out.hands);
    SwapSides(out.elbows);
    SwapSides(out.fingers);
    out.bat.leftHanded = 1 - out.bat.leftHanded;
    return out;
}

Pose WithPart(const Pose& base, const Pose& layer, BodyPart part) {
    if (part == BodyPart::Whole) return layer;
    const Pose& lower = part == BodyPart::Legs ? layer : base;
    Pose out = part == BodyPart::Legs ? base : layer;
    out.feet = lower.feet;
    out.knees = lower.knees;
    // The hips of `out` are overwritten last, since the steps before need their old values. With a
    // layer's hips at yaw 30 and chest at 10, over a base at 0, the chest becomes 40 and faces as
    // before.
    if (part == BodyPart::Upper) {
        // The chest keeps its own bearing, or the arms would be left reaching round the body.
        out.chest += out.hipsAngles - base.hipsAngles;
        ShiftArms(out, base.hips - out.hips);
        out.aim.point += base.hips - out.hips;
        out.hips = base.hips;
        out.hipsAngles = base.hipsAngles;
    }
    return out;
}

void ShiftArms(Pose& pose, Vec3 offset) {
    pose.bat.grip += offset;
    for (HandPose& hand : pose.hands) hand.wrist += offset;
}

// Knees, elbows, palms and the bat's toe and face are directions, so they stay as they are.
void ShiftBody(Pose& pose, Vec3 offset) {
    ShiftArms(pose, offset);
    pose.hips += offset;
    pose.aim.point += offset;
    for (FootPose& foot : pose.feet) foot.position += offset;
}

} // namespace dm
