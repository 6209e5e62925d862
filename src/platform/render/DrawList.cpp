/*
 * Collects a frame's sprites, decals and blobs as world-space quads, with one mesh for each pair
 * of shading and texture. The Add calls all end in AddPicture, which writes into the mesh that
 * Loose finds or creates. Sprites read the viewpoint's rotation at the moment they are added, so
 * the viewpoint must be set first.
 */
#include "platform/render/DrawList.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace dm {
namespace {

void AddPicture(Mesh& mesh, Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color) {
    const auto corner = [&](float u, float v) {
        // v runs down the texture, so v = 0 lands on the +halfUp side and v = 1 on the other.
        return Vertex{.position = centre + halfRight * (2 * u - 1) + halfUp * (1 - 2 * v),
                      .uv = {u, v},
                      .color = color};
    };
    mesh.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

Bitmap MakeSoftSpot() {
    constexpr int kSize = 64;
    Bitmap spot(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres: x = 0 gives -0.984 and x = 63 gives 0.984. Both lie beyond
            // 0.97, so the border pixels are fully transparent and the quad's edge stays
            // invisible.
            const float fromMiddle = glm::length((Vec2{x, y} + 0.5F) * (2.0F / kSize) - 1.0F);
            spot.Set(x, y, {1, 1, 1, 1 - glm::smoothstep(0.0F, 0.97F, fromMiddle)});
        }
    }
    return spot;
}

} // namespace

Viewpoint Viewpoint::Looking(Vec3 from, Vec3 at, float fieldOfView, float aspect) {
    // NO is OpenGL's clip space, with depth from -1 to 1. `from` must differ from `at` and not lie
    // straight above or below it, or the look-at matrix has no sideways direction.
    const Mat4 projection = glm::perspectiveLH_NO(Radians(fieldOfView), aspect, 0.1F, 1000.0F);
    return {from, Facing(at - from), projection * glm::lookAtLH(from, at, kUp)};
}

float Viewpoint::SpanAt(Vec3 point) const {
    // This is the matrix's y row, whose length is 1 / tan(half the field of view), since rotation
    // does not alter it. At 90 degrees it is 1, so a point 10 m away gives a span of 20 m.
    const float zoom = Length(Vec3{worldToClip[0].y, worldToClip[1].y, worldToClip[2].y});
    return 2 * Distance(point, position) / zoom;
}

Mesh& DrawList::Loose(Shading shading, const Texture& texture) {
    const auto found = std::find_if(loose.begin(), loose.end(), [&](const LooseTriangles& triangles) {
        return triangles.material.shading == shading && triangles.material.texture == texture;
    });
    if (found != loose.end()) return found->mesh;
    // Growing the vector can move its elements, which ends the life of mesh references returned
    // earlier.
    loose.push_back({{.shading = shading, .texture = texture, .twoSided = true}, {}});
    return loose.back().mesh;
}

void DrawList::AddSprite(Shading shading, const Texture& texture, Vec3 centre, Vec2 size, Color color,
                         float degrees) {
    // The roll applies first, about the picture's own forward axis, so the sprite still faces the
    // camera afterwards.
    const Quat facing = viewpoint.rotation * FromAxisAngle(kForward, degrees);
    AddPicture(Loose(shading, texture), centre, facing * Vec3{size.x / 2, 0, 0},
               facing * Vec3{0, size.y / 2, 0}, color);
}

void DrawList::AddDecal(const Texture& texture, Vec3 centre, Vec2 size, Color color) {
    // The height of `centre` is dropped: a decal always lies at y = 0.
    AddPicture(Loose(Shading::Decal, texture), {centre.x, 0, centre.z}, {size.x / 2, 0, 0},
               {0, 0, size.y / 2}, color);
}

void DrawList::AddBlob(Vec3 centre, float radius, float darkness) {
    AddDecal(SoftSpot(), centre, Vec2{2 * radius}, {0.02F, 0.03F, 0.08F, darkness});
}

const Texture& SoftSpot() {
    // Built on the first call and then shared, so all blobs gather in one mesh.
    static const Texture spot{"SoftSpot", MakeSoftSpot};
    return spot;
}

} // namespace dm
