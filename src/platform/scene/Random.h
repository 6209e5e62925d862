#pragma once

#include <cstdint>

namespace dm {

/// A stream of random numbers that is the same for one seed with every compiler and library.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    /// In [0, 1].
    float Unit();
    /// In [min, max].
    float Float(float min, float max);
    /// In [min, max); `min` when the range is empty.
    int Int(int min, int max);
    bool Chance(float probability) { return Unit() < probability; }
    /// Normally distributed about 0.
    float Normal(float deviation);

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The draws that decide play: in [min, max], in [min, max) and in [0, 1].
float RandomFloat(float min, float max);
int RandomInt(int min, int max);
float RandomUnit();

/// Draws for what is only seen or heard. They never disturb the draws that decide play.
float CosmeticFloat(float min, float max);
int CosmeticInt(int min, int max);

} // namespace dm
