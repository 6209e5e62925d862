#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Model.h"

#include <memory>
#include <vector>

namespace dm {

constexpr int kMaxBones = 32;

/// For each bone, the transform from the mesh's bind pose to the present pose, in the object's own space.
using BoneMatrices = std::vector<Mat4>;

/// A soft contact shadow under a point of a model. It fades as the point leaves the ground.
struct BlobShadow {
    Vec3 point{0}; ///< In the mesh's own space.
    int bone = 0;  ///< Which bone carries the point, if the mesh is skinned.
    float radius = 0.3F;
    float darkness = 0.3F;
};

/// Draws a model at its object. Switch it with `SetEnabled`, and change its look by assigning `material`.
class MeshRenderer : public Drawable {
public:
    Model model;
    MaterialRef material;
    /// Makes the model skinned. The parts of one figure share the matrices, and its animation fills them
    /// in `BeforeDraw`.
    std::shared_ptr<BoneMatrices> bones;

    float alpha = 1;          ///< Fades this renderer alone; parts that fade together hide each other.
    bool castsShadow = false; ///< Throws the model's own shape on the ground while the camera is near.
    std::vector<BlobShadow> blobs;
    float outline = 0; ///< Width of an ink line round the model, in units of the virtual screen.

    MeshRenderer() = default;
    MeshRenderer(Model model, MaterialRef material)
        : model(std::move(model)), material(std::move(material)) {}

    void Draw(DrawList& list) override;
    void Preload(DrawList& list) override { Draw(list); }
};

} // namespace dm
