/*
 * Builds short sounds from the functions of Synth.h and hands a builder for each to RegisterSound
 * under a name. Tonal sounds are decaying sines, alone or stacked into chimes; the others are
 * filtered noise from a random stream local to the function. Mastered comes last in each, as it
 * sets the final peak.
 */
#include "art/sound/Sounds.h"
#include "art/sound/Synth.h"

// The interface's sounds: button pops, a swish, short tunes, and the roar of a boundary's flames.
namespace dm::art {
namespace {

// Notes, in hertz. All the chimes are in C major, so they sit well together.
constexpr float kE4 = 329.6F;
constexpr float kG4 = 392;
constexpr float kC5 = 523.3F;
constexpr float kE5 = 659.3F;
constexpr float kG5 = 784;
constexpr float kC6 = 1046.5F;
constexpr float kE6 = 1318.5F;

/// A struck bar, whose overtones die before its note does.
Samples Chime(float pitch, float decay) {
    const float seconds = decay * 7;
    Samples chime = Shaped(Sine(seconds, Constant(pitch)), Decay(decay));
    Layer(chime, Shaped(Sine(seconds, Constant(pitch * 2)), Decay(decay / 2)), 0.3F);
    Layer(chime, Shaped(Sine(seconds, Constant(pitch * 4)), Decay(decay / 5)), 0.12F);
    // Mastered fades only the ends of the whole tune, so a note brings its own 3 ms rise.
    return Shaped(chime, Glide(0, 1, 0.003F));
}

Samples Tune(std::initializer_list<float> notes, float beat, float decay, float peak) {
    Samples tune;
    float start = 0;
    for (const float note : notes) {
        // Notes ring on over one another: in lvlUp the seventh starts at 0.51 s and lasts 7 x 0.18
        // = 1.26 s, so Layer grows the tune to about 1.77 s.
        Layer(tune, Chime(note, decay), 1, start);
        start += beat;
    }
    return Mastered(tune, peak);
}

Samples Pop(float from, float to, float decay, float peak) {
    return Mastered(Shaped(Sine(decay * 7, Glide(from, to, decay * 1.5F)), Decay(decay)), peak);
}

Samples Swish() {
    RandomStream random(3);
    const Samples air = BandPass(WhiteNoise(0.3F, random), Glide(500, 3200, 0.26F), 2.5F);
    return Mastered(Shaped(air, Swell(0.11F, 0, 0.19F)), 0.35F);
}

Samples Fire() {
    constexpr float kSeconds = 1.5F;
    RandomStream random(4);
    Samples fire = Normalised(BandPass(PinkNoise(kSeconds, random), Glide(160, 900, 0.45F), 0.9F));
    for (int i = 0; i < 45; ++i) {
        const Samples crackle = Shaped(HighPass(WhiteNoise(0.015F, random), 1800), Decay(0.002F));
        Layer(fire, crackle, random.Float(0.1F, 0.6F), random.Float(0.1F, kSeconds - 0.1F));
    }
    // The swell takes 0.18 + 0.35 + 0.95 = 1.48 s, so it is over just before the noise ends.
    return Mastered(Shaped(fire, Swell(0.18F, 0.35F, 0.95F)), 0.7F);
}

} // namespace

void RegisterInterfaceSounds() {
    RegisterSound("buttonPress", [] { return Pop(380, 760, 0.028F, 0.5F); });
    RegisterSound("subButtonPress", [] { return Pop(1250, 1000, 0.012F, 0.36F); });
    RegisterSound("swish", Swish);
    RegisterSound("notifi", [] { return Tune({kG5, kC6}, 0.1F, 0.11F, 0.45F); });
    RegisterSound("cancel", [] { return Tune({kG4, kE4}, 0.075F, 0.045F, 0.45F); });
    RegisterSound("lvlUp", [] { return Tune({kC5, kE5, kG5, kC6, kG5, kC6, kE6}, 0.085F, 0.18F, 0.6F); });
    RegisterSound("FireSound", Fire);
}

} // namespace dm::art
