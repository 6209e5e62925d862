#include "platform/animation/Rig.h"

#include "platform/animation/TwoBone.h"

#include <glm/gtc/quaternion.hpp>

namespace dm {
namespace {

constexpr float kUpperArm = 0.29F;
constexpr float kForearm = 0.26F;
constexpr float kThigh = 0.43F;
constexpr float kShin = 0.425F;
constexpr Vec3 kAnkleFromBall{0, 0.085F, -0.14F};
constexpr float kHeelFromBall = 0.2F;
constexpr float kPointedToes = 35;       // degrees, for a foot in the air
constexpr float kShoulderSlide = 0.045F; // metres that a shoulder gives towards a high or far target
constexpr float kMaxWristBend = 65;      // degrees
constexpr float kGripSpacing = 0.115F;   // from the top hand down to the bottom hand
constexpr float kCarriedBatTilt = 38;    // degrees forward from the line of the hand
constexpr float kWristToHandle = 0.075F;
constexpr float kKnuckleCurl = 85; // degrees in a fist
constexpr float kTipCurl = 100;

// Paired bones are listed once, for the right side.
constexpr std::array<Vec3, 5> kTrunk{
    {{0, 0.98F, 0}, {0, 1.10F, 0}, {0, 1.27F, 0}, {0, 1.50F, 0}, {0, 1.58F, 0}}};
constexpr std::array<Vec3, 10> kLimbs{{
    {0.195F, 1.435F, 0},
    {0.195F, 1.145F, 0},
    {0.195F, 0.885F, 0}, // arm
    {0.195F, 0.79F, 0},
    {0.195F, 0.745F, 0},
    {0.195F, 0.79F, 0},
    {0.195F, 0.745F, 0}, // fingers, index finger
    {0.09F, 0.94F, 0},
    {0.09F, 0.51F, 0},
    {0.09F, 0.085F, 0}, // leg
}};

/// The rotation that turns a hanging bone to point `along`, with its x axis towards `hinge`.
Quat Pointing(Vec3 along, Vec3 hinge) {
    const Vec3 y = -UnitOr(along, -kUp);
    const Vec3 x = SquareTo(y, hinge);
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

/// As Pointing, with its z axis towards `front`.
Quat PointingWithFront(Vec3 along, Vec3 front) {
    return Pointing(along, glm::cross(front, along));
}

/// A short `wish` is made up to length with `usual`, so that a pole can blend in from nothing.
Vec3 WithDefault(Vec3 wish, Vec3 usual) {
    return wish + usual * std::max(0.0F, 1 - Length(wish));
}

class Solver {
public:
    explicit Solver(const Pose& poseToSolve) : pose(poseToSolve) {}

    Skeleton Run() {
        SolveTrunk();
        PlaceBat();
        for (const std::size_t side : kSides) {
            SolveLeg(side);
            SolveArm(side);
            CurlFingers(side);
        }
        CarryBat();
        return bones;
    }

private:
    Vec3 JointOn(Bone parent, Bone child) const {
        return bones[parent].position + bones[parent].rotation * (BindPosition(child) - BindPosition(parent));
    }

    void Hang(Bone parent, Bone child, Quat rotation) { bones[child] = {JointOn(parent, child), rotation}; }

    void SolveTrunk() {
        const Quat pelvis = PoseRotation(pose.hipsAngles);
        const Quat chest = pelvis * PoseRotation(pose.chest);
        const Quat head = PoseRotation(pose.look);
        bones[Bone::Pelvis] = {pose.hips, pelvis};
        Hang(Bone::Pelvis, Bone::Spine, Slerp(pelvis, chest, 0.5F));
        Hang(Bone::Spine, Bone::Chest, chest);
        Hang(Bone::Chest, Bone::Neck, Slerp(chest, head, 0.5F));
        Hang(Bone::Neck, Bone::Head, head);
    }

    void SolveLeg(std::size_t side) {
        const FootPose& foot = pose.feet[side];
        const Quat planted = PoseRotation({foot.yaw, foot.heelLift, 0});
        const Vec3 hip = JointOn(Bone::Pelvis, OnSide(Bone::ThighL, side));
        const Vec3 usualKnee =
            Lerp(FromYaw(foot.yaw) * kForward, bones[Bone::Pelvis].rotation * kForward, foot.airborne);
        // A knee that points over the toes would flip as the leg is kicked up level; the lift keeps it on
        // top.
        const Vec3 ankle = AnkleOf(foot, planted);
        const Vec3 lift = kUp * glm::dot(ankle - hip, usualKnee);
        const TwoBone leg =
            SolveTwoBone(hip, ankle, WithDefault(pose.knees[side], usualKnee + lift), kThigh, kShin);
        const Quat shin = Pointing(leg.end - leg.middle, leg.hinge);
        bones[OnSide(Bone::ThighL, side)] = {hip, Pointing(leg.middle - hip, leg.hinge)};
        bones[OnSide(Bone::ShinL, side)] = {leg.middle, shin};
        bones[OnSide(Bone::FootL, side)] = {
            leg.end, Slerp(planted, shin * PoseRotation({0, kPointedToes, 0}), foot.airborne)};
        bones.footShortfall[side] = leg.shortfall;
    }

    static Vec3 AnkleOf(const FootPose& foot, Quat planted) {
        const float rockedOnHeel = kHeelFromBall * std::sin(Radians(std::max(0.0F, -foot.heelLift)));
        const Vec3 ball{foot.position.x, std::max(foot.position.y, rockedOnHeel), foot.position.z};
        return Lerp(ball + planted * kAnkleFromBall, foot.position, foot.airborne);
    }

    /// 0 for the top hand on the bat, 1 for the bottom hand.
    float Lowness(std::size_t side) const {
        return side == kRightSide ? 1 - pose.bat.leftHanded : pose.bat.leftHanded;
    }

    Vec3 HandlePoint(std::size_t side) const {
        const Joint& bat = bones[Bone::Bat];
        return bat.position + bat.rotation * -kUp * (kGripSpacing * Lowness(side));
    }

    /// Places the bat as posed, then draws it in until the hands that hold it can reach it.
    void PlaceBat() {
        constexpr float kLongestHold = kUpperArm + kForearm + kWristToHandle;
        Joint& bat = bones[Bone::Bat];
        bat = {pose.bat.grip, PointingWithFront(pose.bat.toe, pose.bat.face)};
        for (const std::size_t side : {kLeftSide, kRightSide, kLeftSide, kRightSide}) {
            const Vec3 toShoulder = JointOn(Bone::Chest, OnSide(Bone::UpperArmL, side)) - HandlePoint(side);
            const float excess = std::max(0.0F, Length(toShoulder) - kLongestHold) * pose.hands[side].grip;
            bat.position += UnitOr(toShoulder, kUp) * excess;
            batDrawnIn[side] += excess;
        }
    }

    Vec3 Shoulder(std::size_t side, Vec3 target) const {
        const Vec3 rest = JointOn(Bone::Chest, OnSide(Bone::UpperArmL, side));
        const Vec3 direction = UnitOr(target - rest, -kUp);
        const float high = glm::dot(direction, bones[Bone::Chest].rotation * kUp);
        const float far = (Distance(rest, target) - kUpperArm - kForearm) / kShoulderSlide;
        return rest + direction * kShoulderSlide * Clamp01(std::max(high, far));
    }

    TwoBone BendArm(std::size_t side, Vec3 shoulder, Vec3 wrist) const {
        const Quat chest = bones[Bone::Chest].rotation;
        // Out and back would lie along an arm that reaches forward or to the side, so it sinks as the hand
        // rises.
        const Vec3 toWrist = glm::conjugate(chest) * UnitOr(wrist - shoulder, -kUp);
        const Vec3 usual{SideSign(side) * (0.45F + std::max(0.0F, toWrist.y)), -toWrist.z - 0.3F,
                         std::min(toWrist.y, 0.0F) - 0.15F};
        return SolveTwoBone(shoulder, wrist, WithDefault(pose.elbows[side], chest * usual), kUpperArm,
                            kForearm);
    }

    /// The way in which a fist lies across the handle. A forearm in line with the handle gives it none, and
    /// would spin it, so the hand then falls back on its place in the ordinary grip.
    Vec3 AcrossHandle(std::size_t side, Vec3 fromElbow) const {
        const Quat bat = bones[Bone::Bat].rotation;
        const Vec3 axis = bat * kUp;
        const Vec3 across = fromElbow - axis * glm::dot(axis, fromElbow);
        constexpr float kTopHandTrust = 1.4F; // how soon its own forearm decides
        const Vec3 top = WithDefault(across * kTopHandTrust, bat * -kForward);
        const Vec3 bottom = WithDefault(across, bat * kRight * -SideSign(side));
        return SquareTo(axis, Lerp(top, bottom, Lowness(side)));
    }

    void SolveArm(std::size_t side) {
        const HandPose& hand = pose.hands[side];
        const Vec3 handle = HandlePoint(side);
        const Vec3 batAxis = bones[Bone::Bat].rotation * -kUp;
        const Vec3 shoulder = Shoulder(side, Lerp(hand.wrist, handle, hand.grip));
        // A fist closes on the handle from the side on which the elbow lies, which a first bend finds.
        const Vec3 fromElbow = UnitOr(handle - BendArm(side, shoulder, handle).middle, -kUp);
        const Vec3 approach = glm::normalize(AcrossHandle(side, fromElbow) + fromElbow * 0.6F);
        const Quat fist = PointingWithFront(approach, batAxis);
        const TwoBone arm =
            BendArm(side, shoulder, Lerp(hand.wrist, handle - fist * HoldOffset(side), hand.grip));

        const Quat forearm = Pointing(arm.end - arm.middle, -arm.hinge);
        bones[OnSide(Bone::UpperArmL, side)] = {shoulder, Pointing(arm.middle - shoulder, -arm.hinge)};
        bones[OnSide(Bone::ForearmL, side)] = {arm.middle, forearm};
        bones[OnSide(Bone::HandL, side)] = {arm.end, Slerp(OpenHand(side, forearm), fist, hand.grip)};
        bones.handShortfall[side] = arm.shortfall + batDrawnIn[side];
    }

    /// Twists the hand about the forearm, then bends the wrist, to face the palm as posed.
    Quat OpenHand(std::size_t side, Quat forearm) const {
        const Vec3 along = forearm * -kUp;
        const Vec3 restingPalm = forearm * kRight * -SideSign(side);
        const Vec3 palm = UnitOr(WithDefault(pose.hands[side].palm, restingPalm), restingPalm);
        const Vec3 across = SquareTo(along, palm);
        const float bend = Clamp(std::asin(Clamp(glm::dot(palm, along), -1, 1)), Radians(-kMaxWristBend),
                                 Radians(kMaxWristBend));
        return Pointing(along * std::cos(bend) - across * std::sin(bend), across * -SideSign(side));
    }

    void CurlFingers(std::size_t side) {
        const float closed = pose.hands[side].grip;
        CurlFinger(side, Bone::FingersL, Bone::FingerTipsL, Lerp(pose.fingers[side].curl, kGripCurl, closed));
        CurlFinger(side, Bone::IndexL, Bone::IndexTipL,
                   Lerp(pose.fingers[side].indexCurl, kGripCurl, closed));
    }

    void CurlFinger(std::size_t side, Bone knuckle, Bone tip, float curl) {
        const Bone hand = OnSide(Bone::HandL, side);
        const auto curled = [&](float degrees) {
            return bones[hand].rotation * PoseRotation({0, 0, SideSign(side) * degrees * curl});
        };
        Hang(hand, OnSide(knuckle, side), curled(kKnuckleCurl));
        Hang(OnSide(knuckle, side), OnSide(tip, side), curled(kKnuckleCurl + kTipCurl));
    }

    /// A pose that does not place the bat leaves it in the right hand, so a batsman can play any clip.
    void CarryBat() {
        const Joint& hand = bones[Bone::HandR];
        const Quat rotation = hand.rotation * PoseRotation({0, -kCarriedBatTilt, 0});
        const Vec3 grip =
            hand.position + hand.rotation * HoldOffset(kRightSide) + rotation * kUp * kGripSpacing;
        Joint& bat = bones[Bone::Bat];
        bat = {Lerp(grip, bat.position, pose.bat.placed), Slerp(rotation, bat.rotation, pose.bat.placed)};
    }

    const Pose& pose;
    Skeleton bones;
    std::array<float, 2> batDrawnIn{};
};

} // namespace

Vec3 BindPosition(Bone bone) {
    const auto index = static_cast<std::size_t>(bone);
    if (bone == Bone::Bat) return Vec3{0};
    if (index < kTrunk.size()) return kTrunk[index];
    const std::size_t limb = index - kTrunk.size();
    return kLimbs[limb / 2] * Vec3{SideSign(limb % 2), 1, 1};
}

Vec3 HoldOffset(std::size_t side) {
    return {-SideSign(side) * 0.026F, -kWristToHandle, 0};
}

Quat PoseRotation(Vec3 angles) {
    return FromEuler({angles.y, angles.x, -angles.z});
}

Skeleton Solve(const Pose& pose) {
    return Solver(pose).Run();
}

} // namespace dm
