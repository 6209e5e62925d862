#pragma once

#include "platform/animation/PoseAdjuster.h"
#include "platform/scene/Ref.h"

namespace dm {

/// Turns a figure's head and chest towards a target. In a pose that has an `aim` point it also leans and
/// moves the arms, to bring that point to the target. It sits on the figure's object; disable it to switch it
/// off.
class AimSolver : public PoseAdjuster {
public:
    Ref<SceneObject> target;
    float weight = 0; ///< From 0, the clip as it is, to 1.

    void Adjust(Pose& pose) override;
};

} // namespace dm
