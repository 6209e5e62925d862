/*
 * Turns a sprite into painter quads sized in whole pixels. Draw picks the picture and tint, snaps
 * the box, then takes one of two ways: a sprite with a border is cut into nine pieces over the
 * filled part of the box, and any other becomes one quad that is clipped or swept to the fill.
 * Rehearse sends the current picture and the repertoire down the same path, so that it asks for
 * the textures a real draw would.
 */
#include "platform/ui/Image.h"

#include "platform/render/Painter.h"

#include <array>

namespace dm::ui {
namespace {

PaintRect RectOf(const Box& box) {
    return {box.corner.x, box.corner.y, box.size.x, box.size.y};
}

/// The part of `box` that a straight fill covers.
Box FilledPart(Box box, float fill, Image::FillMode mode) {
    if (mode == Image::FillMode::Upwards) {
        // Since y runs down, the top edge drops by the empty share: a height of 100 at a fill of
        // 0.25 starts 75 lower and is 25 tall.
        box.corner.y += box.size.y * (1 - fill);
        box.size.y *= fill;
    } else {
        box.size.x *= fill;
    }
    return box;
}

/// Draws a square picture as nine pieces: the corners keep their size and the rest is stretched.
void DrawSliced(Painter& painter, const Sprite& sprite, const Box& box, float pixelsPerUnit, float zoom,
                Color color) {
    constexpr int kMiddlePixels = 4; // only the inner half is sampled, so filtering never reaches a corner
    const int borderPixels = int(std::ceil(sprite.Border() * pixelsPerUnit)) + 1;
    // The texture's size follows from the border and not from the box, so boxes of different sizes
    // can share it. A border of 10 units at 2 pixels per unit gives 21 border pixels and a side of
    // 44, which leaves 2 pixels to stretch.
    const int side = 2 * borderPixels + kMiddlePixels - 2;
    const Texture texture = sprite.TextureFor({side, side}, pixelsPerUnit);

    // Capped at half the box, so that in a small box the corners shrink and meet instead of
    // crossing.
    const Vec2 border = glm::min(box.size / 2.0F, float(borderPixels) * zoom / painter.PixelsPerUnit());
    const float uvBorder = float(borderPixels) / float(side);
    const std::array edges{box.corner, box.corner + border, box.corner + box.size - border,
                           box.corner + box.size};
    const std::array uv{0.0F, uvBorder, 1 - uvBorder, 1.0F};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Vec2 corner{edges[column].x, edges[row].y};
            const Vec2 opposite{edges[column + 1].x, edges[row + 1].y};
            painter.Draw({.rect = RectOf({corner, opposite - corner}),
                          .texture = texture,
                          .uv = {uv[column], uv[row], uv[column + 1] - uv[column], uv[row + 1] - uv[row]},
                          .color = color});
        }
    }
}

void DrawFilled(Painter& painter, const PaintQuad& quad, const Box& box, float fill, Image::FillMode mode) {
    if (fill >= 1) {
        painter.Draw(quad);
    } else if (mode == Image::FillMode::Clockwise) {
        painter.DrawRadial(quad, 0, 360 * fill);
    } else {
        // Clipping leaves the quad at full size, so a partial fill uncovers the picture rather
        // than squashing it.
        painter.PushClip(RectOf(FilledPart(box, fill, mode)));
        painter.Draw(quad);
        painter.PopClip();
    }
}

} // namespace

void Image::Show(Sprite picture) {
    sprite = std::move(picture);
    SetEnabled(true);
    RestartMotion();
}

void Image::Draw(Painter& painter, const Surface& surface) {
    const Sprite& picture = surface.greyed && greyedSprite ? greyedSprite : sprite.Cell(cell);
    const Color tint = color.WithAlpha(color.a * Alpha()) * surface.tint;
    // Whole pixels, and as many wherever the box stands, so that a sliding picture is rasterised once.
    const Vec2 pixels = glm::round(surface.box.size / surface.zoom * painter.PixelsPerUnit());
    // An invisible or tiny picture leaves here, before a texture of no width or height could be
    // asked for.
    if (tint.a <= 0 || fill <= 0 || pixels.x < 1 || pixels.y < 1) return;

    const Box box{painter.Snap(surface.box.corner), pixels * surface.zoom / painter.PixelsPerUnit()};
    // The zoom is divided out here as it was from the pixels, so a picture that is zooming keeps
    // asking for one texture: 2 pixels per unit with scale and zoom both at 1.5 stays 2.
    const float pixelsPerUnit = painter.PixelsPerUnit() * surface.scale / surface.zoom;
    if (picture.Border() > 0) {
        DrawSliced(painter, picture, FilledPart(box, Clamp01(fill), fillMode), pixelsPerUnit, surface.zoom,
                   tint);
        return;
    }
    const PaintQuad quad{.rect = RectOf(box),
                         .texture = picture.TextureFor(pixels, pixelsPerUnit),
                         .color = tint,
                         .rotation = surface.rotation};
    DrawFilled(painter, quad, box, fill, fillMode);
}

void Image::Rehearse(Painter& painter, const Surface& surface) {
    Draw(painter, surface);
    for (Sprite& other : repertoire) {
        // Lends the picture to `sprite` for one draw. The second swap puts both back, so the
        // repertoire keeps its order.
        std::swap(sprite, other);
        Draw(painter, surface);
        std::swap(sprite, other);
    }
}

} // namespace dm::ui
