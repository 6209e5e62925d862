#pragma once

#include "platform/render/Lighting.h"
#include "platform/render/Material.h"
#include "platform/render/Model.h"

#include <span>
#include <vector>

namespace dm {

/// Where a picture is taken from.
struct Viewpoint {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Mat4 worldToClip{1};

    /// For a picture that no camera takes. The field of view is vertical; `aspect` is width over height.
    static Viewpoint Looking(Vec3 from, Vec3 at, float fieldOfView, float aspect);

    /// How many metres the picture is high at the distance of `point`.
    float SpanAt(Vec3 point) const;
};

/// One model to draw.
struct DrawItem {
    Model model{};
    Material material{};
    Mat4 transform{1};
    std::span<const Mat4> bones{}; ///< Empty for a rigid model; must last until the frame is drawn.
    bool castsShadow = false;
    float outline = 0; ///< Width of an ink line round the model, in units of the virtual screen.
};

/// Triangles that are made anew each frame, in world space.
struct LooseTriangles {
    Material material;
    Mesh mesh;
};

/// Everything in the 3D picture of one frame, as plain data.
struct DrawList {
    Viewpoint viewpoint;
    Lighting lighting;
    std::vector<DrawItem> items;
    std::vector<LooseTriangles> loose;

    /// The mesh that collects this frame's loose triangles of one look; valid until the next call.
    Mesh& Loose(Shading shading, const Texture& texture);
    /// A picture that faces the camera, rolled by `degrees`.
    void AddSprite(Shading shading, const Texture& texture, Vec3 centre, Vec2 size, Color color,
                   float degrees = 0);
    /// A picture lying on the ground under `centre`, `size` along x and z, with its top towards +z.
    void AddDecal(const Texture& texture, Vec3 centre, Vec2 size, Color color);
    /// A soft round shadow on the ground under `centre`.
    void AddBlob(Vec3 centre, float radius, float darkness);
};

/// A white spot that fades to nothing at its edge: for blobs, glows and sparks.
const Texture& SoftSpot();

} // namespace dm
