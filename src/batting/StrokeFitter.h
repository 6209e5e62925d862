#pragma once

#include "platform/animation/PoseAdjuster.h"
#include "platform/scene/Ref.h"

namespace dm {

class AimSolver;
class Camera;

/// Makes a drawn stroke appear to meet the ball, which the game hits further up the pitch than any batsman
/// can reach. It points the aim solver, which follows it, at the place within reach that the camera sees in
/// line with the ball, and steps the batsman across toward that line.
class StrokeFitter : public PoseAdjuster {
public:
    Ref<AimSolver> solver; ///< Its target is the ball, or where the ball was hit.
    Ref<Camera> camera;

    void Adjust(Pose& pose) override;

private:
    void StepAcross(Pose& pose);

    Vec3 eye{0};    ///< Where the camera stood for the stroke; it soon leaves to follow the ball.
    float step = 0; ///< Metres to his right.
    float stepGoal = 0;
    double lastDrawn = 0;
    double lastStroke = -1;
};

} // namespace dm
