#pragma once

#include "platform/animation/Pose.h"

#include <bitset>
#include <cstddef>
#include <span>
#include <string_view>

namespace dm {

/// The pieces of a pose that a key can set on their own. Each left channel is followed by its right twin.
enum class PoseChannel {
    Hips,
    Chest,
    Look,
    FootL,
    FootR,
    KneeL,
    KneeR,
    HandL,
    HandR,
    ElbowL,
    ElbowR,
    FingersL,
    FingersR,
    Bat,
    Aim,
};

inline constexpr std::size_t kPoseChannelCount = static_cast<std::size_t>(PoseChannel::Aim) + 1;

/// Where a channel's numbers lie among the PoseNumbers.
struct ChannelRange {
    std::size_t first;
    std::size_t count;
};

ChannelRange RangeOf(std::size_t channel);

/// A pose of which only some channels count.
struct PartialPose {
    Pose pose;
    std::bitset<kPoseChannelCount> channels;

    /// Takes over the channels that `other` sets.
    void Merge(const PartialPose& other);

    /// Sets a channel from its name and numbers in a clip file. Throws AssetError if they do not fit.
    void Set(std::string_view name, std::span<const float> numbers);
    /// Closes a hand on the bat.
    void Grip(std::size_t side);

    bool Has(PoseChannel channel) const { return channels[static_cast<std::size_t>(channel)]; }
};

PartialPose WholePose(const Pose& pose);
PartialPose Mirrored(const PartialPose& partial);

/// The index of the channel with that name in clip files, or kPoseChannelCount.
std::size_t FindChannel(std::string_view name);

} // namespace dm
