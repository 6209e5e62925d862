/*
 * Turns a 64-bit counter into floats, integers and normal draws, and offers two engine-held
 * streams, one for play and one for cosmetics. Each draw advances its stream, so the order and
 * number of calls decide later results.
 */
#include "platform/scene/Random.h"

#include "platform/Engine.h"

namespace dm {

std::uint64_t RandomStream::Next() {
    // A counter through a 64-bit mixer, so that neighbouring seeds give unrelated streams.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Unit() {
    constexpr int kBits = 24; // all that a float can hold
    // Dividing by 16777215, the largest 24-bit value, makes exactly 1 possible.
    return float(Next() >> (64 - kBits)) / float((1 << kBits) - 1);
}

float RandomStream::Float(float min, float max) {
    // Rounding could step just past an end, hence the clamp; sorting its bounds lets min exceed
    // max.
    return Clamp(min + (max - min) * Unit(), std::min(min, max), std::max(min, max));
}

int RandomStream::Int(int min, int max) {
    if (max <= min) return min;
    // The width is taken in 64 bits because max - min can overflow an int.
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

float RandomStream::Normal(float deviation) {
    // The Box-Muller method, using two draws. The lower bound keeps the logarithm finite and
    // limits results to about 5.26 deviations.
    const float radius = std::sqrt(-2 * std::log(Float(1e-6F, 1)));
    return deviation * radius * std::cos(2 * kPi * Unit());
}

float RandomFloat(float min, float max) {
    return Engine::Current().playRandom.Float(min, max);
}

int RandomInt(int min, int max) {
    return Engine::Current().playRandom.Int(min, max);
}

float RandomUnit() {
    return Engine::Current().playRandom.Unit();
}

float CosmeticFloat(float min, float max) {
    return Engine::Current().cosmeticRandom.Float(min, max);
}

int CosmeticInt(int min, int max) {
    return Engine::Current().cosmeticRandom.Int(min, max);
}

} // namespace dm
