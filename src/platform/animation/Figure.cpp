/*
 * Turns the pose of the moment into skinning matrices and moves the attached objects with their
 * bones. BeforeDraw solves the pose from PoseNow once and uses that one skeleton for both, so mesh
 * and attachments agree.
 */
#include "platform/animation/Figure.h"

#include "platform/animation/Animator.h"
#include "platform/animation/PoseAdjuster.h"
#include "platform/scene/SceneObject.h"

namespace dm {

void FillBoneMatrices(const Skeleton& skeleton, std::vector<Mat4>& bones) {
    bones.resize(kBoneCount);
    for (std::size_t index = 0; index < kBoneCount; ++index) {
        // Taking off the turned bind position makes the bone rotate about its own joint; a joint
        // still in its bind pose gets no offset.
        const auto& [position, rotation] = skeleton.joints[index];
        bones[index] = ComposeMatrix(position - rotation * BindPosition(static_cast<Bone>(index)), rotation);
    }
}

void Figure::Attach(SceneObject& child, Bone bone, Vec3 offset) {
    child.SetLocalPosition(BindPosition(bone) + offset);
    attachments.push_back({child, bone, offset});
}

Pose Figure::PoseNow() const {
    Pose pose = animator ? animator->CurrentPose() : stillPose;
    for (const Ref<PoseAdjuster>& adjuster : adjusters)
        if (adjuster && adjuster->IsLive()) adjuster->Adjust(pose);
    // Runs after the adjusters, so it has the last word on the right fingers: `placed` at 0 gives
    // the full grip, at 1 the pose's own curl.
    if (hasBat) {
        auto& [curl, indexCurl] = pose.fingers[kRightSide];
        curl = Lerp(kGripCurl, curl, pose.bat.placed);
        indexCurl = Lerp(kGripCurl, indexCurl, pose.bat.placed);
    }
    return pose;
}

Skeleton Figure::SolveNow() const {
    return Solve(PoseNow());
}

void Figure::BeforeDraw() {
    const Skeleton skeleton = SolveNow();
    FillBoneMatrices(skeleton, *bones);
    for (const auto& [object, bone, offset] : attachments) {
        if (!object) continue;
        const Joint& joint = skeleton[bone];
        object->SetLocalPosition(joint.position + joint.rotation * offset).SetLocalRotation(joint.rotation);
    }
}

} // namespace dm
