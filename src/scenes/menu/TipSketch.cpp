/*
 * Supplies the marks that the tip pictures are made of: photographs, arrows, a moving finger, tags
 * and dials. A `Stroke` ties the arrow and the finger together, since `ArrowPath` and `Stroke::At`
 * describe the same curve, one as SVG and one as a point in time; change one and the finger leaves
 * the line. Shapes are built as SVG text or from layers of sprites, while movement comes from
 * functions of time stored on the images.
 */
#include "scenes/menu/TipSketch.h"

#include "platform/render/Bitmap.h"

#include <fmt/core.h>

namespace dm::scenes::tips {
namespace {

using namespace theme;

constexpr float kFingerSize = 130;
/// From the middle of the finger icon to its tip, as a share of its size.
constexpr Vec2 kFingertip{-0.08F, -0.42F};
constexpr float kArrowHead = 34;

/// Hides the corners of what it lies over, in the colour of a panel.
Sprite CornerMask() {
    // A frame as thick as `kRadius` whose centre line runs half of that outside the box, so its
    // inner edge falls on the box's edge. Were the radius 40, the line would start at -20 with
    // corners of 60, and the inner edge would be at 0 with corners of 60 - 20 = 40. The minus sign
    // is part of the text, so `kRadius` must be positive.
    return Sprite::Shaped(
        "corner mask",
        [](Vec2 size) {
            return fmt::format(R"(<rect x="-{0}" y="-{0}" width="{1}" height="{2}" rx="{3}" fill="none" )"
                               R"(stroke="{4}" stroke-width="{5}"/>)",
                               kRadius / 2, size.x + kRadius, size.y + kRadius, 1.5F * kRadius,
                               SvgColor(kPanel), kRadius);
        },
        kRadius);
}

/// The path data of the stroke with its head, measured from `origin`.
std::string ArrowPath(const Stroke& stroke, Vec2 origin) {
    const Vec2 from = stroke.from - origin;
    const Vec2 to = stroke.to - origin;
    // A quadratic curve goes only half the way to its control point, so twice the bow here makes
    // the middle bulge by exactly `bow`, as in `Stroke::At`.
    const Vec2 control = (from + to) / 2.0F + Vec2{2 * stroke.bow, 0};
    // The line from the tip to the control point is the curve's direction at its end, so the head
    // follows the bend. The two must differ, as a vector of no length can't be normalized.
    const Vec2 back = glm::normalize(control - to) * kArrowHead;
    const Vec2 side = Vec2{-back.y, back.x} * 0.75F;
    const auto point = [](Vec2 at) { return fmt::format("{:.0f} {:.0f}", at.x, at.y); };
    return fmt::format("M{}Q{} {}M{}L{}L{}", point(from), point(control), point(to), point(to + back + side),
                       point(to), point(to + back - side));
}

std::string Inked(const std::string& path, Color color, float width) {
    return fmt::format(
        R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round" stroke-linejoin="round"/>)",
        path, SvgColor(color), width);
}

// Twelve dark copies, 30 degrees apart on a circle of radius 5, make the outline, and the finger
// itself goes on top last. The sprite is 110 across to leave room for the 5 units on each side.
Sprite OutlinedFinger() {
    constexpr float kOutline = 5;
    constexpr int kCopies = 12;
    const Sprite finger = skins::Icon("finger");
    std::vector<skins::Layer> layers;
    for (int copy = 0; copy < kCopies; ++copy) {
        const float angle = 2 * kPi * float(copy) / kCopies;
        const Place place{Fixed(100, kOutline * std::cos(angle)), Fixed(100, kOutline * std::sin(angle))};
        layers.push_back({place, finger, kInk});
    }
    layers.push_back({Square(100), finger});
    return skins::Composed("outlined finger", Vec2{100 + 2 * kOutline}, std::move(layers));
}

} // namespace

// The bulge is nothing at both ends and greatest halfway: a bow of 90 gives 67.5 at a quarter of
// the way and 90 at a half. `progress` isn't clamped here; `AddFinger` does that.
Vec2 Stroke::At(float progress) const {
    return Lerp(from, to, progress) + Vec2{4 * bow * progress * (1 - progress), 0};
}

// Measures from the left and top edges, a share of 0 both ways, so `centre` is where the middle
// lands whatever the size.
Place Around(Vec2 centre, Vec2 size) {
    return {At(0, size.x, centre.x), At(0, size.y, centre.y)};
}

void AddPhoto(SceneObject& box, const Texture& photo, float dimming) {
    AddImage(box, "Photo", Sprite::FromTexture(photo), Inset(1));
    if (dimming > 0) AddImage(box, "Dimming", {}, Inset(1), kInk.WithAlpha(dimming));
    // The photograph keeps its square corners and is only covered, so the box must stand on a
    // panel of the same colour as the mask. It goes over the dimming too, which has square corners
    // as well.
    AddImage(box, "Corners", CornerMask());
}

void AddArrow(SceneObject& box, const Stroke& stroke, Color color) {
    const Vec2 middle = (stroke.from + stroke.to) / 2.0F;
    // The bow counts twice because the box is centred on the straight line while the curve bulges
    // to one side. Another 51 units on every side hold the head and the thick line: from (140,
    // 560) to (140, 270) with a bow of -54 the box is 210 by 392.
    const Vec2 size = glm::abs(stroke.to - stroke.from) + Vec2{2 * std::abs(stroke.bow), 0} + 3 * kArrowHead;
    const std::string path = ArrowPath(stroke, middle - size / 2.0F);
    // The dark line is 26 wide and the coloured one 15 on top of it, which leaves 5.5 units of
    // outline on each side.
    const auto outline = [svg = Inked(path, kInk, 26) + Inked(path, color, 15)](Vec2) { return svg; };
    AddImage(box, "Arrow", Sprite::Shaped("arrow " + path + SvgColor(color), outline), Around(middle, size));
}

void AddFinger(SceneObject& box, const Stroke& stroke, float seconds) {
    constexpr float kRestSeconds = 0.6F;
    // Shifts the icon so that its tip, not its middle, is on the start: the centre goes 10.4 right
    // and 54.6 down.
    const Place place = Around(stroke.from - kFingertip * kFingerSize, Vec2{kFingerSize});
    AddImage(box, "Finger", OutlinedFinger(), place).motion = [stroke, seconds](float sinceShown) {
        // One round is a rest, the stroke and a rest, 1.7 seconds for a stroke of 0.5. The finger
        // comes down by 0.45, moves from 0.6 to 1.1, then lifts, and fades at both ends to hide
        // the jump back. `seconds` must be above zero, as the progress is divided by it.
        const float period = seconds + 2 * kRestSeconds;
        const float time = std::fmod(sinceShown, period);
        const float progress = Clamp01((time - kRestSeconds) / seconds);
        const float lift = Clamp01(5 * std::max(kRestSeconds - 0.15F - time, time - kRestSeconds - seconds));
        return ui::Flourish{.shift = stroke.At(progress) - stroke.from,
                            .zoom = 1 + 0.2F * lift,
                            .alpha = Clamp01(6 * std::min(time, period - time))};
    };
}

void AddTag(SceneObject& box, const std::string& words, Vec2 centre, Color color) {
    constexpr float kHeight = 64;
    constexpr float kLetterWidth = 16;
    // The width is an estimate of 16 units a letter, so "Gap" gets 3 * 16 + 52 = 100. It counts
    // bytes, and a letter outside ASCII counts more than once.
    const Vec2 size{float(words.size()) * kLetterWidth + 52, kHeight};
    SceneObject& pill = AddPlate(box, "Tag", skins::Pill(kHeight), kPlate, Around(centre, size));
    AddText(pill, "Words", words, kName.Sized(42).Colored(color), {Stretch(16)});
}

void AddBall(SceneObject& box, Vec2 centre) {
    SceneObject& rim = AddPlate(box, "Ball", skins::Disc(), kInk, Around(centre, Vec2{40}));
    AddImage(rim, "Leather", skins::Disc(), Inset(4));
}

ui::Image& AddMark(SceneObject& box, const char* texture, Vec2 centre, Vec2 size, Color color) {
    return AddImage(box, "Mark", Sprite::FromTexture(Texture(texture)), Around(centre, size), color);
}

void AddDial(SceneObject& box, Vec2 centre, const char* icon, const char* label, const Tone& tone) {
    constexpr float kSize = 340;
    constexpr Color kConfident = Color::Bytes(0, 255, 181, 255);
    AddImage(box, "Glow", Sprite("glow"), Around(centre, Vec2{kSize * 1.4F}), tone.top).motion =
        motions::Pulse();
    SceneObject& dial = AddPlate(box, "Dial", skins::Disc(), kInk, Around(centre, Vec2{kSize}));
    AddImage(dial, "Track", skins::Ring(22), Inset(14), kLine);
    // Lies exactly over the track, which shows through in the quarter left unfilled.
    ui::Image& ring = AddImage(dial, "Ring", skins::Ring(22), Inset(14), kConfident);
    ring.fillMode = ui::Image::FillMode::Clockwise;
    ring.fill = 0.75F;
    SceneObject& face = AddRoundFace(dial, "Face", icon, label, tone, Inset(50));
    // Relies on `AddRoundFace` naming its text "Label"; a new name there has to be followed here.
    face.FindChild("Label")->Get<ui::Text>()->style.size = 56;
}

} // namespace dm::scenes::tips
