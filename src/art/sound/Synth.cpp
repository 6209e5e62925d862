/*
 * Makes and reshapes buffers of samples. Work that varies over time goes through Follow, which
 * walks a buffer and feeds a Curve's value to a small visitor: Oscillate turns pitch into waves
 * with it, Shaped applies gain and BandPass moves its filter. The filters and gain functions take
 * a buffer by value and return it, so calls nest; Layer instead changes its first argument in
 * place.
 */
#include "art/sound/Synth.h"

#include "platform/scene/Math.h"

namespace dm::art {
namespace {

constexpr float kSampleTime = 1.0F / kSampleRate;

std::size_t SampleAt(float time) {
    return std::size_t(time * kSampleRate);
}

float Ease(float fraction) {
    return glm::smoothstep(0.0F, 1.0F, fraction);
}

/// Calls `visit(sample, value)` for every sample. Curves are slow and change slowly, so they are asked
/// only every few samples and followed in a straight line between.
template <class Visitor>
Samples Follow(Samples sound, const Curve& curve, Visitor visit) {
    constexpr std::size_t kBlock = 32;
    float value = curve(0);
    for (std::size_t start = 0; start < sound.size(); start += kBlock) {
        // The curve is asked for the block's end, which can lie past the end of the sound: 100
        // samples ask it at 0, 32, 64, 96 and 128. Curves must accept such times. `value` runs on
        // from block to block, so there is no step at a seam.
        const float slope = (curve(float(start + kBlock) * kSampleTime) - value) / kBlock;
        for (std::size_t i = start; i < std::min(start + kBlock, sound.size()); ++i, value += slope)
            visit(sound[i], value);
    }
    return sound;
}

template <class Wave>
Samples Oscillate(float seconds, const Curve& pitch, Wave wave) {
    return Follow(Silence(seconds), pitch, [wave, phase = 0.0F](float& sample, float hertz) mutable {
        sample = wave(phase);
        // The phase, in cycles, is summed step by step and not computed from the time, so a
        // gliding pitch bends the wave without a jump. One subtraction is enough while the pitch
        // stays below the sample rate.
        phase += hertz * kSampleTime;
        if (phase >= 1) phase -= 1;
    });
}

} // namespace

Curve Constant(float value) {
    return [=](float) { return value; };
}

Curve Decay(float seconds) {
    return [=](float time) { return std::exp(-time / seconds); };
}

Curve Swell(float rise, float hold, float fall) {
    return [=](float time) {
        // Ease stays at 0 or 1 outside its range, so `left` is 1 until rise and hold are over.
        // Squaring it speeds the early fall: halfway through, the level is 0.25.
        const float left = 1 - Ease((time - rise - hold) / fall);
        return Ease(time / rise) * left * left;
    };
}

Curve Glide(float from, float to, float seconds) {
    return [=](float time) { return Lerp(from, to, Ease(time / seconds)); };
}

Samples Silence(float seconds) {
    return Samples(SampleAt(seconds));
}

Samples Sine(float seconds, const Curve& pitch) {
    return Oscillate(seconds, pitch, [](float phase) { return std::sin(2 * kPi * phase); });
}

Samples Buzz(float seconds, const Curve& pitch) {
    // A saw whose drop takes a little time, which keeps the highest harmonics from folding back.
    constexpr float kDrop = 0.06F;
    return Oscillate(seconds, pitch, [](float phase) {
        return 2 * (phase < kDrop ? 1 - phase / kDrop : (phase - kDrop) / (1 - kDrop)) - 1;
    });
}

Samples WhiteNoise(float seconds, RandomStream& random) {
    Samples noise = Silence(seconds);
    for (float& sample : noise) sample = 2 * random.Unit() - 1;
    return noise;
}

Samples PinkNoise(float seconds, RandomStream& random) {
    // Shelves a decade apart come close enough to an even fall of 3 dB an octave.
    const Samples white = WhiteNoise(seconds, random);
    Samples pink = LowPass(white, 120);
    Layer(pink, LowPass(white, 1200), 0.32F);
    Layer(pink, white, 0.1F);
    return Normalised(std::move(pink));
}

Samples Shaped(Samples sound, const Curve& gain) {
    return Follow(std::move(sound), gain, [](float& sample, float level) { sample *= level; });
}

Samples LowPass(Samples sound, float pitch) {
    const float share = 1 - std::exp(-2 * kPi * pitch * kSampleTime);
    float level = 0;
    for (float& sample : sound) sample = level += (sample - level) * share;
    return sound;
}

Samples HighPass(Samples sound, float pitch) {
    // LowPass filters its own copy, so the lows are taken from a sound that is still whole.
    Layer(sound, LowPass(sound, pitch), -1);
    return sound;
}

Samples BandPass(Samples sound, const Curve& pitch, float sharpness) {
    // A state-variable filter, which stays calm while its pitch moves. It holds up to about 6 kHz.
    const Curve tuning = [&](float time) { return 2 * std::sin(kPi * pitch(time) * kSampleTime); };
    return Follow(std::move(sound), tuning,
                  [damping = 1 / sharpness, low = 0.0F, band = 0.0F](float& sample, float step) mutable {
                      low += step * band;
                      // This needs the `low` just updated above; the filter's stability rests on
                      // that order.
                      band += step * (sample - low - damping * band);
                      sample = band * damping;
                  });
}

Samples Echoed(Samples sound, float amount) {
    // Taken before the loop, so the echoes repeat the dry sound and not one another. An amount of
    // 0.1 gives gains of 0.1, 0.06, 0.036 and 0.0216.
    const Samples dulled = LowPass(sound, 2200);
    for (const float delay : {0.071F, 0.113F, 0.167F, 0.239F}) {
        Layer(sound, dulled, amount, delay);
        amount *= 0.6F;
    }
    return sound;
}

void Layer(Samples& sound, const Samples& part, float gain, float start) {
    const std::size_t offset = SampleAt(start);
    sound.resize(std::max(sound.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) sound[offset + i] += part[i] * gain;
}

Samples Normalised(Samples sound, float peak) {
    // The tiny floor keeps a silent sound from being divided by zero.
    float loudest = 1e-9F;
    for (const float sample : sound) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : sound) sample *= peak / loudest;
    return sound;
}

Samples Mastered(Samples sound, float peak) {
    constexpr float kFadeIn = 0.0007F;
    constexpr float kFadeOut = 0.015F;
    // The offset goes first, so that the fades act on a centred wave; scaling comes last because
    // filter and fades both change the peak.
    sound = HighPass(std::move(sound), 25);
    const float length = float(sound.size() - 1) * kSampleTime;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float time = float(i) * kSampleTime;
        sound[i] *= Ease(time / kFadeIn) * Ease((length - time) / kFadeOut);
    }
    return Normalised(std::move(sound), peak);
}

} // namespace dm::art
