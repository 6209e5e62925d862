/*
 * Records quads, slices and clips as one run of vertices cut into batches, which the renderer
 * later plays back in order. Both kinds of drawing work out their corners with `VertexAt` and pass
 * whole triangles to `DrawTriangles`. Each batch carries the clip that was on top of the stack
 * when it began, so pushing or popping a clip affects only what is drawn afterwards.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dm {
namespace {

/// The vertex at `place`, which runs from (0, 0) at the quad's top left corner to (1, 1).
PaintVertex VertexAt(const PaintQuad& quad, Vec2 place) {
    const Vec2 size{quad.rect.width, quad.rect.height};
    // Measured from the middle, so that the rotation turns the quad about it. With y down, a
    // positive angle turns clockwise.
    Vec2 offset = (place - 0.5F) * size;
    if (quad.rotation != 0) {
        const float sine = std::sin(glm::radians(quad.rotation));
        const float cosine = std::cos(glm::radians(quad.rotation));
        offset = {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
    }
    return {
        .position = Vec2{quad.rect.x, quad.rect.y} + size * 0.5F + offset,
        .uv = Vec2{quad.uv.x, quad.uv.y} + place * Vec2{quad.uv.width, quad.uv.height},
        .color = quad.color,
    };
}

/// Where a ray from the middle of a unit square, `degrees` clockwise from the top, leaves it.
Vec2 EdgePlace(float degrees) {
    const Vec2 ray{std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
    // Dividing by the longer component stretches the ray to the border: 45 degrees gives (0.71,
    // -0.71), which lands on the top right corner (1, 0).
    return 0.5F + 0.5F * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

PaintRect Intersection(PaintRect a, PaintRect b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    // Rectangles that do not meet give a size of zero, never a negative one.
    return {left, top, std::max(0.0F, std::min(a.x + a.width, b.x + b.width) - left),
            std::max(0.0F, std::min(a.y + a.height, b.y + b.height) - top)};
}

} // namespace

Painter::Painter(Vec2 size, float pixelsPerUnit)
    : size(size), pixelsPerUnit(pixelsPerUnit), clips{{0, 0, size.x, size.y}} {}

Vec2 Painter::Snap(Vec2 point) const {
    return glm::round(point * pixelsPerUnit) / pixelsPerUnit;
}

void Painter::Draw(const PaintQuad& quad) {
    if (quad.color.a <= 0) return;
    const PaintVertex topLeft = VertexAt(quad, {0, 0});
    const PaintVertex bottomRight = VertexAt(quad, {1, 1});
    const std::array corners{topLeft,     VertexAt(quad, {1, 0}), bottomRight, topLeft,
                             bottomRight, VertexAt(quad, {0, 1})};
    DrawTriangles(corners, quad.texture);
}

void Painter::DrawRadial(const PaintQuad& quad, float startDegrees, float sweepDegrees) {
    constexpr float kEighth = 45; // Slices break at the corners, so that each has a straight outer edge.
    const float sweep = std::clamp(sweepDegrees, -360.0F, 360.0F);
    // A backward sweep becomes the same slice drawn forward: start 90 with sweep -60 runs from 30
    // to 90, in pieces 30 to 45 and 45 to 90.
    const float end = startDegrees + std::max(sweep, 0.0F);
    float from = startDegrees + std::min(sweep, 0.0F);
    for (float eighth = std::floor(from / kEighth) + 1; from < end; ++eighth) {
        const float to = std::min(eighth * kEighth, end);
        const std::array corners{VertexAt(quad, Vec2{0.5F}), VertexAt(quad, EdgePlace(from)),
                                 VertexAt(quad, EdgePlace(to))};
        DrawTriangles(corners, quad.texture);
        from = to;
    }
}

void Painter::DrawTriangles(std::span<const PaintVertex> corners, const Texture& texture) {
    const bool continues =
        !batches.empty() && batches.back().texture == texture && batches.back().clip == clips.back();
    if (!continues) batches.push_back({texture, clips.back(), static_cast<int>(vertices.size())});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    batches.back().count += static_cast<int>(corners.size());
}

void Painter::PushClip(PaintRect rect) {
    clips.push_back(Intersection(clips.back(), rect));
}

void Painter::PopClip() {
    // The whole screen stays at the bottom of the stack, so `clips.back()` is valid even after one
    // pop too many.
    if (clips.size() > 1) clips.pop_back();
}

} // namespace dm
