/*
 * Moves its object in every late update to the tracked position, which starts as its own place,
 * with the height capped at 10.
 */
#include "match/BallTrackerScript.h"

#include "platform/scene/SceneObject.h"

namespace dm {

Vec3 BallTrackerScript::Lowered(Vec3 position) {
    constexpr float kCeiling = 10;
    return {position.x, std::min(position.y, kCeiling), position.z};
}

void BallTrackerScript::Start() {
    ballTrackerPos = Object().Position();
}

void BallTrackerScript::LateUpdate() {
    Object().SetPosition(Lowered(ballTrackerPos));
}

} // namespace dm
