/*
 * Keeps a movement as keys and turns a moment of it back into a pose. AddKey splits a pose into
 * channels and files their numbers in a track per channel, sorted by time; Sample starts from the
 * default pose and has SampleTrack overwrite the channels that have keys. SampleTrack relies on
 * that sorting to find the four keys around the moment.
 */
#include "platform/animation/Clip.h"

#include <bit>

namespace dm {
namespace {

constexpr float kSameTime = 1e-4F;

struct Knot {
    float time;
    float value;
};

/// The harmonic mean of the slopes either side, and level at a turning point: the curve cannot overshoot.
float SlopeAt(Knot before, Knot at, Knot after) {
    const float rise = at.value - before.value;
    const float nextRise = after.value - at.value;
    // A flat side ends here too, so the line below never divides by zero. Slopes of 1 and 3 give 2
    // / (1 + 1/3) = 1.5.
    if (rise * nextRise <= 0) return 0;
    return 2 / ((at.time - before.time) / rise + (after.time - at.time) / nextRise);
}

/// The cubic between the middle two of four knots.
float Interpolate(const std::array<Knot, 4>& knots, float time) {
    const auto& [before, from, to, after] = knots;
    const float span = to.time - from.time;
    // Beyond the end keys of a clip that does not loop, both middle knots are the same key, and
    // its value holds.
    if (span < kSameTime) return from.value;
    const float t = (time - from.time) / span;
    const float slopes = SlopeAt(before, from, to) * (1 - t) - SlopeAt(from, to, after) * t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + slopes * span * t * (1 - t);
}

} // namespace

void Clip::AddKey(float seconds, const PartialPose& key) {
    const auto numbers = std::bit_cast<PoseNumbers>(key.pose);
    for (std::size_t channel = 0; channel < kPoseChannelCount; ++channel) {
        if (!key.channels[channel]) continue;
        Track& track = tracks[channel];
        const auto [first, count] = RangeOf(channel);
        std::erase_if(track, [&](const Key& old) { return std::abs(old.seconds - seconds) < kSameTime; });
        track.insert(std::ranges::upper_bound(track, seconds, {}, &Key::seconds),
                     {seconds, {numbers.begin() + first, numbers.begin() + first + count}});
    }
}

void Clip::Inherit(const Clip& base) {
    for (std::size_t channel = 0; channel < kPoseChannelCount; ++channel)
        if (tracks[channel].empty()) tracks[channel] = base.tracks[channel];
}

Pose Clip::Sample(float seconds) const {
    // Rounding down also brings negative times into the loop: -0.25 with a length of 1 gives 0.75.
    const float time = loops ? seconds - length * std::floor(seconds / length) : seconds;
    auto numbers = std::bit_cast<PoseNumbers>(Pose{});
    for (std::size_t channel = 0; channel < kPoseChannelCount; ++channel)
        if (!tracks[channel].empty()) SampleTrack(tracks[channel], time, &numbers[RangeOf(channel).first]);
    return std::bit_cast<Pose>(numbers);
}

void Clip::SampleTrack(const Track& track, float seconds, float* numbers) const {
    const auto size = std::ssize(track);
    const auto next = std::ranges::upper_bound(track, seconds, {}, &Key::seconds) - track.begin();
    // In a loop, an index past either end borrows a key from the neighbouring lap: with keys at
    // 0.2 and 0.7 and a length of 1, index -1 is the key at 0.7, placed at -0.3. Otherwise the end
    // key repeats, which levels the curve there.
    const auto knot = [&](std::ptrdiff_t index, std::size_t number) {
        const auto inside =
            loops ? (index + 2 * size) % size : std::clamp<std::ptrdiff_t>(index, 0, size - 1);
        const std::ptrdiff_t laps = loops ? (index - inside) / size : 0;
        const Key& key = track[static_cast<std::size_t>(inside)];
        return Knot{key.seconds + static_cast<float>(laps) * length, key.numbers[number]};
    };
    for (std::size_t i = 0; i < track.front().numbers.size(); ++i)
        numbers[i] =
            Interpolate({knot(next - 2, i), knot(next - 1, i), knot(next, i), knot(next + 1, i)}, seconds);
}

} // namespace dm
