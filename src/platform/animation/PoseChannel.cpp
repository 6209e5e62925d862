/*
 * Turns named lists of numbers into parts of a pose, and merges or mirrors poses of which only
 * some parts count. One table holds, for each channel, its name, its place in Pose, the list
 * lengths it takes and the function that writes it. Set looks a name up there, checks the length,
 * writes the values and marks the channel; Merge then copies just the marked channels as runs of
 * floats. This needs Pose to be made of plain floats, with the fields of a channel side by side.
 */
#include "platform/animation/PoseChannel.h"

#include "platform/device/Assets.h"

#include <fmt/core.h>

#include <bit>

namespace dm {
namespace {

using Numbers = std::span<const float>;

Vec3 Triple(Numbers numbers, std::size_t at) {
    return {numbers[at], numbers[at + 1], numbers[at + 2]};
}

// With three numbers the angles stay as they are, yet they belong to the channel, so Merge carries
// them along too.
void SetHips(Pose& pose, std::size_t, Numbers n) {
    pose.hips = Triple(n, 0);
    if (n.size() == 6) pose.hipsAngles = Triple(n, 3);
}

// Three numbers put the foot fully in the air and keep the yaw and heel lift that the pose already
// has. Five replace both and leave `airborne` at its default.
void SetFoot(Pose& pose, std::size_t side, Numbers n) {
    FootPose& foot = pose.feet[side];
    foot = n.size() == 3 ? FootPose{Triple(n, 0), foot.yaw, foot.heelLift, 1}
                         : FootPose{Triple(n, 0), n[3], n[4]};
}

// Without a palm direction the palm is zero, for which the solver falls back on the resting palm.
void SetHand(Pose& pose, std::size_t side, Numbers n) {
    pose.hands[side] = {Triple(n, 0), n.size() == 6 ? Normalized(Triple(n, 3)) : Vec3{0}};
}

void SetBat(Pose& pose, std::size_t, Numbers n) {
    // The cross product of two unit vectors is as long as the sine of the angle between them, so
    // this refuses directions within about 0.6 degrees of parallel or opposite. Such a pair would
    // not settle how the bat is turned about its length.
    if (Length(glm::cross(Normalized(Triple(n, 3)), Normalized(Triple(n, 6)))) < 0.01F)
        throw AssetError("the bat's toe and face need two different directions");
    pose.bat = {Triple(n, 0), Normalized(Triple(n, 3)), Normalized(Triple(n, 6)), 1};
}

void SetChest(Pose& pose, std::size_t, Numbers n) {
    pose.chest = Triple(n, 0);
}
void SetLook(Pose& pose, std::size_t, Numbers n) {
    pose.look = Triple(n, 0);
}
void SetKnee(Pose& pose, std::size_t side, Numbers n) {
    pose.knees[side] = Normalized(Triple(n, 0));
}
void SetElbow(Pose& pose, std::size_t side, Numbers n) {
    pose.elbows[side] = Normalized(Triple(n, 0));
}
// A single number is both front and back, so it curls the index finger like the others.
void SetFingers(Pose& pose, std::size_t side, Numbers n) {
    pose.fingers[side] = {n.front(), n.back()};
}
void SetAim(Pose& pose, std::size_t, Numbers n) {
    pose.aim = {Triple(n, 0), n.size() == 4 ? n[3] : 1};
}

struct ChannelFormat {
    std::string_view name;
    std::size_t byteOffset;
    std::size_t byteSize;
    std::array<std::size_t, 2> counts; ///< How many numbers it may be written with.
    void (*set)(Pose&, std::size_t side, Numbers);
    std::size_t side = kLeftSide;
};

// Indexed by PoseChannel, so the rows must keep the order of that enum. Both twins give the offset
// of the whole array; `side` picks the element.
constexpr std::array<ChannelFormat, kPoseChannelCount> kFormats{{
    {"hips", offsetof(Pose, hips), 2 * sizeof(Vec3), {3, 6}, SetHips},
    {"chest", offsetof(Pose, chest), sizeof(Vec3), {3, 3}, SetChest},
    {"look", offsetof(Pose, look), sizeof(Vec3), {3, 3}, SetLook},
    {"footL", offsetof(Pose, feet), sizeof(FootPose), {3, 5}, SetFoot},
    {"footR", offsetof(Pose, feet), sizeof(FootPose), {3, 5}, SetFoot, kRightSide},
    {"kneeL", offsetof(Pose, knees), sizeof(Vec3), {3, 3}, SetKnee},
    {"kneeR", offsetof(Pose, knees), sizeof(Vec3), {3, 3}, SetKnee, kRightSide},
    {"handL", offsetof(Pose, hands), sizeof(HandPose), {3, 6}, SetHand},
    {"handR", offsetof(Pose, hands), sizeof(HandPose), {3, 6}, SetHand, kRightSide},
    {"elbowL", offsetof(Pose, elbows), sizeof(Vec3), {3, 3}, SetElbow},
    {"elbowR", offsetof(Pose, elbows), sizeof(Vec3), {3, 3}, SetElbow, kRightSide},
    {"fingersL", offsetof(Pose, fingers), sizeof(FingerPose), {1, 2}, SetFingers},
    {"fingersR", offsetof(Pose, fingers), sizeof(FingerPose), {1, 2}, SetFingers, kRightSide},
    {"bat", offsetof(Pose, bat), sizeof(BatPose), {9, 9}, SetBat},
    {"aim", offsetof(Pose, aim), sizeof(AimPose), {3, 4}, SetAim},
}};

} // namespace

// Converts bytes to floats. For kneeR, side 1 times 12 bytes starts the range 3 floats after
// kneeL, with a count of 3.
ChannelRange RangeOf(std::size_t channel) {
    const ChannelFormat& format = kFormats[channel];
    return {(format.byteOffset + format.side * format.byteSize) / sizeof(float),
            format.byteSize / sizeof(float)};
}

// A failed search ends at the end of the table, whose distance from the start is
// kPoseChannelCount.
std::size_t FindChannel(std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(kFormats, name, &ChannelFormat::name) -
                                    kFormats.begin());
}

void PartialPose::Merge(const PartialPose& other) {
    auto numbers = std::bit_cast<PoseNumbers>(pose);
    const auto source = std::bit_cast<PoseNumbers>(other.pose);
    for (std::size_t channel = 0; channel < kPoseChannelCount; ++channel) {
        const auto [first, count] = RangeOf(channel);
        if (other.channels[channel]) std::copy_n(&source[first], count, &numbers[first]);
    }
    pose = std::bit_cast<Pose>(numbers);
    channels |= other.channels;
}

void PartialPose::Set(std::string_view name, Numbers numbers) {
    const std::size_t channel = FindChannel(name);
    if (channel == kPoseChannelCount) throw AssetError(fmt::format("unknown channel \"{}\"", name));
    const ChannelFormat& format = kFormats[channel];
    // The setters index the numbers unchecked and rely on this test. "hips" takes 3 or 6, so 4
    // throws before anything is written.
    if (numbers.size() != format.counts[0] && numbers.size() != format.counts[1])
        throw AssetError(fmt::format("\"{}\" cannot take {} numbers", name, numbers.size()));
    format.set(pose, format.side, numbers);
    // Marked last, so a setter that throws leaves the channel as it was.
    channels.set(channel);
}

// Copies the bat's grip as it is now, so the bat has to be set first; moving it later does not
// move this wrist.
void PartialPose::Grip(std::size_t side) {
    // The wrist only counts while the hand is on its way to or from the bat.
    pose.hands[side] = {pose.bat.grip, Vec3{0}, 1};
    channels.set(static_cast<std::size_t>(PoseChannel::HandL) + side);
}

PartialPose WholePose(const Pose& pose) {
    PartialPose whole{pose};
    whole.channels.set();
    return whole;
}

// The other overload mirrors the pose itself; here the marks of each pair change places. FootR at
// 4 swaps with FootL at 3, both read from `partial` so that neither is overwritten too early.
// Unpaired channels have the left side by default and are skipped.
PartialPose Mirrored(const PartialPose& partial) {
    PartialPose out{Mirrored(partial.pose), partial.channels};
    for (std::size_t channel = 0; channel < kPoseChannelCount; ++channel) {
        if (kFormats[channel].side != kRightSide) continue;
        out.channels[channel] = partial.channels[channel - 1];
        out.channels[channel - 1] = partial.channels[channel];
    }
    return out;
}

} // namespace dm
