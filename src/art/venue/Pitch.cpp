/*
 * Paints one half of the pitch, from its middle to beyond the crease, and builds the strip that
 * shows this picture at both ends. Picture rows are not evenly spaced in metres, so the painter
 * and the mesh must both go through AlongAt, or the marks would land in the wrong place. Each
 * pixel starts as soil, takes on wear and cracks, and is then blended with grass towards a ragged,
 * fading edge. That edge has to stay outside kBarePitch, because the outfield has a hole there.
 */
#include "art/venue/Pitch.h"

#include "art/venue/Noise.h"
#include "platform/render/Shapes.h"

namespace dm::art {
namespace {

constexpr float kHalfWidth = 1.9F;
constexpr float kHalfLength = 12.2F;
constexpr glm::ivec2 kPixels{512, 1024};

// The batsman's end fills half the screen, so it gets most of the picture's rows.
constexpr float kFineFrom = 6.5F;
// The first 256 rows cover 6.5 m, about 39 to the metre; the other 768 cover 5.7 m, about 135 to
// the metre.
constexpr float kCoarseShare = 0.25F;

/// Metres from the middle of the pitch for a picture row from 0 to 1.
float AlongAt(float v) {
    // Both branches give 6.5 m at v = 0.25, so the picture does not jump where the spacing
    // changes.
    return v < kCoarseShare ? kFineFrom * v / kCoarseShare
                            : Lerp(kFineFrom, kHalfLength, (v - kCoarseShare) / (1 - kCoarseShare));
}

/// 1 on the borders between randomly placed plates one unit across, falling to 0 beside them.
float Cracks(Vec2 point, float width) {
    // Each cell holds one random plate centre. On a border the two nearest centres are equally far
    // away, so the difference of their distances is 0 and the result is 1.
    const glm::ivec2 cell{glm::floor(point)};
    float nearest = 9;
    float second = 9;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const glm::ivec2 at = cell + glm::ivec2{neighbour % 3 - 1, neighbour / 3 - 1};
        const Vec2 offset = Vec2{at} + Vec2{Hash(at.x, at.y), Hash(at.y + 71, at.x)} - point;
        const float squared = glm::dot(offset, offset);
        // `second` must be updated before `nearest`. With nearest 1, second 4 and a new 0.25, it
        // takes over the old 1; in the other order both would become 0.25 and every such point
        // would look like a crack.
        second = std::min(second, std::max(nearest, squared));
        nearest = std::min(nearest, squared);
    }
    return 1 - glm::smoothstep(0.0F, width, std::sqrt(second) - std::sqrt(nearest));
}

/// How trodden the ground is: at the batsman's guard, and where bowlers land and follow through.
float Traffic(Vec2 place) {
    // Each patch is an ellipse: its centre, then its half sizes, in metres. Traffic is 1 at the
    // centre and 0 on the rim; at (0.8, 7.85), half way out along the fourth one, it is 0.75.
    constexpr std::array<Vec4, 5> kPatches{{
        {0, 8.85F, 0.85F, 0.75F},
        {0.7F, 9.5F, 0.4F, 0.8F},
        {-0.7F, 9.5F, 0.4F, 0.8F},
        {0.8F, 7, 0.4F, 1.7F},
        {-0.8F, 7, 0.4F, 1.7F},
    }};
    float traffic = 0;
    for (const Vec4& patch : kPatches) {
        const Vec2 offset = (place - Vec2{patch.x, patch.y}) / Vec2{patch.z, patch.w};
        traffic = std::max(traffic, 1 - glm::dot(offset, offset));
    }
    return traffic;
}

Color Soil(const PitchStyle& pitch, Vec2 place) {
    const float streaks = Noise(place * Vec2{9, 0.35F});
    const float blotches = Noise(place * Vec2{2.3F, 1.4F});
    Color soil = pitch.soil.Shaded(0.915F + 0.07F * streaks + 0.05F * blotches +
                                   0.04F * Noise(place * Vec2{31, 2.5F}));

    if (const float traffic = Traffic(place) * pitch.scuffs; traffic > 0) {
        const float marks = glm::smoothstep(
            0.55F, 0.85F, Noise(place * Vec2{11, 17}) * 0.5F + Noise(place * 43.0F) * 0.3F + traffic * 0.3F);
        // The marks fade in from the patch's rim: at traffic 0.1 they weigh 0.3, and from about
        // 0.17 upwards the full 0.5.
        soil = Mix(soil, pitch.wear, traffic * 0.5F + marks * std::min(traffic * 3, 0.5F));
    }
    // The coarse rows could only show a crack as a line of dots.
    const float fineness = glm::smoothstep(kFineFrom - 0.8F, kFineFrom + 0.8F, place.y);
    // Up to 5.7 m the fade is 0, so the crack search can be skipped; from 7.3 m cracks have their
    // full strength.
    if (fineness <= 0) return soil;
    const float dryness = glm::smoothstep(0.25F, 0.75F, Noise(place * 1.7F + 40.0F));
    const Vec2 wobble = Vec2{Noise(place * 14.0F), blotches} * 0.22F;
    // Dividing the place by crackSize scales the plates, and dividing the width too keeps the
    // cracks equally thin whatever the plate size. crackSize must not be 0.
    const float crack = Cracks(place / pitch.crackSize + wobble, 0.015F / pitch.crackSize);
    return Mix(soil, pitch.wear.Shaded(0.7F), crack * fineness * pitch.cracks * (0.25F + 0.75F * dryness));
}

Color PitchColor(const Ground& ground, Vec2 place, float grain) {
    const float tufts = Noise(place * Vec2{26, 9});
    const float patches = Noise(place * Vec2{4.5F, 0.8F} + 17.0F);
    // Metres beyond the pitch's edge, negative inside, made ragged by up to 0.15 m of noise. Soil
    // is therefore still opaque at least out to |x| = 1.31, which covers kBarePitch's 1.25; keep
    // that margin when changing these numbers.
    const float outside = std::max(std::abs(place.x) - 1.52F, place.y - 11.65F) + (tufts - 0.5F) * 0.16F +
                          (patches - 0.5F) * 0.14F;
    if (outside > 0.14F) return kClear;

    const float verge = glm::smoothstep(-0.55F, 0.15F, outside) * 0.55F;
    // Grass thins out as traffic rises and vanishes where it reaches 1.
    const float cover =
        ground.pitch.grassCover * (0.15F + 0.5F * patches + 0.2F * tufts) * (1 - Traffic(place));
    const Color grass = Mix(ground.turf.green, Color::Hex(0x9cbb55), 0.55F);
    const Color color = Mix(Soil(ground.pitch, place), grass, verge + cover).Shaded(0.975F + 0.05F * grain);
    return color.WithAlpha(1 - glm::smoothstep(-0.06F, 0.14F, outside));
}

} // namespace

Mesh MakePitch() {
    Mesh half;
    // One quad for each row spacing, since metres run evenly with v only within each part.
    for (const Vec2 rows : {Vec2{0.002F, kCoarseShare}, Vec2{kCoarseShare, 0.998F}}) {
        const auto corner = [](float u, float v) {
            // The picture starts slightly inside its edge, at v = 0.002, which AlongAt puts 0.052
            // m out. Forcing it to 0 lets the two halves meet.
            const float along = v < 0.01F ? 0 : AlongAt(v);
            return Vertex{.position = {Lerp(-kHalfWidth, kHalfWidth, u), 0, -along}, .uv = {u, v}};
        };
        half.AddQuad(corner(0, rows.x), corner(1, rows.x), corner(1, rows.y), corner(0, rows.y));
    }
    Mesh pitch = half;
    // Mirrored rather than turned, so that x keeps its u and the picture's first row matches
    // itself across the middle.
    return pitch.Add(half.Scale({1, 1, -1}));
}

Bitmap PaintPitch(const Ground& ground) {
    Bitmap picture(kPixels.x, kPixels.y);
    for (int y = 0; y < kPixels.y; ++y) {
        const float along = AlongAt(float(y) / kPixels.y);
        for (int x = 0; x < kPixels.x; ++x)
            picture.Set(
                x, y,
                PitchColor(ground, {Lerp(-kHalfWidth, kHalfWidth, float(x) / kPixels.x), along}, Hash(x, y)));
    }
    return picture;
}

} // namespace dm::art
