/*
 * Turns a mesh renderer's settings into one draw item, and each blob into a contact shadow placed
 * by that item's own matrix and bones.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/scene/SceneObject.h"

namespace dm {
namespace {

constexpr float kBlobFadeHeight = 2.2F; ///< Metres up at which a point throws no blob any more.

void AddBlob(DrawList& list, const DrawItem& item, const BlobShadow& blob) {
    const auto bone = static_cast<std::size_t>(blob.bone);
    // An index past the bones, or any index on an unskinned mesh, leaves the point unposed.
    const Mat4 pose = bone < item.bones.size() ? item.bones[bone] : Mat4{1};
    const Vec3 point{item.transform * pose * Vec4{blob.point, 1}};
    // A point 1.1 m up is half way to 2.2, so its blob has half its darkness.
    const float nearness = 1 - Clamp01(point.y / kBlobFadeHeight);
    list.AddBlob(point, blob.radius, blob.darkness * nearness);
}

} // namespace

void MeshRenderer::Draw(DrawList& list) {
    if (!model || !material || alpha <= 0) return;
    DrawItem item{model, *material, Object().WorldMatrix(), {}, castsShadow, outline};
    item.material.tint.a *= alpha;
    if (bones) item.bones = std::span{*bones}.first(std::min<std::size_t>(bones->size(), kMaxBones));
    for (const BlobShadow& blob : blobs) AddBlob(list, item, blob);
    // The item is moved away here, so the blobs that read it must come first.
    list.items.push_back(std::move(item));
}

} // namespace dm
