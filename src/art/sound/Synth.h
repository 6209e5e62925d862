#pragma once

#include "platform/audio/SoundLibrary.h"
#include "platform/scene/Random.h"

#include <functional>

// The building blocks of the game's sounds. Times are seconds from the start of a sound, pitches are hertz.
namespace dm::art {

/// A value that changes over a sound's time.
using Curve = std::function<float(float time)>;

Curve Constant(float value);
/// From 1, falling by a factor of e in each `seconds`.
Curve Decay(float seconds);
/// Rises smoothly to 1, holds, and falls smoothly back to 0.
Curve Swell(float rise, float hold, float fall);
/// Moves smoothly from one value to another and stays there.
Curve Glide(float from, float to, float seconds);

Samples Silence(float seconds);
Samples Sine(float seconds, const Curve& pitch);
/// A tone rich in harmonics, like vocal cords or brass before anything has coloured it.
Samples Buzz(float seconds, const Curve& pitch);
Samples WhiteNoise(float seconds, RandomStream& random);
Samples PinkNoise(float seconds, RandomStream& random);

Samples Shaped(Samples sound, const Curve& gain);
Samples LowPass(Samples sound, float pitch);
Samples HighPass(Samples sound, float pitch);
/// A higher `sharpness` passes a narrower band.
Samples BandPass(Samples sound, const Curve& pitch, float sharpness);
/// Adds the slap of the stands.
Samples Echoed(Samples sound, float amount);

/// Mixes `part` into `sound` from `start` on, lengthening the sound if need be.
void Layer(Samples& sound, const Samples& part, float gain = 1, float start = 0);
Samples Normalised(Samples sound, float peak = 1);
/// Scaled to that peak, with no offset and with both ends at rest, so that it neither clips nor clicks.
Samples Mastered(Samples sound, float peak);

} // namespace dm::art
