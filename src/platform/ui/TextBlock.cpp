/*
 * Fits text to a box and turns it into one texture a line. Draw converts the surface's box into
 * whole pixels; when that, the text or the style differs from the last request, Set has FitText
 * try sizes downwards until the lines fit, then places each line. Otherwise Draw only scales the
 * kept lines back to units and paints them.
 */
#include "platform/ui/TextBlock.h"

#include "platform/render/Painter.h"

#include <fmt/format.h>

#include <sstream>

namespace dm::ui {
namespace {

/// A typeface's measures as multiples of its size.
struct Proportions {
    float pitch; ///< from one line to the next
    float ink;   ///< the height that a line needs about the middle of its capitals
};

Proportions ProportionsOf(Typeface typeface) {
    return typeface == Typeface::Display ? Proportions{1.0F, 0.8F} : Proportions{1.28F, 1.1F};
}

Lettering LetteringFor(const TextStyle& style, int size) {
    // Outline and drop shrink with the letters: at a style size of 48 and an outline of 4, a size
    // of 24 pixels gives half a pixel a unit and an outline of 2.
    const float pixelsPerUnit = float(size) / style.size;
    return {.typeface = style.font,
            .size = size,
            .color = style.color,
            .italic = style.italic,
            .outline = RoundToInt(style.outline * pixelsPerUnit),
            .drop = RoundToInt(style.drop * pixelsPerUnit),
            .outlineColor = style.outlineColor};
}

std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(' ') - first + 1);
}

void AppendWrapped(const std::string& paragraph, float width, FittedText& fitted) {
    std::istringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
        const std::string longer = line.empty() ? word : (line + ' ').append(word);
        // A word wider than the room still gets a line to itself, and FitText then tries a smaller
        // size. A blank paragraph ends as one empty line, which keeps its height.
        const bool breaks = !line.empty() && fitted.lettering.Measure(longer).x > width;
        if (breaks) fitted.lines.push_back(line);
        line = breaks ? word : longer;
    }
    fitted.lines.push_back(line);
}

FittedText SetAtSize(const std::string& text, const TextStyle& style, int size, float width) {
    FittedText fitted{LetteringFor(style, size)};
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (style.wraps)
            AppendWrapped(paragraph, width, fitted);
        else
            fitted.lines.push_back(Trimmed(paragraph));
    }
    return fitted;
}

Texture TextureOf(const Lettering& look, const std::string& line) {
    const std::string path =
        fmt::format("Text/{} {} {} {} {} {}{:.2f} {}{:.2f} {}", int(look.typeface), look.size, look.italic,
                    look.outline, look.drop, SvgColor(look.color), look.color.a, SvgColor(look.outlineColor),
                    look.outlineColor.a, line);
    // The lambda keeps its own copies, since the fitted text is gone once Set returns.
    return {path, [look, line] { return look.Rasterise(line); }};
}

} // namespace

float FittedText::LinePitch() const {
    return std::round(float(lettering.size) * ProportionsOf(lettering.typeface).pitch) +
           float(lettering.outline);
}

Vec2 FittedText::Extent() const {
    // With no lines, the unsigned size() - 1 below would wrap round to a huge number.
    if (lines.empty()) return Vec2{0};
    float width = 0;
    for (const std::string& line : lines) width = std::max(width, lettering.Measure(line).x);
    const float ink = float(lettering.size) * ProportionsOf(lettering.typeface).ink;
    // Two lines of Display at 50 with outline 2 and drop 3: a pitch of 52, ink of 40 and 7 for the
    // edges make 99.
    return {width,
            LinePitch() * float(lines.size() - 1) + ink + float(2 * lettering.outline + lettering.drop)};
}

FittedText FitText(const std::string& text, const TextStyle& style, Vec2 room, float pixelsPerUnit) {
    constexpr float kWrappedStep = 0.94F; // a smaller size may break elsewhere, so it is felt for
    int size = std::max(RoundToInt(style.size * pixelsPerUnit), 1);
    while (true) {
        FittedText fitted = SetAtSize(text, style, size, room.x);
        const Vec2 ratio = room / glm::max(fitted.Extent(), 1.0F);
        const float fit = std::min(ratio.x, ratio.y);
        if (fit >= 1 || size == 1) return fitted;
        // Unwrapped text goes almost straight to its size: 100 at a fit of 0.8 becomes 80. Wrapped
        // text steps from 100 to 94. The bound size - 1 makes each pass smaller, so the loop ends,
        // at size 1 even if the text still does not fit.
        size = std::clamp(int(float(size) * (style.wraps ? kWrappedStep : fit)), 1, size - 1);
    }
}

void TextBlock::Set(float pixelsPerUnit) {
    const TextStyle& style = request.style;
    const FittedText fitted = FitText(request.text, style, request.room, pixelsPerUnit);
    const float height = fitted.Extent().y;
    const float firstLine = height - fitted.LinePitch() * float(fitted.lines.size() - 1);
    // The drop hangs below the letters, so it is left out when the first line is centred on the
    // middle of its capitals.
    float top = (request.room.y - height) * FractionOf(style.verticalAlign) +
                (firstLine - float(fitted.lettering.drop)) / 2 - fitted.lettering.CapitalsMiddle();

    lines.clear();
    for (const std::string& line : fitted.lines) {
        const Vec2 size = fitted.lettering.Measure(line);
        const Vec2 corner{(request.room.x - size.x) * FractionOf(style.align), top};
        if (!line.empty()) lines.push_back({TextureOf(fitted.lettering, line), {glm::round(corner), size}});
        top += fitted.LinePitch();
    }
}

void TextBlock::Draw(Painter& painter, const Surface& surface, const std::string& text,
                     const TextStyle& style) {
    // Dividing the zoom out keeps the request steady during a motion: with 2 pixels a unit, a box
    // of 100 zoomed 1.5 times to 150 still asks for 200 pixels, so nothing is set again.
    const float unitsPerPixel = surface.zoom / painter.PixelsPerUnit();
    Request wanted{text, style, glm::round(surface.box.size / unitsPerPixel)};
    if (wanted != request) {
        request = std::move(wanted);
        Set(surface.scale / unitsPerPixel);
    }
    const Vec2 origin = painter.Snap(surface.box.corner);
    for (const Line& line : lines) {
        const Vec2 corner = origin + line.box.corner * unitsPerPixel;
        const Vec2 size = line.box.size * unitsPerPixel;
        painter.Draw({.rect = {corner.x, corner.y, size.x, size.y},
                      .texture = line.texture,
                      .color = surface.tint,
                      .rotation = surface.rotation});
    }
}

} // namespace dm::ui
