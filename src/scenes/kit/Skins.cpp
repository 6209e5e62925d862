/*
 * Makes the interface's shapes as sprites that can paint themselves at whatever size they are
 * asked for. The simple ones give Sprite::Shaped a name and a function that writes SVG for that
 * size from the small helpers at the top. Composed instead paints a stack of layers, pictures or
 * words, into one bitmap, and Badge is built on it. Names are put together from a factory's
 * arguments where it has some, while Composed takes its name from the caller.
 */
#include "scenes/kit/Skins.h"

#include "platform/render/Bitmap.h"
#include "platform/ui/TextBlock.h"

#include <fmt/format.h>

namespace dm::skins {
namespace {

using theme::kLip;
using theme::Tone;

constexpr const char* kPlain = "#ffffff";
// Works only in markup that also holds the output of Shade, so the faces that fill with it begin
// with that.
constexpr const char* kShaded = "url(#shade)";
/// A button at least this many times as wide as high gets stripes.
constexpr float kStripedAspect = 2.2F;

std::string NameOf(const Tone& tone) {
    return SvgColor(tone.top) + SvgColor(tone.bottom) + SvgColor(tone.lip);
}

/// Defines what `kShaded` fills with.
std::string Shade(const Tone& tone) {
    // A gradient's percentages refer by default to the shape it fills, not to the picture, so the
    // whole range of the tone shows on a face of any height.
    return fmt::format(R"(<linearGradient id="shade" x1="0%" y1="0%" x2="0%" y2="100%">)"
                       R"(<stop offset="0%" stop-color="{}"/><stop offset="100%" stop-color="{}"/>)"
                       "</linearGradient>",
                       SvgColor(tone.top), SvgColor(tone.bottom));
}

// SVG takes the missing ry from rx and limits both to half the sides, so too large a radius gives
// round ends.
std::string Rectangle(Vec2 corner, Vec2 size, float radius, const std::string& fill, float opacity = 1) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" opacity="{}"/>)",
                       corner.x, corner.y, size.x, size.y, radius, fill, opacity);
}

std::string Ellipse(Vec2 middle, Vec2 radii, const std::string& fill) {
    return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}"/>)", middle.x, middle.y, radii.x,
                       radii.y, fill);
}

/// A parallelogram that stands on the line from `foot`, `size.x` long.
std::string Leaning(Vec2 foot, Vec2 size, const std::string& fill, float opacity = 1) {
    // The lean comes on top of the width: foot {0, 100} and size {80, 100} give the corners (0,
    // 100), (80, 100), (100, 0) and (20, 0), which is 100 wide in all.
    return fmt::format(R"(<path d="M{} {}h{}l{} {}h{}Z" fill="{}" opacity="{}"/>)", foot.x, foot.y, size.x,
                       size.y * theme::kSlant, -size.y, -size.x, fill, opacity);
}

std::string Stripes(Vec2 face) {
    constexpr float kOpacity = 0.13F;
    // Keeps both stripes and their lean clear of the right corner. A face of 400 by 100 starts
    // them at 296; the second has its foot at 340 to 351 and its top ends at 371, short of the
    // curve at 376.
    const float start = face.x - theme::kRadius - face.y * 0.8F;
    return Leaning({start, face.y}, {face.y * 0.33F, face.y}, kPlain, kOpacity) +
           Leaning({start + face.y * 0.44F, face.y}, {face.y * 0.11F, face.y}, kPlain, kOpacity);
}

// The alignment's fraction of the free width goes to the left of the line. Upright, the capitals
// are centred and not the bitmap, and half the drop is taken off so that letters and drop are
// centred together.
void PaintWords(const Layer& layer, const ui::Box& box, float pixelsPerUnit, Bitmap& picture) {
    const ui::FittedText fitted = ui::FitText(layer.words, layer.style, box.size, pixelsPerUnit);
    const Bitmap line = fitted.lettering.Rasterise(layer.words);
    const float left = box.corner.x + (box.size.x - float(line.Width())) * FractionOf(layer.style.align);
    const float top = box.Middle().y - fitted.lettering.CapitalsMiddle() - float(fitted.lettering.drop) / 2;
    picture.Draw(line, RoundToInt(left), RoundToInt(top));
}

// Words win: a layer that has some ignores its sprite and color and is drawn in its style alone.
void PaintLayer(const Layer& layer, const ui::Box& area, float pixelsPerUnit, Bitmap& picture) {
    const ui::Box box = layer.place.Within(area, pixelsPerUnit);
    if (!layer.words.empty()) return PaintWords(layer, box, pixelsPerUnit, picture);
    // A box under half a pixel would round to nothing, so each side keeps at least one pixel.
    picture.Draw(layer.sprite.Rasterise(glm::max(glm::round(box.size), 1.0F), pixelsPerUnit),
                 RoundToInt(box.corner.x), RoundToInt(box.corner.y), layer.color);
}

} // namespace

Sprite Icon(const std::string& name) {
    return Sprite("icons/" + name);
}

Sprite Rounded(float radius) {
    const auto outline = [radius](Vec2 size) { return Rectangle({0, 0}, size, radius, kPlain); };
    return Sprite::Shaped(fmt::format("rounded {}", radius), outline, radius);
}

Sprite Pill(float height) {
    return Rounded(height / 2);
}

// Follows both sides of the box, so an oblong one gives an oval, where Ring stays a circle.
Sprite Disc() {
    return Sprite::Shaped("disc", [](Vec2 size) { return Ellipse(size / 2.0F, size / 2.0F, kPlain); });
}

Sprite Ring(float thickness) {
    return Sprite::Shaped(fmt::format("ring {}", thickness), [thickness](Vec2 size) {
        // A stroke lies half on either side of its path, so the radius is drawn in to keep the
        // ring inside the box: 100 wide and 10 thick gives r = 45, from 40 to 50.
        return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="none" stroke="#fff" stroke-width="{}"/>)",
                           size.x / 2, size.y / 2, (std::min(size.x, size.y) - thickness) / 2, thickness);
    });
}

Sprite Slanted() {
    return Sprite::Shaped("slanted", [](Vec2 size) {
        // The foot gives up what the lean adds, so a box of 200 by 100 has a foot of 180 and is
        // filled exactly.
        return Leaning({0, size.y}, {size.x - size.y * theme::kSlant, size.y}, kPlain);
    });
}

Sprite Gradient(Color top, Color bottom) {
    const std::string name =
        fmt::format("gradient {}{} {}{}", SvgColor(top), top.a, SvgColor(bottom), bottom.a);
    // One column is enough: it is stretched over the box.
    return Sprite::FromTexture(Texture(name, [top, bottom] {
        constexpr int kSteps = 256;
        Bitmap column(1, kSteps);
        // Divided by the last index, not the count, so that the final row is exactly `bottom`.
        for (int y = 0; y < kSteps; ++y) column.Set(0, y, Mix(top, bottom, float(y) / (kSteps - 1)));
        return column;
    }));
}

Sprite Panel() {
    const auto outline = [](Vec2 size) {
        constexpr float kBorder = 3;
        const Vec2 face = size - Vec2{0, kLip};
        // From back to front: the dark lip over the full height, the border colour, then the face
        // 3 units further in. The inner radius shrinks by the same 3, which keeps the border even
        // round the corners.
        return Rectangle({0, 0}, size, theme::kPanelRadius, SvgColor(theme::kNavyTone.lip), 0.6F) +
               Rectangle({0, 0}, face, theme::kPanelRadius, SvgColor(theme::kLine)) +
               Rectangle(Vec2{kBorder}, face - 2 * kBorder, theme::kPanelRadius - kBorder,
                         SvgColor(theme::kPanel));
    };
    // At the foot the face's curve begins above the lip, so the corners take up 36 + 10 = 46 units
    // there.
    return Sprite::Shaped("panel", outline, theme::kPanelRadius + kLip);
}

Sprite ButtonFace(const Tone& tone) {
    return Sprite::Shaped("button " + NameOf(tone), [tone](Vec2 size) {
        constexpr float kRadius = theme::kRadius;
        const Vec2 face = size - Vec2{0, kLip};
        // The lip is the face's own shape moved down by kLip, so just its lower edge shows.
        // Stripes depend on the whole box, lip included: at a height of 160 they start from a
        // width of 352.
        return Shade(tone) + Rectangle({0, kLip}, face, kRadius, SvgColor(tone.lip)) +
               Rectangle({0, 0}, face, kRadius, kShaded) +
               Rectangle({kRadius, 2}, {size.x - 2 * kRadius, 3}, 1.5F, kPlain, 0.35F) +
               (size.x >= kStripedAspect * size.y ? Stripes(face) : "");
    });
}

Sprite RoundFace(const Tone& tone) {
    return Sprite::Shaped("round button " + NameOf(tone), [tone](Vec2 size) {
        // Moving the middle up and shortening the radius by the same amount keeps the top edge in
        // place and bares the lip below: at a height of 120 the lift is 3 and the lip 6.
        const Vec2 lift{0, size.y * 0.025F};
        return Shade(tone) + Ellipse(size / 2.0F, size / 2.0F, SvgColor(tone.lip)) +
               Ellipse(size / 2.0F - lift, size / 2.0F - lift * Vec2{0, 1}, kShaded);
    });
}

Sprite Banner(const Tone& tone) {
    return Sprite::Shaped("banner " + NameOf(tone), [tone](Vec2 size) {
        const float width = size.x - size.y * theme::kSlant;
        const float face = size.y - kLip;
        // Half the height is enough for the lip, as the face covers the rest. The face's foot
        // moves right by kLip * kSlant = 2 to stay on the same slanted edge.
        return Shade(tone) + Leaning({0, size.y}, {width, size.y / 2}, SvgColor(tone.lip)) +
               Leaning({kLip * theme::kSlant, face}, {width, face}, kShaded);
    });
}

Sprite Badge(const std::string& icon, const Tone& tone) {
    const auto inset = [](float margin) { return ui::Place{ui::Stretch(margin), ui::Stretch(margin)}; };
    return Composed("badge " + icon + NameOf(tone), {120, 120},
                    {{inset(0), Disc(), theme::kPlate},
                     {inset(8), RoundFace(tone)},
                     {inset(27), Icon(icon), tone.label}});
}

Sprite Composed(const std::string& name, Vec2 designSize, std::vector<Layer> layers) {
    return Sprite::Painted(name, [designSize, layers = std::move(layers)](glm::ivec2 pixels, float) {
        // The smaller ratio fits the whole design in without distortion. A 120 by 120 design in
        // 300 by 240 pixels gets 2 pixels per unit and leaves 30 empty columns on either side.
        const Vec2 ratio = Vec2{pixels} / designSize;
        const float pixelsPerUnit = std::min(ratio.x, ratio.y);
        const Vec2 size = designSize * pixelsPerUnit;
        Bitmap picture(pixels.x, pixels.y);
        for (const Layer& layer : layers)
            PaintLayer(layer, {(Vec2{pixels} - size) / 2.0F, size}, pixelsPerUnit, picture);
        return picture;
    });
}

} // namespace dm::skins
