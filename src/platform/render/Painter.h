#pragma once

#include "platform/render/Texture.h"

#include <span>
#include <vector>

namespace dm {

/// A rectangle from its top left corner.
struct PaintRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const PaintRect&) const = default;
};

struct PaintVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

/// A picture, or with no texture a plain fill, stretched over a rectangle.
struct PaintQuad {
    PaintRect rect{};
    Texture texture{};
    PaintRect uv{0, 0, 1, 1};
    Color color{1, 1, 1, 1};
    float rotation = 0; ///< Degrees clockwise about the middle.
};

/// Records flat drawing for the renderer to play back in order. Positions are in units of the virtual
/// screen, from its top left corner with y down.
class Painter {
public:
    /// Triangles in a row that share their texture and clip.
    struct Batch {
        Texture texture;
        PaintRect clip;
        int first = 0;
        int count = 0;
    };

    Painter(Vec2 size, float pixelsPerUnit);

    Vec2 Size() const { return size; }
    /// Rasterise text and icons at their size times this, and they come out sharp.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The nearest point that lies on a pixel's corner.
    Vec2 Snap(Vec2 point) const;

    void Draw(const PaintQuad& quad);
    /// Draws only the slice from `startDegrees` through `sweepDegrees`, both clockwise from the top.
    void DrawRadial(const PaintQuad& quad, float startDegrees, float sweepDegrees);

    /// Until the matching `PopClip`, draws only inside `rect` and every clip pushed before it.
    void PushClip(PaintRect rect);
    void PopClip();

    /// Has the texture made with this frame, though nothing is drawn with it yet.
    void Preload(const Texture& texture) { preloads.push_back(texture); }

    const std::vector<Texture>& Preloads() const { return preloads; }
    const std::vector<PaintVertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    /// Three corners to a triangle, in either winding.
    void DrawTriangles(std::span<const PaintVertex> corners, const Texture& texture);

    Vec2 size;
    float pixelsPerUnit;
    std::vector<PaintRect> clips;
    std::vector<PaintVertex> vertices;
    std::vector<Batch> batches;
    std::vector<Texture> preloads;
};

} // namespace dm
