/*
 * Makes each crowd sound from noise and buzzing tones, and registers a function that produces it
 * under its name. React follows one row of the table: it layers a roar, single voices, applause,
 * whistles and perhaps a horn, then fades, echoes and masters the mix. Appeal builds its few
 * shouting voices directly. The random streams have fixed seeds, so a change in the order of draws
 * changes the sounds.
 */
#include "art/sound/Sounds.h"
#include "art/sound/Synth.h"

#include <array>
#include <cmath>

// The crowd's cheers and groans, made of voices, applause, whistles and horns, and the fielders' appeal.
namespace dm::art {
namespace {

/// The three resonances of a mouth, in hertz.
using Vowel = std::array<float, 3>;
constexpr Vowel kEh{560, 1700, 2550};
constexpr Vowel kAh{760, 1200, 2550};
constexpr Vowel kAw{570, 880, 2450};
constexpr Vowel kOh{460, 820, 2500};
constexpr Vowel kOo{340, 760, 2300};

/// What a crowd does. Times are seconds.
struct Reaction {
    const char* name;
    float rise;
    float hold;
    float fall;
    Vowel from = kAh;
    Vowel to = kAh;
    float bend = 1;   ///< the voices' pitch at the end over that at the start
    int voices = 0;   ///< that stand out from the roar
    float roar = 0;   ///< level of the thousands behind them
    int clappers = 0; ///< pairs of hands
    int whistles = 0;
    bool horn = false;
    float peak = 0.5F;

    float Length() const { return rise + hold + fall; }
};

// A row's position gives its seed, so a row put in the middle changes the sound of those after it.
// A bend above 1 makes voices climb, as in a cheer, and below 1 makes them sink, as in a groan.
constexpr Reaction kReactions[] = {
    {"crowdSix", 0.3F, 1.3F, 2.9F, kEh, kAh, 1.25F, 46, 1.0F, 44, 4, true, 0.88F},
    {"crowdfour", 0.3F, 0.7F, 2.4F, kEh, kAh, 1.15F, 30, 0.8F, 52, 2, false, 0.76F},
    {"outCheer", 0.12F, 1.0F, 2.6F, kAh, kEh, 1.1F, 54, 1.0F, 26, 2, false, 0.86F},
    {"crowdCheer", 0.5F, 2.8F, 3.0F, kEh, kAh, 1.2F, 48, 0.9F, 60, 7, true, 0.8F},
    {"mediumCheer", 0.35F, 0.4F, 2.1F, kAh, kEh, 1.12F, 22, 0.7F, 22, 1, false, 0.58F},
    {"lightCheer", 0.3F, 0.2F, 1.7F, kEh, kAh, 1.08F, 10, 0.8F, 12, 0, false, 0.4F},
    {"lightCheerB", 0.45F, 0.1F, 1.6F, kOh, kAh, 1.18F, 14, 0.6F, 7, 1, false, 0.38F},
    {"crowdThrow", 0.9F, 0.15F, 0.8F, kOo, kAw, 1.4F, 34, 0.5F, 0, 0, false, 0.5F},
    {"crowdAww", 0.14F, 0.3F, 1.6F, kOo, kOh, 0.7F, 40, 0.45F, 0, 0, false, 0.62F},
    {"crowdAwwB", 0.22F, 0.2F, 1.4F, kAh, kAw, 0.72F, 28, 0.6F, 0, 0, false, 0.5F},
    {.name = "softClap", .rise = 0.3F, .hold = 0.5F, .fall = 1.7F, .clappers = 11, .peak = 0.36F},
    {.name = "mediumClap",
     .rise = 0.3F,
     .hold = 1.1F,
     .fall = 2.1F,
     .roar = 0.1F,
     .clappers = 48,
     .peak = 0.55F},
};

// Filters the same sound three times, once for each resonance, while the centres glide from one
// vowel to the other. Higher sharpness makes the vowel clearer: the roar uses 2.2, the appeal 7.
// Normalising lets callers set the level whatever came in.
Samples Mouthed(const Samples& sound, const Vowel& from, const Vowel& to, float seconds, float sharpness) {
    constexpr Vowel kLevels{1, 0.65F, 0.3F};
    Samples spoken;
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        Layer(spoken, BandPass(sound, Glide(from[i], to[i], seconds), sharpness), kLevels[i]);
    return Normalised(std::move(spoken));
}

/// One throat: nobody holds a note, so the pitch wavers about its course.
Samples Throat(float seconds, float pitch, float bend, RandomStream& random) {
    const Curve course = Glide(pitch, pitch * bend, seconds * 0.6F);
    const float rate = random.Float(20, 45);
    const float phase = random.Float(0, 6);
    return Buzz(seconds, [&](float time) {
        // The two waves stray at most 3 percent from the course. Their rates differ by 2.7, not a
        // whole number, so the wobble does not sound regular.
        return course(time) *
               (1 + 0.018F * std::sin(rate * time + phase) + 0.012F * std::sin(rate * 2.7F * time));
    });
}

Samples Voices(const Reaction& reaction, RandomStream& random) {
    Samples throats = Silence(reaction.Length());
    for (int i = 0; i < reaction.voices; ++i) {
        // Voices join during the rise and the first half of the hold. For crowdSix that is up to
        // 0.18 + 0.65 = 0.83 seconds.
        const float start = random.Float(0, reaction.rise * 0.6F + reaction.hold * 0.5F);
        // A share of the time left, so no voice is given longer than the reaction lasts.
        const float seconds = (reaction.Length() - start) * random.Float(0.45F, 1);
        const Samples throat = Throat(seconds, random.Float(130, 390), reaction.bend, random);
        Layer(throats, Shaped(throat, Swell(0.1F, seconds * 0.5F, seconds * 0.45F)), random.Float(0.4F, 1),
              start);
    }
    // The voices are mixed first and mouthed together, which takes one set of filters instead of
    // one for each throat.
    return Mouthed(throats, reaction.from, reaction.to, reaction.Length() * 0.5F, 4);
}

Samples Applause(const Reaction& reaction, RandomStream& random) {
    Samples applause = Silence(reaction.Length());
    for (int i = 0; i < reaction.clappers; ++i) {
        // Each pair of hands gets one clap with its own tone, repeated at its own pace.
        const Samples burst = Shaped(WhiteNoise(0.05F, random), Decay(0.008F));
        const Samples clap = BandPass(burst, Constant(random.Float(800, 2600)), 1.8F);
        const float beat = random.Float(0.19F, 0.3F);
        // Cubing spreads 0.4 to 1 over 0.064 to 1, so most hands sound distant and a few close.
        const float nearness = std::pow(random.Float(0.4F, 1), 3.0F);
        // Stopping 0.1 seconds early leaves room for the last 0.05 second clap.
        for (float time = random.Float(0, 0.4F); time < reaction.Length() - 0.1F;) {
            Layer(applause, clap, nearness * random.Float(0.6F, 1), time);
            time += beat * random.Float(0.88F, 1.12F);
        }
    }
    return Normalised(std::move(applause));
}

Samples Whistle(RandomStream& random) {
    const float pitch = random.Float(1900, 2700);
    const float seconds = random.Float(0.35F, 0.7F);
    // The fall is as long as the whole whistle, so the pitch has come only partway down when the
    // tone stops.
    const Curve arch = Swell(0.12F, seconds * 0.3F, seconds);
    const Samples tone = Sine(seconds, [&](float time) { return pitch * (0.72F + 0.28F * arch(time)); });
    return Shaped(tone, Swell(0.05F, seconds * 0.5F, seconds * 0.4F));
}

/// Two short blasts and a long one, from somewhere high in the stands.
Samples Horn() {
    Samples horn;
    float start = 0;
    for (const float seconds : {0.16F, 0.16F, 0.7F}) {
        for (const float pitch : {349.0F, 440.0F}) {
            const Samples blast = Buzz(seconds, Glide(pitch * 0.94F, pitch, 0.05F));
            Layer(horn, Shaped(blast, Swell(0.02F, seconds * 0.6F, seconds * 0.3F)), 1, start);
        }
        // The gap of 0.07 seconds puts the blasts at 0, 0.23 and 0.46, and the last ends at 1.16.
        start += seconds + 0.07F;
    }
    return Normalised(BandPass(horn, Constant(1100), 1.2F));
}

// The stream is taken by value, so each call starts from the same state and the registered copy is
// left untouched.
Samples React(const Reaction& reaction, RandomStream random) {
    const float length = reaction.Length();
    Samples crowd;
    Layer(crowd, Mouthed(PinkNoise(length, random), reaction.from, reaction.to, length * 0.5F, 2.2F),
          reaction.roar);
    Layer(crowd, Voices(reaction, random), 0.8F);
    Layer(crowd, Applause(reaction, random), 0.6F);
    for (int i = 0; i < reaction.whistles; ++i)
        Layer(crowd, Whistle(random), 0.07F, random.Float(reaction.rise, length * 0.55F));
    if (reaction.horn) Layer(crowd, Horn(), 0.16F, 0.7F);
    // The swell comes before the echo, so the echo can ring on after the crowd has faded.
    // Mastering comes last to set the final peak.
    return Mastered(Echoed(Shaped(crowd, Swell(reaction.rise, reaction.hold, reaction.fall)), 0.4F),
                    reaction.peak);
}

/// Bowler, keeper and slips: "How's that?"
Samples Appeal() {
    RandomStream random(7);
    Samples appeal;
    for (const float pitch : {196.0F, 228.0F, 171.0F, 251.0F}) {
        // The first voice starts on time, and the empty mix marks it; the others trail by 20 to 90
        // milliseconds, so they do not sound like one man.
        const float late = appeal.empty() ? 0 : random.Float(0.02F, 0.09F);
        const Samples how = Mouthed(Throat(0.3F, pitch, 1.05F, random), kAh, kOo, 0.32F, 7);
        const Samples hiss = BandPass(WhiteNoise(0.1F, random), Constant(5200), 2);
        const Samples that = Mouthed(Throat(0.95F, pitch * 1.15F, 1.22F, random), kEh, kAh, 0.15F, 7);
        Layer(appeal, Shaped(how, Swell(0.05F, 0.14F, 0.11F)), 0.8F, late);
        // The hiss runs from 0.23 to 0.33 seconds after the voice starts, bridging the end of the
        // first word at 0.3 and the start of the second.
        Layer(appeal, Shaped(hiss, Swell(0.03F, 0.03F, 0.04F)), 0.3F, late + 0.23F);
        Layer(appeal, Shaped(that, Swell(0.04F, 0.5F, 0.4F)), 1, late + 0.3F);
    }
    return Mastered(Echoed(appeal, 0.3F), 0.75F);
}

} // namespace

void RegisterCrowdSounds() {
    std::uint64_t seed = 0;
    for (const Reaction& reaction : kReactions)
        RegisterSound(reaction.name,
                      [&reaction, random = RandomStream(++seed)] { return React(reaction, random); });
    RegisterSound("appealSound", Appeal);
}

} // namespace dm::art
