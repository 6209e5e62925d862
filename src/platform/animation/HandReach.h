#pragma once

#include "platform/animation/PoseAdjuster.h"
#include "platform/animation/ReachTarget.h"
#include "platform/scene/Ref.h"

#include <array>
#include <string>

namespace dm {

enum class Hand { Left, Right };

/// Sends a figure's hands to a reach target and back, over whatever clip is playing; the body leans and
/// stoops to help. It sits on the figure's object.
class HandReach : public PoseAdjuster {
public:
    /// Unless empty, only targets whose object has this tag are reached for.
    std::string targetTag;
    /// The solver's switch: at 0 reaches run their course unseen.
    int iterations = 0;
    /// Optional. While active it is carried from the chest right up to the target of a reach, tick by tick,
    /// drawn or not and whatever the arms manage, so that play can depend on it.
    Ref<SceneObject> carried;

    /// Returns false if the target is refused for its tag, or if the hand is busy and `interrupt` is false.
    bool StartReach(Hand hand, ReachTarget& target, bool interrupt);
    bool IsReaching(Hand hand) const;

    void Adjust(Pose& pose) override;

private:
    struct Reach {
        Ref<ReachTarget> target;
        Vec3 worldPoint{0}; ///< Follows the target until the hand is there.
        float time = 0;
    };

    void AnimationStep() override;
    void Disable() override;
    void AdvanceReach(Reach& reach, float seconds);
    static float Extension(const Reach& reach);

    std::array<Reach, 2> reaches;
    float solverWeight = 0; ///< Eases after `iterations`, so that the hands never snap.
};

} // namespace dm
