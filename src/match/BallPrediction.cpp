/*
 * Places the marker in LateUpdate, after ordinary frame updates, at the latest prediction passed
 * through Lowered.
 */
#include "match/BallPrediction.h"

#include "match/BallTrackerScript.h"
#include "platform/scene/SceneObject.h"

namespace dm {

void BallPrediction::Start() {
    ballPredicPos = Object().Position();
}

void BallPrediction::LateUpdate() {
    Object().SetPosition(BallTrackerScript::Lowered(ballPredicPos));
}

} // namespace dm
