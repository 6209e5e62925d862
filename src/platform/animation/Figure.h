#pragma once

#include "platform/animation/Rig.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <vector>

namespace dm {

class Animator;
class PoseAdjuster;

/// Writes the matrices that skin a mesh from the bind pose to `skeleton`.
void FillBoneMatrices(const Skeleton& skeleton, std::vector<Mat4>& bones);

/// The drawn body of a person. Before each drawn frame it takes its animator's pose, lets the adjusters
/// change it, solves it, and hands the bones to its meshes and to the objects attached to them.
class Figure : public Component {
public:
    Ref<Animator> animator; ///< Without one the pose starts from `stillPose`.
    Pose stillPose;
    bool hasBat = false; ///< Keeps the right hand closed on it in poses that do not place it.
    std::vector<Ref<PoseAdjuster>> adjusters; ///< Applied in this order.
    /// The skinning matrices, shared with the renderers of the body.
    const std::shared_ptr<std::vector<Mat4>> bones = std::make_shared<std::vector<Mat4>>(kBoneCount, Mat4{1});

    /// Makes `child`, a child of this object, follow a bone at `offset` from its joint (as in the bind pose).
    /// It moves only in frames that are drawn, so it must carry no collider that play depends on.
    void Attach(SceneObject& child, Bone bone, Vec3 offset = Vec3{0});

    /// The pose of this moment, adjusted.
    Pose PoseNow() const;
    /// The bones of this moment, in this object's space.
    Skeleton SolveNow() const;

private:
    struct Attachment {
        Ref<SceneObject> object;
        Bone bone;
        Vec3 offset;
    };

    void BeforeDraw() override;

    std::vector<Attachment> attachments;
};

} // namespace dm
