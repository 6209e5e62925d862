#include "art/sound/Sounds.h"
#include "art/sound/Synth.h"

#include <span>

// What the ball meets: bat, edge, pads, stumps and bottles.
namespace dm::art {
namespace {

/// One way in which a struck thing rings.
struct Mode {
    float pitch;
    float level;
    float decay;
};

constexpr Mode kWillow[] = {
    {520, 0.6F, 0.028F}, {1150, 1, 0.018F}, {1900, 0.5F, 0.01F}, {3100, 0.25F, 0.006F}};
constexpr Mode kStump[] = {{780, 1, 0.025F}, {1650, 0.7F, 0.025F}, {2700, 0.4F, 0.02F}};
constexpr Mode kBail[] = {{2400, 1, 0.012F}, {3900, 0.4F, 0.006F}};
constexpr Mode kGlass[] = {{2150, 1, 0.09F}, {3480, 0.7F, 0.06F}, {5270, 0.5F, 0.035F}, {410, 0.35F, 0.04F}};

/// Those modes set ringing by a hard blow. `tuning` scales their pitches and `crack` is the blow's own noise.
Samples Knock(std::span<const Mode> modes, float tuning, float crack) {
    constexpr float kDecaysToSilence = 8;
    Samples knock;
    for (const Mode& mode : modes) {
        const Samples tone = Sine(mode.decay * kDecaysToSilence, Constant(mode.pitch * tuning));
        Layer(knock, Shaped(tone, Decay(mode.decay)), mode.level);
    }
    RandomStream random(1);
    Layer(knock, Shaped(HighPass(WhiteNoise(0.025F, random), 2000), Decay(0.003F)), crack);
    return knock;
}

Samples Thump(float from, float to, float decay) {
    return Shaped(Sine(decay * 8, Glide(from, to, decay * 2)), Decay(decay));
}

/// The better the timing, the sharper the crack, the deeper the thump and the more the ground answers.
Samples Stroke(float sweetness, float peak) {
    Samples stroke = Knock(kWillow, 0.88F + 0.2F * sweetness, 0.5F + 1.6F * sweetness);
    Layer(stroke, Thump(230, 120, 0.03F), sweetness);
    return Mastered(Echoed(stroke, 0.04F + 0.14F * sweetness), peak);
}

Samples Edge() {
    return Mastered(Knock(std::span(kWillow).last(2), 1, 0.45F), 0.8F);
}

Samples Pad() {
    RandomStream random(2);
    Samples pad = Thump(150, 80, 0.045F);
    Layer(pad, Shaped(Normalised(LowPass(WhiteNoise(0.24F, random), 600)), Decay(0.03F)), 1.2F);
    return Mastered(pad, 0.8F);
}

/// A knock that is part of a clatter.
struct Blow {
    std::span<const Mode> modes;
    float time;
    float level;
    float tuning;
};

Samples Clatter(std::initializer_list<Blow> blows, float peak) {
    Samples clatter;
    for (const Blow& blow : blows)
        Layer(clatter, Knock(blow.modes, blow.tuning, 0.9F), blow.level, blow.time);
    return Mastered(Echoed(clatter, 0.08F), peak);
}

Samples ShatteredStumps() {
    return Clatter({{kStump, 0, 1, 1},
                    {kStump, 0.035F, 0.8F, 1.11F},
                    {kStump, 0.09F, 0.6F, 0.89F},
                    {kBail, 0.22F, 0.25F, 1},
                    {kBail, 0.34F, 0.18F, 1.08F}},
                   0.9F);
}

Samples ClippedStumps() {
    return Clatter({{kStump, 0, 1, 1.06F}, {kBail, 0.05F, 0.5F, 0.95F}, {kBail, 0.3F, 0.3F, 1.1F}}, 0.7F);
}

Samples Bottle() {
    return Clatter({{kGlass, 0, 1, 1}, {kGlass, 0.11F, 0.4F, 1.03F}, {kGlass, 0.18F, 0.2F, 0.98F}}, 0.7F);
}

} // namespace

void RegisterImpactSounds() {
    RegisterSound("hitMax", [] { return Stroke(1, 0.95F); });
    RegisterSound("hitHard", [] { return Stroke(0.55F, 0.85F); });
    RegisterSound("hitNorm", [] { return Stroke(0.1F, 0.7F); });
    RegisterSound("hitEdge", Edge);
    RegisterSound("padSound", Pad);
    RegisterSound("wicketClip", ShatteredStumps);
    RegisterSound("spinWicketClip", ClippedStumps);
    RegisterSound("bottleSound", Bottle);
}

} // namespace dm::art
