/*
 * Builds the flat ground of the venue around the middle of the field, with the pitch running along
 * z. The grass is a grid coloured corner by corner, finer near the pitch so that colour changes
 * stay sharp there. Its grain comes from a separate grey tile, and the grass colours are divided
 * by that tile's mean so that the two multiply back to the wanted green. Markings and sign patches
 * are modelled for one end and copied to the other by a half turn, while the rope is one arc to be
 * repeated round the circle.
 */
#include "art/venue/Outfield.h"

#include "art/venue/Noise.h"
#include "art/venue/Pitch.h"
#include "art/venue/Scenery.h"

namespace dm::art {
namespace {

constexpr float kGrainMean = 0.85F; ///< The tile's grey, which leaves it room for lighter blades.
constexpr Vec2 kSquare{8, 13};      ///< Half the size of the paler block of pitches.
constexpr float kRopeRadius = 68.5F;

/// The grid lines from `-outward.back()` to `outward.back()`.
std::vector<float> BothWays(const std::vector<float>& outward) {
    // Reversing the outward lines before negating them keeps the result ascending: {1.25, 8} gives
    // -8, -1.25, 1.25, 8. There is no line at 0, so the middle cell spans the whole width of the
    // bare pitch.
    std::vector<float> lines(outward.rbegin(), outward.rend());
    for (float& line : lines) line = -line;
    lines.insert(lines.end(), outward.begin(), outward.end());
    return lines;
}

// The colour is divided by kPlainGrassTint and by kGrainMean because both multiply it again when
// the grass is drawn with them. At night the green is cooled and darkened with distance, the blend
// running from 10 to 65 metres from the middle.
Vertex GrassAt(const VenueStyle& style, float x, float z) {
    constexpr float kTextureSpan = 120; ///< Metres that the grain covers when it is not tiled.
    constexpr Color kUntint{1 / kPlainGrassTint.r, 1 / kPlainGrassTint.g, 1 / kPlainGrassTint.b};
    const bool isOnSquare = std::abs(x) <= kSquare.x && std::abs(z) <= kSquare.y;
    Color green = Mix(style.ground.turf.green, Color::Hex(0x94bd52), isOnSquare ? 0.2F : 0);
    if (style.sky.isNight)
        green = green * Mix({0.78F, 0.87F, 0.95F}, {0.42F, 0.58F, 0.72F}, (std::hypot(x, z) - 10) / 55);
    return {.position = {x, 0, z},
            .uv = Vec2{x, z} / kTextureSpan,
            .color = (green * kUntint).Shaded(1 / kGrainMean)};
}

// A panel stands on its foot, so it is lowered by half its height to centre it before it is laid
// flat.
Mesh Patch(Vec2 centre, Vec2 size) {
    return Panel({0, -size.y / 2, 0}, size).Turn({90, 0, 0}).Move({centre.x, 0, centre.y});
}

// The copy must be taken first, because Turn changes `end` itself. A half turn sends (x, z) to
// (-x, -z).
Mesh BothEnds(Mesh end) {
    Mesh both = end;
    return both.Add(end.Turn({0, 180, 0}));
}

} // namespace

Mesh MakeOutfield(const VenueStyle& style) {
    const std::vector<float> xs = BothWays({kBarePitch.x, kSquare.x, kSquare.x + 0.6F, 20, 34, 48, 64, 83});
    const std::vector<float> zs = BothWays({kBarePitch.y, kSquare.y, kSquare.y + 0.6F, 22, 34, 48, 64, 83});
    Mesh grass;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        for (std::size_t j = 1; j < zs.size(); ++j) {
            // This is the cell from -1.25 to 1.25 by -11.2 to 11.2. Exact comparison works because
            // the grid holds copies of these same values.
            if (xs[i] == kBarePitch.x && zs[j] == kBarePitch.y) continue;
            grass.AddQuad(GrassAt(style, xs[i - 1], zs[j]), GrassAt(style, xs[i], zs[j]),
                          GrassAt(style, xs[i], zs[j - 1]), GrassAt(style, xs[i - 1], zs[j - 1]));
        }
    }
    return grass;
}

Bitmap PaintGrassGrain() {
    constexpr int kSize = 256;
    Bitmap tile(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // `bumps` is both the frequency and the period, so each octave wraps at the tile's
            // edge and the tile repeats without a seam. It must be a power of two.
            const auto octave = [x, y](int bumps) {
                return Noise(Vec2{x, y} * (float(bumps) / kSize), bumps) - 0.5F;
            };
            const float patches = 0.07F * octave(4) + 0.07F * octave(16);
            // At their highest the terms give 0.85 * 1.165, about 0.99, so the lightest grey still
            // fits below 1.
            const float grey = kGrainMean * (1 + patches + 0.08F * octave(64) + 0.11F * (Hash(x, y) - 0.5F));
            tile.Set(x, y, {grey * (1 + patches * 0.7F), grey, grey});
        }
    }
    return tile;
}

Mesh MakeMarkings() {
    constexpr float kLine = 0.05F;
    constexpr float kCircleRadius = 27.4F;
    Mesh end = Patch({0, 8.78F}, {3.66F, kLine});
    end.Add(Patch({0, 10}, {2.64F, kLine}));
    for (const float side : {-1.0F, 1.0F}) {
        // Shortened by one line width, it starts at 8.805, just where the front line ends.
        end.Add(Patch({side * 1.32F, 10}, {kLine, 2.44F - kLine}));
        end.Add(Patch({side * kCircleRadius, 5}, Vec2{0.3F}));
    }
    for (int degrees = -90; degrees <= 90; degrees += 12)
        end.Add(Patch({0, 0}, Vec2{0.3F}).Move(Polar(float(degrees), kCircleRadius, 0) + kForward * 10.0F));
    // One dot is enough here, since the half turn supplies its partner at -27.4.
    end.Add(Patch({kCircleRadius, 0}, Vec2{0.3F}));
    return BothEnds(end).Paint(Color::Hex(0xf7f4ec, 0.94F));
}

Mesh MakeTurfSigns() {
    // Far enough back not to clutter the bowler's view of the batsman, and drawn out along the pitch so that
    // it reads in proportion from there.
    return BothEnds(Patch({0, 33}, {8, 9}));
}

Mesh MakeRope() {
    constexpr int kCushions = 48;
    // 120 degrees over 48 cushions is 2.5 degrees each. The count must stay even, or two cushions
    // of one colour would meet where the pieces join.
    constexpr float kCushionDegrees = 360.0F / kRopePieces / kCushions;
    Mesh rope;
    for (int cushion = 0; cushion < kCushions; ++cushion) {
        const auto at = [cushion](float along, float outward, float height) {
            return Polar((float(cushion) + along) * kCushionDegrees, kRopeRadius + outward, height);
        };
        const Color color = Color::Hex(cushion % 2 == 0 ? 0xe8483f : 0xf1efe8);
        rope.Add(
            shapes::Quad(at(0, 0, 0.2F), at(1, 0, 0.2F), at(1, -0.15F, 0), at(0, -0.15F, 0)).Paint(color));
        // The outer slope lists its ridge corners the other way round so that it faces away from
        // the field.
        rope.Add(shapes::Quad(at(1, 0, 0.2F), at(0, 0, 0.2F), at(0, 0.15F, 0), at(1, 0.15F, 0))
                     .Paint(color.Shaded(0.8F)));
    }
    return rope;
}

} // namespace dm::art
