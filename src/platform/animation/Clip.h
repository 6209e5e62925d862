#pragma once

#include "platform/animation/PoseChannel.h"

#include <array>
#include <string>
#include <vector>

namespace dm {

struct AnimationEvent {
    std::string name;
    float seconds;
};

/// A movement as timed keys. Each channel runs smoothly through the keys that set it and never overshoots
/// them, so a foot that two keys leave in one place stays planted.
class Clip {
public:
    std::string name;
    std::string file;
    float length = 0; ///< Seconds.
    bool loops = false;
    float groundSpeed = 0; ///< The metres a second that its strides cover; 0 if it has none.
    std::vector<AnimationEvent> events;

    /// A key replaces the channels that it shares with an earlier one at the same time.
    void AddKey(float seconds, const PartialPose& key);
    /// Takes the channels that have no key of their own from `base`.
    void Inherit(const Clip& base);

    /// A looping clip repeats; any other holds its first and last pose outside its length.
    Pose Sample(float seconds) const;

private:
    struct Key {
        float seconds;
        std::vector<float> numbers;
    };
    using Track = std::vector<Key>;

    void SampleTrack(const Track& track, float seconds, float* numbers) const;

    std::array<Track, kPoseChannelCount> tracks;
};

} // namespace dm
